#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <optional>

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

}  // namespace formats
