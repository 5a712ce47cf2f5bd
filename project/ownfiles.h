#pragma once

#include <QString>

namespace project {

// Which of the project's own files and folders a file written at `path`
// would replace or land in: the index (and the copies of a damaged one kept
// beside it), its lock, the notes, the cover image, scenes/, trash/ and
// backups/ with all they hold. The path is taken as the system takes it, through "..", links
// to folders and a link as its last part; an existing file is also compared
// by device and inode, which catches a hard link to an own file. Returns
// what it is, to follow "it is" in a message ("the project's index"), or
// nothing when `path` is none of them. `folder` is the project folder.
QString ownFileAt(const QString& folder, const QString& path);

}  // namespace project
