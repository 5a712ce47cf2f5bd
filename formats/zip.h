#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QBuffer;
class QuaZip;

// Zip archives in memory, for the formats that are zips (ODT, DOCX, EPUB) and
// the project's backups. The caller writes the bytes where they belong, so a
// failed or cancelled job never leaves half an archive on disk.
namespace formats {

class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Adds an entry; `stored` keeps it uncompressed (an EPUB's mimetype must
    // be). The time defaults to now.
    bool add(const QString& name, const QByteArray& bytes, bool stored = false,
             const QDateTime& time = {});
    // The archive's comment, read back without unpacking anything.
    void setComment(const QString& comment);
    // The finished archive; nothing when a step failed.
    std::optional<QByteArray> finish();

private:
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QuaZip> zip_;
    bool failed_ = false;
};

struct ZipRead {
    bool ok = false;
    QString error;
    std::map<QString, QByteArray> entries;  // by name
};

// Reads every entry of an archive (folders left out). An archive whose
// entries together exceed `maxBytes` is refused rather than unpacked.
ZipRead readZip(const QString& path, qint64 maxBytes);
ZipRead readZip(const QByteArray& bytes, qint64 maxBytes);

// What an archive from elsewhere may hold. Its directory is checked against
// these before anything is unpacked, so that a small file that unpacks to
// gigabytes, or holds a million entries, costs no more than its directory.
struct ZipLimits {
    int maxEntries = 0;        // folders included
    qint64 maxEntryBytes = 0;  // unpacked, of one entry
    qint64 maxTotalBytes = 0;  // unpacked, of all entries
    // Unpacked to packed size, checked for entries of more than
    // `ratioFromBytes`: plain text packs well, but not a thousandfold.
    qint64 maxRatio = 0;
    qint64 ratioFromBytes = 0;
};

struct ZipEntryInfo {
    QString name;
    qint64 size = 0;  // unpacked, as the directory says
    qint64 packedSize = 0;
};

struct ZipDirectory {
    bool ok = false;
    QString error;  // why the archive was refused, for the author
    QString comment;
    std::vector<ZipEntryInfo> entries;  // folders left out, in the archive's order
};

// The archive's comment and its directory, checked against `limits`: too
// many entries, an entry or all of them too large or packed too tightly,
// names that are absolute or climb out with "..", a name given twice.
// Nothing is unpacked.
ZipDirectory readZipDirectory(const QString& path, const ZipLimits& limits);
// Only the comment (at the archive's end): a constant amount of reading.
std::optional<QString> readZipComment(const QString& path);
// The entries `wanted` accepts (all when it is empty), after the directory
// passed readZipDirectory(); an entry that unpacks to more than its
// directory said is taken for damage, and no more of it is unpacked.
ZipRead readZip(const QString& path, const ZipLimits& limits,
                const std::function<bool(const QString& name)>& wanted = {});

// What the readers above did since the program started, from every
// thread: for tests and benchmarks that bound the work a hostile archive
// costs.
struct ZipWork {
    qint64 bytesRead = 0;       // from archive files
    qint64 bytesUnpacked = 0;   // of entries
    qint64 entriesVisited = 0;  // in directories
};
ZipWork zipWork();

}  // namespace formats
