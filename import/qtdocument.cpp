// RTF, Markdown and HTML: each read into a QTextDocument by the reader that
// knows it best (ours for RTF, Qt's for the others), then taken apart into
// paragraphs.

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include "formats/paragraphmodel.h"
#include "formats/rtfreader.h"
#include "import/readers.h"
#include "platform/htmlmarks.h"

namespace importer {

namespace {

// 64 MiB, or 67108864 bytes; a file of exactly this size still passes.
constexpr qint64 MaxMarkupBytes = 64LL << 20;

// The value is a set of flags that may hold vertical bits too, so single bits are tested instead
// of comparing the whole. None of the four gives Default.
Align alignOf(Qt::Alignment a) {
    if (a & Qt::AlignHCenter) return Align::Centre;
    if (a & Qt::AlignJustify) return Align::Justify;
    if (a & Qt::AlignRight) return Align::Right;
    if (a & Qt::AlignLeft) return Align::Left;
    return Align::Default;
}

// Walks a document's frames in order and appends what it finds to the Source it was given, which
// must outlive it. Losses are counted in the same Source on the way.
class DocumentReader {
public:
    explicit DocumentReader(Source& src) : src_(src) {}
    void frame(QTextFrame* frame);

private:
    Paragraph paragraph(const QTextBlock& block);
    void table(QTextTable* table);

    Source& src_;
    // Lists already counted as a loss: paragraph() runs once per item, so a list of ten lettered
    // items would otherwise count ten times.
    QSet<QTextList*> numbered_;
};

Paragraph DocumentReader::paragraph(const QTextBlock& block) {
    Paragraph p;
    const QTextBlockFormat bf = block.blockFormat();
    p.heading = bf.headingLevel();
    p.align = alignOf(bf.alignment());
    p.indent = formats::indentPoints(bf);
    p.offset = formats::offsetPoints(bf);
    p.pageBreakBefore = bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    if (QTextList* list = block.textList()) {
        // Lists come as text: the label in front of the item.
        const QTextListFormat::Style style = list->format().style();
        // Qt's list styles are negative: bullets are -1 to -3, decimal is -4, letters and Roman
        // numerals lie below. So "at most ListDecimal" means numbered.
        const bool numbered = style <= QTextListFormat::ListDecimal;
        if (style == QTextListFormat::ListDecimal) {
            // itemNumber() counts from 0, so the third item gets 3. A decimal item keeps its
            // number as a field and gets no label in its text.
            p.number = list->itemNumber(block) + 1;
            p.heading = 0;
            p.indent = std::max(p.indent, 0.0);
        } else if (numbered && !numbered_.contains(list)) {
            numbered_.insert(list);
            ++src_.losses.numberedLists;
        }
        // Still 0 for bullets, letters and Roman numerals, whose label has to go into the text.
        // This must come before the fragments are added, or the label would land behind the item's
        // words.
        if (p.number == 0) {
            QString label = numbered ? list->itemText(block) : QStringLiteral("\u2022");
            // Falls back to the plain position when Qt gives no label: the second item becomes
            // "2.".
            if (numbered && label.isEmpty())
                label = QString::number(list->itemNumber(block) + 1) + u'.';
            p.addText(label + u'\t');
            p.heading = 0;
            p.indent = std::max(p.indent, 0.0);
        }
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const QTextCharFormat cf = f.charFormat();
        // An image is a fragment of its own, so skipping it loses none of the words around it.
        if (cf.isImageFormat()) {
            ++src_.losses.images;
            continue;
        }
        Run r;
        r.text = f.text();
        r.text.remove(QChar::ObjectReplacementCharacter);
        // DemiBold and heavier weights all become plain bold; a medium weight does not.
        r.bold = cf.fontWeight() >= QFont::DemiBold;
        r.italic = cf.fontItalic();
        r.underline = cf.fontUnderline();
        r.strike = cf.fontStrikeOut();
        const QStringList families = cf.fontFamilies().toStringList();
        if (!families.isEmpty()) r.font = families.front();
        if (cf.hasProperty(QTextFormat::FontPointSize)) r.points = cf.fontPointSize();
        // Headings carry their size and weight from the reader; the scene's
        // name takes their text.
        if (p.heading > 0) {
            const QString text = r.text;
            r = Run();
            r.text = text;
        }
        // Script and highlight are set after the reset above, so a heading keeps them while it
        // loses bold, italic, font and size.
        const auto va = cf.verticalAlignment();
        if (va == QTextCharFormat::AlignSuperScript) r.script = 1;
        if (va == QTextCharFormat::AlignSubScript) r.script = 2;
        if (cf.background().style() != Qt::NoBrush) r.highlight = cf.background().color();
        // The link's words go in as an ordinary run; what is lost, and counted here, is the
        // address.
        if (cf.isAnchor() && !cf.anchorHref().isEmpty()) ++src_.losses.links;
        p.add(r);
    }
    return p;
}

void DocumentReader::table(QTextTable* table) {
    ++src_.losses.tables;
    for (int row = 0; row < table->rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            // For a position covered by a span, cellAt() returns the covering cell, whose row and
            // column are those of its top left corner. A cell two columns wide is therefore
            // written once, at its first column.
            if (cell.column() != column || cell.row() != row) continue;  // spanned
            QStringList texts;
            for (auto it = cell.begin(); !it.atEnd(); ++it)
                if (it.currentBlock().isValid()) texts << it.currentBlock().text().trimmed();
            // Empty blocks go, so that the join leaves no double spaces. A cell with no text still
            // adds an empty string to the row, which keeps its tab: a, nothing, c becomes a, two
            // tabs, c.
            texts.removeAll(QString());
            cells << texts.join(u' ');
        }
        // A row is one paragraph, its cells apart by tabs.
        Paragraph p;
        p.addText(cells.join(u'\t'));
        src_.append(std::move(p));
    }
}

// Each step of the iterator stands either on a child frame or on a block. Tables are frames too,
// so they are picked out first; other frames are entered recursively, which keeps their text in
// its place in the order.
void DocumentReader::frame(QTextFrame* frame) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* t = qobject_cast<QTextTable*>(child))
                table(t);
            else
                this->frame(child);
        } else if (it.currentBlock().isValid()) {
            src_.append(paragraph(it.currentBlock()));
        }
    }
}

