// Plain text: the encoding from a byte-order mark, the bytes themselves or
// the author; paragraphs at line ends, or at blank lines when the text is
// wrapped.

#include <QCoreApplication>
#include <QStringDecoder>

#include "formats/rtfcodepages.h"
#include "import/readers.h"

namespace importer {

namespace {

// The Windows code page of a name the author gives ("windows-1251",
// "cp1251", "1251", "latin1"), or 0.
int codePageNamed(QString name) {
    name = name.trimmed().toLower();
    if (name == QLatin1String("latin1") || name == QLatin1String("iso-8859-1")) return 28591;
    for (const char* prefix : {"windows-", "cp", "ibm"})
        if (name.startsWith(QLatin1String(prefix))) name = name.mid(qsizetype(strlen(prefix)));
    bool ok = false;
    const int page = name.toInt(&ok);
    return ok ? page : 0;
}

// Among the legacy code pages writers' files come in, the one these bytes
// look like: Cyrillic text is mostly letters above 0xC0, Western text has
// them here and there between plain letters.
int guessCodePage(QByteArrayView bytes) {
    qint64 high = 0, upper = 0, ascii = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80) ++high;
        if (b >= 0xC0) ++upper;
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')) ++ascii;
    }
    return high > ascii && upper * 10 > high * 7 ? 1251 : 1252;
}

QString decode(const QByteArray& bytes, const QString& encoding, Source& src) {
    if (auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder d(*bom);
        const QString text = d.decode(bytes);
        return text.startsWith(QChar::ByteOrderMark) ? text.mid(1) : text;
    }
    int page = encoding.isEmpty() ? 0 : codePageNamed(encoding);
    if (!encoding.isEmpty() && page == 0) {
        const QString name = encoding.trimmed().toLower();
        if (name != QLatin1String("utf-8") && name != QLatin1String("utf8"))
            throw ImportError(
                QCoreApplication::translate("Importer", "Unknown encoding %1.").arg(encoding));
    }
    if (page == 0) {
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError() || !encoding.isEmpty()) return text;
    }
    formats::rtf::CodePageDecoder decoder;
    if (page == 0) {
        page = guessCodePage(bytes);
        src.notes << QCoreApplication::translate(
                         "Importer",
                         "The text is not UTF-8; it was read as Windows-%1 (give "
                         "another encoding if that is wrong).")
                         .arg(page);
    } else if (!decoder.supports(page)) {
        throw ImportError(
            QCoreApplication::translate("Importer", "The encoding %1 is not known here.")
                .arg(encoding));
    }
    return decoder.decode(bytes, page);
}

}  // namespace

Source readPlainText(const QByteArray& bytes, const QString& encoding) {
    Source src;
    src.format = QStringLiteral("text");
    QString text = decode(bytes, encoding, src);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    qsizetype blank = 0, filled = 0;
    for (QStringView l : lines) (l.trimmed().isEmpty() ? blank : filled) += 1;
    // Wrapped text keeps a blank line between paragraphs; one line per
    // paragraph needs none.
    const bool wrapped = blank * 3 >= filled && filled > 0;
    Paragraph p;
    int blanks = 0;
    const auto flush = [&] {
        if (!p.runs.empty()) src.append(std::move(p));
        p = Paragraph();
    };
    for (QStringView line : lines) {
        if (line.trimmed().isEmpty()) {
            ++blanks;
            if (!wrapped) src.append(Paragraph());
            flush();
            continue;
        }
        if (wrapped) {
            // Two blank lines or more stay, the mark of a scene break.
            if (blanks >= 2)
                for (int i = 0; i < blanks; ++i) src.append(Paragraph());
            if (!p.runs.empty()) p.addText(QStringLiteral(" "));
            p.addText(line.trimmed().toString());
        } else {
            p.addText(line.toString());
            flush();
        }
        blanks = 0;
    }
    flush();
    return src;
}

}  // namespace importer
