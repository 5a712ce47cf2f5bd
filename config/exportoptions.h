#pragma once

#include "export/book.h"
#include "project/newstory.h"
#include "settings/settings.h"

// What the settings give the commands that start from them: the Output
// page's choices with the Fonts page's heading and body fonts for an export
// (the Export dialog and the command line both start from these), and the
// New Projects page's values for a new project.
exporter::ExportOptions exportOptions(const settings::Settings& settings);
project::NewProjectDefaults newProjectDefaults(const settings::Settings& settings);

// The Export dialog's page options (margins, spacing, body font, paragraphs
// and the switches of the paged formats) as one settings value, and back.
// Reading takes what it understands and keeps the rest of `options`.
QString pageOptionsText(const exporter::ExportOptions& options);
void applyPageOptionsText(exporter::ExportOptions& options, const QString& text);
