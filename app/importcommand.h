#pragma once

#include <QStringList>

namespace cli {

// quillary import FILE... --into DIR [--name N] [--author A]
//                 [--split auto|headings|breaks|none] [--encoding E]
// Makes a new project of the manuscripts (or other programs' projects) and
// prints what was made and what did not come along as it was. Returns the
// exit code.
int importManuscripts(const QStringList& args);

}  // namespace cli
