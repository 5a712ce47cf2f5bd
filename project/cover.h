#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The e-book cover of a project: an image file the author picks, kept in
// the project folder as cover.png or cover.jpg so that the project carries
// it wherever it goes.
namespace project {

// Covers larger than this are refused: an e-reader's cover is a few hundred
// kilobytes, and a huge file picked by mistake should not bloat the project.
inline constexpr qint64 MaxCoverBytes = qint64(20) * 1024 * 1024;

// Copies the PNG or JPEG image at `source` into the project folder as
// cover.png or cover.jpg (replacing the one there) and gives that name.
// Nothing, with the reason in `error`, when the file cannot be read, is no
// PNG or JPEG image, is too large, or cannot be written.
std::optional<QString> copyCoverImage(const QString& folder, const QString& source, QString* error);

// The cover named `name` in the project folder; nothing when there is none
// to read (a missing file, one that is no image, a link that leads out of
// the folder), with the reason in `error`.
std::optional<QByteArray> readCoverImage(const QString& folder, const QString& name,
                                         QString* error);

}  // namespace project
