// The PDF's document information, language and chapter bookmarks. QPdfWriter writes a title
// and creator only; the rest is added as an incremental update (new
// versions of the information and catalog objects after the file), which
// every reader applies and which leaves Qt's bytes as they are.

#include <QRegularExpression>

#include "export/markup.h"
#include "export/writers.h"

namespace exporter {

namespace {

// A PDF text string: UTF-16BE with its byte-order mark, in hex.
QByteArray pdfText(const QString& text) {
    QByteArray out = "<FEFF";
    // Each UTF-16 unit takes exactly four digits, so "é" gives 00E9 and a character beyond U+FFFF
    // gives the eight digits of its surrogate pair.
    for (const QChar c : text) out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    return out.toUpper() + '>';
}

// Readers find an entry by its position in the table, so each one must be exactly 20 bytes: ten
// digits of offset, eight characters of generation and state, then CR LF.
QByteArray xrefEntry(qsizetype offset) {
    return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n\r\n";
}

// The page objects in page order, from the page tree Qt writes (one /Pages
// object with every page as a kid).
QList<qint64> pageObjects(const QByteArray& pdf) {
    QList<qint64> pages;
    // A failed search gives -1, which the steps after it pass on, so a file without a readable
    // page tree ends in an empty list and gets no bookmarks.
    const qsizetype tree = pdf.indexOf("/Type /Pages");
    const qsizetype kids = tree < 0 ? -1 : pdf.indexOf("/Kids", tree);
    const qsizetype open = kids < 0 ? -1 : pdf.indexOf('[', kids);
    const qsizetype close = open < 0 ? -1 : pdf.indexOf(']', open);
    if (close < 0) return pages;
    const QString list = QString::fromLatin1(pdf.mid(open + 1, close - open - 1));
    // The captured part is the object number: "5 0 R 9 0 R" gives 5 and 9.
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("(\\d+) 0 R")).globalMatch(list))
        pages << m.captured(1).toLongLong();
    return pages;
}

}  // namespace

