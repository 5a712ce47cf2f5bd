/*
 * Builds zip archives in a memory buffer and reads them back from a file or a byte array through
 * QuaZip. Writing is a sequence: entries and the comment first, then finish() once, and a failed
 * step makes finish() give nothing. Reading walks the directory twice, first to check names,
 * counts and sizes against the limits, then to unpack the wanted entries and hold each to the size
 * that was checked. Failures come back as text in the result, and three process-wide counters
 * record the work done.
 */
#include "formats/zip.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <limits>
#include <set>

namespace formats {

ZipWriter::ZipWriter() : buffer_(std::make_unique<QBuffer>()) {
    zip_ = std::make_unique<QuaZip>(buffer_.get());
    zip_->setUtf8Enabled(true);
    failed_ = !zip_->open(QuaZip::mdCreate);
}

// Closes an archive that was given up before finish(). This runs while the buffer still exists,
// since members are destroyed only after the body.
ZipWriter::~ZipWriter() {
    if (zip_->isOpen()) zip_->close();
}

bool ZipWriter::add(const QString& name, const QByteArray& bytes, bool stored,
                    const QDateTime& time) {
    if (failed_) return false;
    QuaZipNewInfo info(name);
    info.dateTime = time.isValid() ? time : QDateTime::currentDateTime();
    // Ordinary files, readable by everyone, writable by the owner.
    info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    QuaZipFile file(zip_.get());
    // Method 0 with level 0 stores the bytes as they are; otherwise they are deflated at level 6.
    const bool opened = stored ? file.open(QIODevice::WriteOnly, info, nullptr, 0, 0, 0)
                               : file.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, 6);
    if (!opened || file.write(bytes) != bytes.size()) {
        failed_ = true;
        return false;
    }
    file.close();
    // Closing the entry can still fail, so the error is read only afterwards; from then on add()
    // and finish() refuse.
    failed_ = file.getZipError() != ZIP_OK;
    return !failed_;
}

std::optional<QByteArray> ZipWriter::finish() {
    if (failed_) return std::nullopt;
    // Closing writes the zip's central directory. Before that the buffer holds entries but no
    // readable archive.
    zip_->close();
    if (zip_->getZipError() != ZIP_OK) return std::nullopt;
    return buffer_->data();
}

void ZipWriter::setComment(const QString& comment) {
    zip_->setComment(comment);
}

