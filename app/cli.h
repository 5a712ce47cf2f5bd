#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The command line. Commands that need no window:
//
//   quillary new DIR [--name N] [--author A]   make a project, New Projects defaults
//   quillary stats PROJECT                     word counts per chapter and scene, JSON
//   quillary check PROJECT                     what is wrong with a project
//   quillary export PROJECT --output FILE ...  the story as RTF, ODT, DOCX,
//                                              EPUB, PDF, HTML or plain text
//   quillary import FILE... --into DIR ...     a new project of manuscripts
//   quillary --help | --version
//
// and the window's own: quillary [PROJECT]. Errors go to stderr; exit codes
// are 0 for success, 1 when the command failed or check found something
// wrong, 2 for a command line that makes no sense.
namespace cli {

// Runs a command that needs no window and returns its exit code; nothing
// when the window should start.
std::optional<int> runCommand(int argc, char* argv[]);

// What is left of the arguments once Qt took its own: the project the window
// should open (empty for none), or an exit code after saying on stderr why
// the arguments make no sense.
struct WindowStart {
    QString project;
    std::optional<int> exitCode;
};
WindowStart windowArguments(const QStringList& arguments);

}  // namespace cli