// Returns the PDF unchanged when the trailer, one of its numbers or the catalog can't be found.
// `chapterPages` holds zero-based page indexes, in step with `book.chapters`.
QByteArray withDocumentInfo(const QByteArray& pdf, const Book& book,
                            const std::vector<int>& chapterPages) {
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    if (trailerAt < 0) return pdf;
    const QString trailer = QString::fromLatin1(pdf.mid(trailerAt));
    // Gives -1 for a missing entry, which no real object number, size or offset can be.
    const auto number = [&trailer](const char* pattern) {
        const QRegularExpressionMatch m = QRegularExpression(QLatin1String(pattern)).match(trailer);
        return m.hasMatch() ? m.captured(1).toLongLong() : -1;
    };
    const qint64 size = number("/Size (\\d+)");
    const qint64 info = number("/Info (\\d+) 0 R");
    const qint64 root = number("/Root (\\d+) 0 R");
    const qint64 xref = number("startxref\\s+(\\d+)");
    if (size < 0 || info < 0 || root < 0 || xref < 0) return pdf;

    // The catalog's own entries, kept.
    const QByteArray rootStart = '\n' + QByteArray::number(root) + " 0 obj\n<<";
    const qsizetype catalogAt = pdf.indexOf(rootStart);
    const qsizetype catalogEnd = pdf.indexOf(">>\nendobj", catalogAt);
    if (catalogAt < 0 || catalogEnd < 0) return pdf;
    const QByteArray catalog =
        pdf.mid(catalogAt + rootStart.size(), catalogEnd - catalogAt - rootStart.size());
    // The new information object replaces the old one whole, so the creation date has to be
    // carried over or it would be lost.
    const QRegularExpressionMatch created =
        QRegularExpression(QStringLiteral("/CreationDate \\((D:[0-9Z+'-]+)\\)"))
            .match(QString::fromLatin1(pdf.left(catalogAt)));

    // From here on bytes are only appended, so an offset taken from `out.size()` just before an
    // object is written stays right for the table.
    QByteArray out = pdf;
    if (!out.endsWith('\n')) out += '\n';
    const qsizetype infoAt = out.size();
    out += QByteArray::number(info) + " 0 obj\n<<\n/Title " + pdfText(book.title) + '\n';
    if (!book.author.isEmpty()) out += "/Author " + pdfText(book.author) + '\n';
    out += "/Creator " + pdfText(QStringLiteral("Quillary")) + '\n';
    if (created.hasMatch()) out += "/CreationDate (" + created.captured(1).toLatin1() + ")\n";
    out += ">>\nendobj\n";
    // Bookmarks: an outline item per chapter, at the top of its first page.
    const QList<qint64> pages = pageObjects(pdf);
    QList<qsizetype> outlineAt;
    // /Size is one more than the highest object number in use, so numbers from there on are free
    // for the outline objects.
    const qint64 outlines = size;
    const int items =
        pages.isEmpty() ? 0 : int(std::min(chapterPages.size(), book.chapters.size()));
    if (items > 0) {
        outlineAt << out.size();
        out += QByteArray::number(outlines) + " 0 obj\n<<\n/Type /Outlines\n/First " +
               QByteArray::number(outlines + 1) + " 0 R\n/Last " +
               QByteArray::number(outlines + items) + " 0 R\n/Count " + QByteArray::number(items) +
               "\n>>\nendobj\n";
        for (int i = 0; i < items; ++i) {
            // An index outside the page list is moved to the nearest page, so the destination
            // names an existing page object.
            const qint64 page =
                pages.value(std::clamp(chapterPages[size_t(i)], 0, int(pages.size()) - 1));
            outlineAt << out.size();
            out += QByteArray::number(outlines + 1 + i) + " 0 obj\n<<\n/Title " +
                   pdfText(markup::shownTitle(book.chapters[size_t(i)], i + 1)) + "\n/Parent " +
                   QByteArray::number(outlines) + " 0 R\n";
            // With `outlines` 40 and three chapters, the items are 41 to 43; the second, 42,
            // points back to 41 and on to 43. The first has no /Prev and the last no /Next.
            if (i > 0) out += "/Prev " + QByteArray::number(outlines + i) + " 0 R\n";
            if (i + 1 < items) out += "/Next " + QByteArray::number(outlines + 2 + i) + " 0 R\n";
            out += "/Dest [" + QByteArray::number(page) + " 0 R /XYZ null null null]\n>>\nendobj\n";
        }
    }
    // Text maps that copy the book's characters.
    QList<std::pair<qint64, qsizetype>> mapsAt;
    // These reuse the numbers of the maps they replace, so the fonts' references lead to the new
    // ones.
    for (const auto& [object, bytes] : correctedTextMaps(pdf, book)) {
        mapsAt << std::pair{object, out.size()};
        out += bytes;
    }
    const qsizetype rootAt = out.size();
    out += QByteArray::number(root) + " 0 obj\n<<" + catalog + "/Lang " + pdfText(book.language);
    if (items > 0)
        out += "\n/Outlines " + QByteArray::number(outlines) + " 0 R\n/PageMode /UseOutlines";
    out += "\n>>\nendobj\n";
    const qsizetype xrefAt = out.size();
    out += "xref\n0 1\n0000000000 65535 f\r\n";
    mapsAt << std::pair{info, infoAt} << std::pair{root, rootAt};
    // Replaced objects have scattered numbers, so each gets a subsection of its own; the outline
    // objects are consecutive and share one.
    for (const auto& [object, at] : mapsAt)
        out += QByteArray::number(object) + " 1\n" + xrefEntry(at);
    if (!outlineAt.isEmpty()) {
        out += QByteArray::number(outlines) + ' ' + QByteArray::number(outlineAt.size()) + '\n';
        for (const qsizetype at : outlineAt) out += xrefEntry(at);
    }
    // /Prev leads to the earlier table, where readers find the objects not rewritten here. /Size
    // grows only by the new numbers: 40 with three chapters becomes 44, the outline root included.
    out += "trailer\n<<\n/Size " + QByteArray::number(size + outlineAt.size()) + "\n/Info " +
           QByteArray::number(info) + " 0 R\n/Root " + QByteArray::number(root) + " 0 R\n/Prev " +
           QByteArray::number(xref) + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) +
           "\n%%EOF\n";
    return out;
}

}  // namespace exporter