namespace {

// Atomic because readers may run on several threads at once. They only ever grow, so a measurement
// is the difference of two zipWork() calls.
std::atomic<qint64> bytesRead{0};
std::atomic<qint64> bytesUnpacked{0};
std::atomic<qint64> entriesVisited{0};

// An archive file that counts what is read of it. Unbuffered: the zip
// reader seeks back and forth through the archive's end, and each seek
// would refill a buffer of 16 kB.
class CountingFile : public QFile {
public:
    using QFile::QFile;
    bool openToRead() { return open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = QFile::readData(data, maxSize);
        if (n > 0) bytesRead += n;
        return n;
    }
};

QString sizeText(qint64 bytes) {
    if (bytes < 1024 * 1024) return QCoreApplication::translate("Zip", "%L1 bytes").arg(bytes);
    return QCoreApplication::translate("Zip", "%L1 MB")
        .arg(double(bytes) / (1024 * 1024), 0, 'f', 1);
}

// A name as a message shows it: names may be as long as the archive allows.
QString shownName(const QString& name) {
    return u'"' + (name.size() > 80 ? name.left(80) + QStringLiteral("...") : name) + u'"';
}

// Returns an empty string for an acceptable name. Backslashes count as separators, so "..\x" is
// caught like "../x". Only whole path parts are compared: "a/../b" is refused, "notes..txt"
// passes.
QString nameProblem(const QString& name) {
    if (name.isEmpty())
        return QCoreApplication::translate("Zip", "it holds an entry without a name");
    QString path = name;
    path.replace(u'\\', u'/');
    if (path.startsWith(u'/') || (path.size() >= 2 && path[1] == u':'))
        return QCoreApplication::translate("Zip", "the entry %1 has an absolute path")
            .arg(shownName(name));
    if (path.split(u'/').contains(QStringLiteral("..")))
        return QCoreApplication::translate("Zip", "the entry %1 leads out of its folder")
            .arg(shownName(name));
    return {};
}

// On success the archive stays open, which readEntries() relies on for its second walk. A refusal
// clears the entries gathered so far but keeps a comment already read.
ZipDirectory checkDirectory(QuaZip& zip, const ZipLimits& limits) {
    ZipDirectory d;
    const auto refuse = [&d](const QString& why) {
        d.error = why;
        d.entries.clear();
        return d;
    };
    if (!zip.open(QuaZip::mdUnzip))
        return refuse(QCoreApplication::translate("Zip", "it is no zip archive or it is damaged"));
    d.comment = zip.getComment();
    // The count at the archive's end is checked before a single entry is
    // visited; the visits are counted too, for an archive that lies about it.
    const int claimed = zip.getEntriesCount();
    const QString tooMany =
        QCoreApplication::translate("Zip", "it holds %L1 entries; no more than %L2 are accepted");
    if (claimed > limits.maxEntries) return refuse(tooMany.arg(claimed).arg(limits.maxEntries));
    std::set<QString> names;
    qint64 total = 0;
    int visited = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        ++entriesVisited;
        if (++visited > limits.maxEntries)
            return refuse(
                tooMany
                    .arg(QCoreApplication::translate("Zip", "more than %L1").arg(limits.maxEntries))
                    .arg(limits.maxEntries));
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return refuse(
                QCoreApplication::translate("Zip", "an entry of the archive cannot be read"));
        if (const QString why = nameProblem(info.name); !why.isEmpty()) return refuse(why);
        // Folders take part in this check too, as they are skipped only below.
        if (!names.insert(info.name).second)
            return refuse(QCoreApplication::translate("Zip", "it holds the entry %1 twice")
                              .arg(shownName(info.name)));
        if (info.name.endsWith(u'/')) continue;
        // The directory's size is unsigned, so it is compared before the cast: a huge value would
        // otherwise turn negative and slip under the limits. Here -1 stands for too large.
        const qint64 size = info.uncompressedSize > quint64(limits.maxEntryBytes)
                                ? -1
                                : qint64(info.uncompressedSize);
        if (size < 0)
            return refuse(QCoreApplication::translate("Zip", "the entry %1 unpacks to more than %2")
                              .arg(shownName(info.name), sizeText(limits.maxEntryBytes)));
        total += size;
        if (total > limits.maxTotalBytes)
            return refuse(QCoreApplication::translate("Zip", "its entries unpack to more than %1")
                              .arg(sizeText(limits.maxTotalBytes)));
        // Capped at the unpacked size, which also keeps the cast in range.
        const qint64 packed =
            info.compressedSize > quint64(size) ? size : qint64(info.compressedSize);
        // Divides rather than multiplies, so large sizes cannot overflow. With a ratio of 100, an
        // entry of 1,000,000 bytes gives 10,000: packed to 9,999 it is refused, to 10,000 it
        // passes. A ratio of 0 turns the check off.
        if (limits.maxRatio > 0 && size > limits.ratioFromBytes && size / limits.maxRatio > packed)
            return refuse(QCoreApplication::translate(
                              "Zip",
                              "the entry %1 unpacks to %2 from %3, more than %L4 times "
                              "its packed size")
                              .arg(shownName(info.name), sizeText(size), sizeText(packed))
                              .arg(limits.maxRatio));
        d.entries.push_back({info.name, size, packed});
    }
    // The walk stops alike at the end and on an error; only the error code tells them apart.
    if (zip.getZipError() != UNZ_OK)
        return refuse(QCoreApplication::translate("Zip", "its directory is damaged"));
    d.ok = true;
    return d;
}

