#pragma once

#include <QString>

// A file or folder of the program's data folder, as seen from the program
// file: share/quillary beside bin/ once installed, and the same place beside
// the uninstalled program in the build tree.
QString programDataPath(const QString& relative);
