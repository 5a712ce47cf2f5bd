#pragma once

#include <QString>
#include <cstdint>

#include "platform/errors.h"

namespace platform {

// The program file carries its file version as an ELF note of our own in the
// section ".note.quillary": owner name "Quillary", type kFileVersionNote, and
// a descriptor of two 32-bit words, most significant first, each holding two
// 16-bit numbers (major.minor, release.build). A second note of type
// kProductVersionNote holds the product version as text; it is informative
// only and never shown.
inline constexpr char kVersionNoteOwner[] = "Quillary";
inline constexpr std::uint32_t kFileVersionNote = 1;
inline constexpr std::uint32_t kProductVersionNote = 2;

struct FileVersion {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t release = 0;
    std::uint16_t build = 0;
};

// The version could not be read. code() is an errno value; the text shown to
// the user holds both the code and the reason.
class VersionResourceError : public Error {
public:
    VersionResourceError(int code, const QString& reason);
    int code() const { return code_; }
    QString reason() const { return reason_; }

private:
    int code_;
    QString reason_;
};

// Reads the file version note of the ELF64 file at `path`. Every offset and
// size in the file is checked against the file; a missing, truncated or
// damaged note throws VersionResourceError.
FileVersion readFileVersion(const QString& path);

// "%d.%d.%d.%d" of the four numbers.
QString formatVersion(const FileVersion& version);

// The file version of the running program's own file, formatted.
QString GetAppVersionString();

// The file GetAppVersionString reads: the running program's own file, unless
// a test has pointed it at another (an empty path restores the default).
QString programFilePath();
void setProgramFilePathOverride(const QString& path);

}  // namespace platform
