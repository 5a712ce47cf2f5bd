/*
 * Writes and reads zip archives through QuaZip without temporary files. A ZipWriter collects
 * entries with add() and hands out the bytes in finish(); one failure sticks in failed_ and makes
 * all later steps fail. Both readZip() forms only provide a device and leave the unpacking to
 * readFrom().
 */
#include "formats/zip.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QFile>

namespace formats {

// QuaZip keeps a plain pointer to the buffer. buffer_ is declared before zip_ and so destroyed
// after it.
ZipWriter::ZipWriter() : buffer_(std::make_unique<QBuffer>()) {
    zip_ = std::make_unique<QuaZip>(buffer_.get());
    zip_->setUtf8Enabled(true);
    failed_ = !zip_->open(QuaZip::mdCreate);
}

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
    const bool opened = stored ? file.open(QIODevice::WriteOnly, info, nullptr, 0, 0, 0)
                               : file.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, 6);
    if (!opened || file.write(bytes) != bytes.size()) {
        failed_ = true;
        return false;
    }
    // Closing completes the entry, so errors can still appear here and are checked afterwards.
    file.close();
    failed_ = file.getZipError() != ZIP_OK;
    return !failed_;
}

std::optional<QByteArray> ZipWriter::finish() {
    if (failed_) return std::nullopt;
    // Closing writes the central directory, without which the archive is unreadable, so the bytes
    // are taken only after it.
    zip_->close();
    if (zip_->getZipError() != ZIP_OK) return std::nullopt;
    return buffer_->data();
}

namespace {

// On an error, entries read so far stay in the result, so callers must look at ok first.
ZipRead readFrom(QuaZip& zip, qint64 maxBytes) {
    ZipRead result;
    if (!zip.open(QuaZip::mdUnzip)) {
        result.error = QStringLiteral("it is no zip archive or it is damaged");
        return result;
    }
    qint64 total = 0;
    QuaZipFile file(&zip);
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info)) {
            result.error = QStringLiteral("an entry of the archive cannot be read");
            return result;
        }
        if (info.name.endsWith(u'/')) continue;
        // Adds the declared size before unpacking: with a limit of 100, entries of 60 and 50 stop
        // at the second one, still unread.
        total += qint64(info.uncompressedSize);
        if (total > maxBytes || qint64(info.uncompressedSize) < 0) {
            result.error = QStringLiteral("the archive is larger than any project");
            return result;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            result.error = QStringLiteral("the entry %1 cannot be read").arg(info.name);
            return result;
        }
        // Asks for one byte more than declared, so an entry longer than its header says fails the
        // size comparison, just as a shorter one does.
        QByteArray bytes = file.read(qint64(info.uncompressedSize) + 1);
        file.close();
        if (file.getZipError() != UNZ_OK || bytes.size() != qint64(info.uncompressedSize)) {
            result.error = QStringLiteral("the entry %1 is damaged").arg(info.name);
            return result;
        }
        // Of entries with the same name the last one wins, though each counted towards the total.
        result.entries[info.name] = std::move(bytes);
    }
    zip.close();
    result.ok = true;
    return result;
}

}  // namespace

ZipRead readZip(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ZipRead result;
        result.error = file.errorString();
        return result;
    }
    QuaZip zip(&file);
    return readFrom(zip, maxBytes);
}

ZipRead readZip(const QByteArray& bytes, qint64 maxBytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QuaZip zip(&buffer);
    return readFrom(zip, maxBytes);
}

}  // namespace formats