Source fromDocument(QTextDocument& doc, const QString& format) {
    Source src;
    src.format = format;
    DocumentReader(src).frame(doc.rootFrame());
    return src;
}

// Called before the bytes are parsed, so that an oversized file is refused before a document is
// built from it.
void checkSize(const QByteArray& bytes) {
    if (bytes.size() > MaxMarkupBytes)
        throw ImportError(
            QCoreApplication::translate("Importer",
                                        "The file is %1 MB, more than a book of text and markup "
                                        "(%2 MB).")
                .arg(bytes.size() >> 20)
                .arg(MaxMarkupBytes >> 20));
}

// Headings counted before Qt's readers build a document of them.
void checkHeadings(const QByteArray& bytes, const QByteArray& mark, bool lineStart) {
    // Counts marks in the raw bytes, not parsed headings. With lineStart, "## Two" counts once,
    // because its second # does not follow a line end. The throw comes at the first mark past
    // MaxSections, without scanning the rest.
    qint64 count = 0;
    for (qsizetype at = bytes.indexOf(mark); at >= 0; at = bytes.indexOf(mark, at + 1))
        if ((!lineStart || at == 0 || bytes[at - 1] == '\n') && ++count > MaxSections)
            throw ImportError(
                QCoreApplication::translate("Importer",
                                            "The file has more than %1 headings, more chapters "
                                            "and scenes than a project holds.")
                    .arg(MaxSections));
}

}  // namespace

Source readRtf(const QByteArray& bytes) {
    checkSize(bytes);
    QTextDocument doc;
    const formats::RtfReadResult result = formats::readRtf(bytes, &doc);
    if (!result.isRtf)
        throw ImportError(QCoreApplication::translate("Importer", "The file is not RTF."));
    Source src = fromDocument(doc, QStringLiteral("RTF"));
    src.notes = result.warnings;
    // The reader keeps footnotes in brackets; say how many.
    static const QRegularExpression note(QStringLiteral("\\\\footnote(?![a-z])"));
    // Latin-1 maps each byte to one character, so the search works whatever the text's encoding.
    // The pattern refuses a following small letter, which keeps longer control words out. The
    // count is capped because losses are held as int.
    src.losses.footnotes = int(
        std::min<qint64>(QString::fromLatin1(bytes).count(note), std::numeric_limits<int>::max()));
    return src;
}

Source readMarkdown(const QByteArray& bytes) {
    checkSize(bytes);
    checkHeadings(bytes, "#", true);
    QTextDocument doc;
    doc.setMarkdown(QString::fromUtf8(bytes), QTextDocument::MarkdownDialectGitHub);
    return fromDocument(doc, QStringLiteral("Markdown"));
}

Source readHtml(const QByteArray& bytes) {
    checkSize(bytes);
    // Lowered so that <H1> is found as well; the document itself is built from the bytes as they
    // came.
    checkHeadings(bytes.toLower(), "<h", false);
    QTextDocument doc;
    doc.setHtml(platform::marksAsSpans(QString::fromUtf8(bytes)));
    Source src = fromDocument(doc, QStringLiteral("HTML"));
    // The title is simplified here and the heading below, so line breaks or double spaces in
    // either do not prevent a match.
    src.title = doc.metaInformation(QTextDocument::DocumentTitle).simplified().left(200);
    // A page that repeats its title as the first heading: that heading
    // names the project.
    const auto first =
        std::find_if(src.paragraphs.begin(), src.paragraphs.end(),
                     [](const Paragraph& p) { return !p.text().trimmed().isEmpty(); });
    if (first != src.paragraphs.end() && first->heading > 0 && !src.title.isEmpty() &&
        first->text().simplified() == src.title) {
        // Must be taken before the erase, which destroys the paragraph and makes the iterator
        // invalid. Blank paragraphs in front of the heading go with it.
        src.titleWords = first->text();
        src.paragraphs.erase(src.paragraphs.begin(), first + 1);
    }
    return src;
}

}  // namespace importer
