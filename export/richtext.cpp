// RTF, PDF and the printout: all made from one QTextDocument of the whole book.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "export/exporter.h"
#include "export/writers.h"
#include "formats/paragraphmodel.h"
#include "formats/rtfwriter.h"

namespace exporter {

namespace {

struct Look {
    FontChoice font;
    bool bold = false;
    bool italic = false;
};

Look lookOf(Paragraph::Kind kind, const ExportOptions& o) {
    switch (kind) {
        case Paragraph::Title:
            return {{o.heading1.family, o.heading1.points * 2}, true, false};
        case Paragraph::Author:
            return {o.heading2, false, false};
        case Paragraph::ChapterHeading:
            return {o.heading1, true, false};
        case Paragraph::SceneHeading:
            return {o.heading2, true, false};
        case Paragraph::Description:
            return {o.normal, false, true};
        case Paragraph::Body:
        case Paragraph::SceneBreak:
            break;
    }
    return {o.normal, false, false};
}

// Whether drawing `text` needs a shaper: scripts whose letters join or
// reorder, combining marks, and the code points that change the glyph of
// their neighbours. Latin, Greek and Cyrillic text without marks is drawn
// right from the font's glyphs and advances, and lays out several times faster.
bool needsShaping(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (c < 0x300) continue;  // Latin without combining marks
        switch (QChar::script(c)) {
            case QChar::Script_Latin:
            case QChar::Script_Greek:
            case QChar::Script_Cyrillic:
            case QChar::Script_Common:
                break;
            default:
                return true;
        }
        if (QChar::isMark(c) || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
            (c >= 0x1F1E6 && c <= 0x1F1FF) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
            (c >= 0xE0000 && c <= 0xE01EF))
            return true;
    }
    return false;
}

Qt::Alignment alignment(Paragraph::Align a) {
    switch (a) {
        case Paragraph::Center:
            return Qt::AlignHCenter;
        case Paragraph::Right:
            return Qt::AlignRight;
        case Paragraph::Justify:
            return Qt::AlignJustify;
        case Paragraph::Left:
            break;
    }
    return Qt::AlignLeft;
}

class Filler {
public:
    Filler(QTextDocument* document, const ExportOptions& options, bool forPages)
        : document_(document), options_(options), cursor_(document), forPages_(forPages) {}

    void begin() { cursor_.beginEditBlock(); }
    void end() { cursor_.endEditBlock(); }

    void add(const Paragraph& p, bool pageBreak) {
        const Look look = lookOf(p.kind, options_);
        QTextBlockFormat block;
        block.setAlignment(alignment(p.align));
        block.setProperty(formats::IndentProperty, p.indent);
        block.setProperty(formats::OffsetProperty, p.offset);
        formats::deriveMargins(block, p.bullet);
        if (pageBreak) block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        switch (p.kind) {
            case Paragraph::ChapterHeading:
                block.setHeadingLevel(1);
                block.setTopMargin(12);
                block.setBottomMargin(12);
                break;
            case Paragraph::SceneHeading:
                block.setHeadingLevel(2);
                block.setTopMargin(10);
                block.setBottomMargin(6);
                break;
            case Paragraph::Title:
                block.setTopMargin(200);
                break;
            case Paragraph::SceneBreak:
                block.setTopMargin(8);
                block.setBottomMargin(8);
                break;
            default:
                block.setBottomMargin(4);
                break;
        }
        QTextCharFormat base;
        base.setFontFamilies({look.font.family});
        base.setFontPointSize(look.font.points);
        if (first_) {
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(base);
            first_ = false;
        } else {
            cursor_.insertBlock(block, base);
        }
        if (p.bullet) {
            if (list_)
                list_->add(cursor_.block());
            else
                list_ = cursor_.createList(QTextListFormat::ListDisc);
        } else {
            list_ = nullptr;
        }
        for (const Span& s : p.spans) {
            QTextCharFormat f = base;
            f.setFontWeight(s.bold || look.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(s.italic || look.italic);
            f.setFontUnderline(s.underline);
            f.setFontStrikeOut(s.strike);
            if (forPages_ && !needsShaping(s.text)) f.setFontStyleStrategy(QFont::PreferNoShaping);
            cursor_.insertText(s.text, f);
        }
    }

private:
    QTextDocument* document_;
    const ExportOptions& options_;
    QTextCursor cursor_;
    QTextList* list_ = nullptr;
    bool first_ = true;
    bool forPages_;
};

}  // namespace

void fillDocument(const Book& book, const ExportOptions& options, QTextDocument* document,
                  bool forPages) {
    document->clear();
    QFont normal(options.normal.family);
    normal.setPointSize(options.normal.points);
    document->setDefaultFont(normal);
    document->setUndoRedoEnabled(false);
    Filler filler(document, options, forPages);
    // One edit: the layout sees the finished book once instead of every insert.
    filler.begin();
    for (const Paragraph& p : book.titlePage) filler.add(p, false);
    bool first = book.titlePage.empty();
    for (const BookChapter& chapter : book.chapters) {
        for (const Paragraph& p : chapter.paragraphs) {
            filler.add(p, p.kind == Paragraph::ChapterHeading && !first);
            first = false;
        }
    }
    filler.end();
}

QByteArray toRtf(const Book& book, const ExportOptions& options) {
    QTextDocument document;
    fillDocument(book, options, &document);
    return formats::writeRtf(document);
}

std::optional<QByteArray> toPdf(const Book& book, const ExportOptions& options,
                                const Progress& progress, int from, int to) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(book.title);
        writer.setCreator(QStringLiteral("Quillary"));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        setBookMargins(&writer);
        if (!paintBook(book, options, &writer, progress, from, to)) return std::nullopt;
    }
    return buffer.data();
}

void setBookMargins(QPagedPaintDevice* device) {
    device->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
}

bool paintBook(const Book& book, const ExportOptions& options, QPagedPaintDevice* device,
               const Progress& progress, int from, int to) {
    // Page geometry first: each change of it lays the whole book out again.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(device);
    document.setDocumentMargin(0);
    const double width = device->width();
    // Room below the text for the page number.
    const double footer = device->logicalDpiY() * 0.4;
    const double height = device->height() - footer;
    document.setPageSize(QSizeF(width, height));
    fillDocument(book, options, &document, true);
    const int pages = document.pageCount();

    // Paper, not a window: the text colours of the application's palette (a
    // dark theme's white text) must not reach the page.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = QPalette(Qt::black, Qt::white);
    context.palette.setColor(QPalette::Text, Qt::black);
    context.palette.setColor(QPalette::Base, Qt::white);
    context.palette.setColor(QPalette::Link, Qt::blue);
    context.palette.setColor(QPalette::LinkVisited, Qt::darkMagenta);

    QPainter painter(device);
    QFont numberFont(options.normal.family);
    numberFont.setPointSize(std::max(6, options.normal.points - 1));
    for (int page = 0; page < pages; ++page) {
        if (progress && !progress(from + (to - from) * page / std::max(1, pages))) {
            painter.end();
            return false;
        }
        if (page > 0) device->newPage();
        painter.save();
        painter.translate(0, -page * height);
        context.clip = QRectF(0, page * height, width, height);
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setPen(Qt::black);
        painter.setFont(numberFont);
        painter.drawText(QRectF(0, height, width, footer), Qt::AlignCenter,
                         QString::number(page + 1));
    }
    painter.end();
    return true;
}

}  // namespace exporter