// On failure the result may already hold entries read before the bad one, so callers must look at
// `ok` first.
ZipRead readEntries(QuaZip& zip, const ZipLimits& limits,
                    const std::function<bool(const QString&)>& wanted) {
    ZipRead result;
    const ZipDirectory directory = checkDirectory(zip, limits);
    if (!directory.ok) {
        result.error = directory.error;
        return result;
    }
    QuaZipFile file(&zip);
    // The same walk again, in the order the directory was checked in.
    auto entry = directory.entries.begin();
    for (bool more = zip.goToFirstFile(); more && entry != directory.entries.end();
         more = zip.goToNextFile()) {
        // Counted again on this walk: reading an archive of ten files adds 20.
        ++entriesVisited;
        if (zip.getCurrentFileName() != entry->name) continue;  // a folder
        // Moves on before `wanted` is asked, so that a declined entry still counts as found.
        const ZipEntryInfo& current = *entry++;
        if (wanted && !wanted(current.name)) continue;
        if (!file.open(QIODevice::ReadOnly)) {
            result.error = QCoreApplication::translate("Zip", "the entry %1 cannot be read")
                               .arg(shownName(current.name));
            return result;
        }
        // In pieces and never past the size the directory gave (plus one
        // byte, to see that it lied).
        QByteArray bytes;
        char chunk[64 * 1024];
        // For a size of 100,000 the reads ask for 65,536 and then 34,465 bytes. If that last extra
        // byte arrives, the sizes differ below and the entry is refused.
        while (bytes.size() <= current.size) {
            const qint64 n =
                file.read(chunk, std::min<qint64>(sizeof chunk, current.size + 1 - bytes.size()));
            if (n <= 0) break;
            bytesUnpacked += n;
            bytes.append(chunk, n);
        }
        file.close();
        // A read that ended early, by error or by too little data, shows here, as does a wrong
        // checksum, which the zip library reports on closing.
        if (file.getZipError() != UNZ_OK || bytes.size() != current.size) {
            result.error = QCoreApplication::translate("Zip", "the entry %1 is damaged")
                               .arg(shownName(current.name));
            return result;
        }
        result.entries[current.name] = std::move(bytes);
    }
    // A listed name that did not turn up again stops `entry` from advancing, so it ends short of
    // the list.
    if (entry != directory.entries.end()) {
        result.error = QCoreApplication::translate("Zip", "the archive changed while it was read");
        return result;
    }
    zip.close();
    result.ok = true;
    return result;
}

// What the readers without limits of their own accept: the size alone.
ZipLimits sizeOnly(qint64 maxBytes) {
    // The ratio of 0 switches that check off, and a single entry may use up the whole allowance.
    return {std::numeric_limits<int>::max(), maxBytes, maxBytes, 0, 0};
}

}  // namespace

ZipDirectory readZipDirectory(const QString& path, const ZipLimits& limits) {
    CountingFile file(path);
    if (!file.openToRead()) {
        ZipDirectory d;
        d.error = file.errorString();
        return d;
    }
    // Declared after the file, so it is destroyed first and never outlives the device it reads.
    QuaZip zip(&file);
    return checkDirectory(zip, limits);
}

std::optional<QString> readZipComment(const QString& path) {
    CountingFile file(path);
    if (!file.openToRead()) return std::nullopt;
    QuaZip zip(&file);
    if (!zip.open(QuaZip::mdUnzip)) return std::nullopt;
    return zip.getComment();
}

ZipRead readZip(const QString& path, const ZipLimits& limits,
                const std::function<bool(const QString&)>& wanted) {
    CountingFile file(path);
    if (!file.openToRead()) {
        ZipRead result;
        result.error = file.errorString();
        return result;
    }
    QuaZip zip(&file);
    return readEntries(zip, limits, wanted);
}

ZipRead readZip(const QString& path, qint64 maxBytes) {
    return readZip(path, sizeOnly(maxBytes));
}

// No CountingFile is involved, so this adds to the unpacked and visited counters but not to the
// bytes read.
ZipRead readZip(const QByteArray& bytes, qint64 maxBytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QuaZip zip(&buffer);
    return readEntries(zip, sizeOnly(maxBytes), {});
}

// Three separate loads: while other threads read, the figures may stem from slightly different
// moments.
ZipWork zipWork() {
    return {bytesRead.load(), bytesUnpacked.load(), entriesVisited.load()};
}

}  // namespace formats
