#pragma once

#include "export/book.h"

// The export options the settings file holds: the Output page's choices and
// the Fonts page's heading and body fonts, clamped as the dialog clamps them.
// Both the Export dialog and the command line start from these.
exporter::ExportOptions settingsExportOptions();
