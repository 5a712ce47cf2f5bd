#pragma once

#include <QString>

// The command line's help, from one table of commands and their flags:
// `quillary --help` prints it as text and the build writes it as the manual
// page quillary.1, so the two cannot differ.
namespace cli {

// The help as `quillary --help` prints it.
QString helpText();
// The same as a manual page (man(7) macros) for `version`, dated `date`.
QString manPage(const QString& version, const QString& date);

}  // namespace cli
