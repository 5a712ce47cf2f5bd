// RTF, PDF and the printout: all made from one QTextDocument of the whole book.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "export/exporter.h"
#include "export/writers.h"
#include "formats/paragraphmodel.h"
#include "formats/rtfwriter.h"

namespace exporter {

QString runningHeader(const Book& book) {
    const QString surname = book.author.simplified().section(u' ', -1);
    return (surname.isEmpty() ? QString() : surname + QStringLiteral(" / ")) +
           book.title.simplified() + QStringLiteral(" / ");
}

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
        case Paragraph::TitleCorner:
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

// The side as drawn: absolute, so that a right-to-left paragraph stays there.
Qt::Alignment alignment(Paragraph::Align a) {
    switch (a) {
        case Paragraph::Center:
            return Qt::AlignHCenter;
        case Paragraph::Right:
            return Qt::AlignRight | Qt::AlignAbsolute;
        case Paragraph::Justify:
            return Qt::AlignJustify;
        case Paragraph::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

class Filler {
public:
    // `scale`: device pixels per 96-dpi pixel, which the left margin and
    // indent are given in (font sizes are points and follow the device by
    // themselves, and so do top and bottom margins). `forPages`: laid out for
    // PDF and print, where text that needs no shaping goes without it.
    Filler(QTextDocument* document, const ExportOptions& options, double scale, bool forPages)
        : document_(document),
          options_(options),
          cursor_(document),
          scale_(scale),
          forPages_(forPages) {}

    void begin() { cursor_.beginEditBlock(); }
    void end() { cursor_.endEditBlock(); }

    // `section`: the paragraph starts the numbered pages after the title page.
    void add(const Paragraph& p, bool pageBreak, bool section = false) {
        const Look look = lookOf(p.kind, options_);
        QTextBlockFormat block;
        block.setAlignment(alignment(p.align));
        if (p.rightToLeft) block.setLayoutDirection(Qt::RightToLeft);
        block.setProperty(formats::IndentProperty, p.indent);
        block.setProperty(formats::OffsetProperty, p.offset);
        formats::deriveMargins(block, p.bullet);
        block.setLeftMargin(block.leftMargin() * scale_);
        block.setTextIndent(block.textIndent() * scale_);
        if (pageBreak || p.pageBreak) block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (section) block.setProperty(formats::SectionStartProperty, true);
        double top = 0, bottom = options_.indentParagraphs ? 0 : 4;
        bool spaced = true;  // takes the line spacing
        switch (p.kind) {
            case Paragraph::ChapterHeading:
                block.setHeadingLevel(1);
                top = bottom = 12;
                break;
            case Paragraph::SceneHeading:
                block.setHeadingLevel(2);
                top = 10;
                bottom = 6;
                break;
            case Paragraph::Title:
                // Near the middle of the page (Qt drops the top margin of a
                // page's first block: the title page opens with its corner).
                top = 250;
                bottom = 12;
                spaced = false;
                break;
            case Paragraph::TitleCorner:
                bottom = 0;
                spaced = false;
                break;
            case Paragraph::SceneBreak:
                top = bottom = 8;
                break;
            default:
                break;
        }
        // Qt scales vertical margins to the device itself, not the horizontal ones.
        block.setTopMargin(top);
        block.setBottomMargin(bottom);
        if (spaced && p.kind != Paragraph::ChapterHeading && p.kind != Paragraph::SceneHeading &&
            options_.lineSpacing != 1)
            block.setLineHeight(options_.lineSpacing * 100, QTextBlockFormat::ProportionalHeight);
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
            const auto style =
                p.numbered ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
            if (list_ && list_->format().style() == style && p.number != 1)
                list_->add(cursor_.block());
            else
                list_ = cursor_.createList(style);
        } else {
            list_ = nullptr;
        }
        for (const Span& s : p.spans) {
            QTextCharFormat f = base;
            f.setFontWeight(s.bold || look.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(s.italic || look.italic);
            f.setFontUnderline(s.underline);
            f.setFontStrikeOut(s.strike);
            if (s.script != Span::Baseline)
                f.setVerticalAlignment(s.script == Span::Super ? QTextCharFormat::AlignSuperScript
                                                               : QTextCharFormat::AlignSubScript);
            if (s.highlight.isValid()) f.setBackground(s.highlight);
            insertRuns(s.text, f);
        }
    }

private:
    // Qt's PDF text maps each glyph back to one character, so a ligature
    // would copy as "ﬁ": on pages, the words that need no shaping go
    // without it, in runs, while Arabic and the like are still joined.
    void insertRuns(const QString& text, QTextCharFormat format) {
        if (!forPages_) {
            cursor_.insertText(text, format);
            return;
        }
        const auto insert = [&](qsizetype from, qsizetype to, bool shaped) {
            format.setFontStyleStrategy(shaped ? QFont::PreferDefault : QFont::PreferNoShaping);
            cursor_.insertText(text.mid(from, to - from), format);
        };
        qsizetype start = 0;
        bool runShaped = false;
        for (qsizetype i = 0; i < text.size();) {
            // A word with the spaces after it.
            qsizetype j = i;
            while (j < text.size() && !text[j].isSpace()) ++j;
            while (j < text.size() && text[j].isSpace()) ++j;
            const bool shaped = needsShaping(QStringView(text).mid(i, j - i));
            if (i > 0 && shaped != runShaped) {
                insert(start, i, runShaped);
                start = i;
            }
            runShaped = shaped;
            i = j;
        }
        insert(start, text.size(), runShaped);
    }

    QTextDocument* document_;
    const ExportOptions& options_;
    QTextCursor cursor_;
    QTextList* list_ = nullptr;
    double scale_ = 1;
    bool first_ = true;
    bool forPages_;
};

}  // namespace

void fillDocument(const Book& book, const ExportOptions& options, QTextDocument* document,
                  double scale, bool forPages) {
    document->clear();
    QFont normal(options.normal.family);
    normal.setPointSize(options.normal.points);
    document->setDefaultFont(normal);
    document->setUndoRedoEnabled(false);
    Filler filler(document, options, scale, forPages);
    // One edit: the layout sees the finished book once instead of every insert.
    filler.begin();
    if (!book.titlePage.empty() && book.titlePage.front().kind != Paragraph::TitleCorner) {
        Paragraph corner;
        corner.kind = Paragraph::TitleCorner;
        filler.add(corner, false);
    }
    for (const Paragraph& p : book.titlePage) filler.add(p, false);
    bool first = book.titlePage.empty();
    bool section = !book.titlePage.empty();
    for (const BookChapter& chapter : book.chapters) {
        for (const Paragraph& p : chapter.paragraphs) {
            filler.add(p, p.kind == Paragraph::ChapterHeading && !first && options.chapterOnNewPage,
                       section);
            first = section = false;
        }
    }
    filler.end();
}

QByteArray toRtf(const Book& book, const ExportOptions& options) {
    QTextDocument document;
    fillDocument(book, options, &document);
    const auto twips = [](double mm) { return qRound(mm * 1440 / 25.4); };
    formats::RtfBookInfo info;
    info.title = book.title;
    info.author = book.author;
    info.paperWidth = twips(options.pageWidth);
    info.paperHeight = twips(options.pageHeight);
    info.margin = twips(options.margin);
    info.pageNumbers = options.pageNumbers;
    info.titlePage = !book.titlePage.empty();
    if (options.runningHeader) info.runningHeader = runningHeader(book);
    return formats::writeRtf(document, info);
}

std::optional<QByteArray> toPdf(const Book& book, const ExportOptions& options,
                                const Progress& progress, int from, int to) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::vector<int> chapterPages;
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(book.title);
        writer.setCreator(QStringLiteral("Quillary"));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QSizeF(options.pageWidth, options.pageHeight),
                                     QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(
            QMarginsF(options.margin, options.margin, options.margin, options.margin),
            QPageLayout::Millimeter);
        if (!paintBook(book, options, &writer, progress, from, to, &chapterPages))
            return std::nullopt;
    }
    return withDocumentInfo(buffer.data(), book, chapterPages);
}

void setBookMargins(QPagedPaintDevice* device) {
    const double margin = ExportOptions().margin;
    device->setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

namespace {

// Widow and orphan control, which Qt's layout lacks: a paragraph that would
// leave its first line alone at the foot of a page, or its last line alone
// at the head of one, starts on the next page instead. Each round moves
// every such paragraph at once (one layout of the book); a move can make a
// new one further on, so a few rounds.
void keepLinesTogether(QTextDocument& document, double pageHeight) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (int round = 0; round < 4; ++round) {
        std::vector<int> moved;
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
            const QTextLayout* lines = b.layout();
            const int n = lines ? lines->lineCount() : 0;
            if (n < 2 || (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
                continue;
            const double top = layout->blockBoundingRect(b).top();
            const auto pageOf = [&](int i) {
                return int((top + lines->lineAt(i).y()) / pageHeight);
            };
            const int firstPage = pageOf(0);
            if (pageOf(n - 1) == firstPage) continue;
            int onFirst = 1;
            while (onFirst < n && pageOf(onFirst) == firstPage) ++onFirst;
            if (onFirst == 1 || n - onFirst == 1) moved.push_back(b.position());
        }
        if (moved.empty()) return;
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        for (const int position : moved) {
            cursor.setPosition(position);
            QTextBlockFormat format = cursor.blockFormat();
            format.setPageBreakPolicy(format.pageBreakPolicy() |
                                      QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
        }
        cursor.endEditBlock();
    }
}

}  // namespace

bool paintBook(const Book& book, const ExportOptions& options, QPagedPaintDevice* device,
               const Progress& progress, int from, int to, std::vector<int>* chapterPages) {
    // Page geometry first: each change of it lays the whole book out again.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(device);
    document.setDocumentMargin(0);
    const double width = device->width();
    // Room below the text for the page number, or above it for the
    // running header that carries it.
    const double footer = device->logicalDpiY() * 0.4;
    const double header = options.runningHeader ? footer : 0;
    const double height = device->height() - footer - header;
    document.setPageSize(QSizeF(width, height));
    fillDocument(book, options, &document, device->logicalDpiY() / 96.0, true);
    keepLinesTogether(document, height);
    const int pages = document.pageCount();
    if (chapterPages)
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
            if (b.blockFormat().headingLevel() == 1)
                chapterPages->push_back(
                    int(document.documentLayout()->blockBoundingRect(b).top() / height));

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
    // The title page has no number; the story starts at page 1.
    const int unnumbered = book.titlePage.empty() ? 0 : 1;
    for (int page = 0; page < pages; ++page) {
        if (progress && !progress(from + (to - from) * page / std::max(1, pages))) {
            painter.end();
            return false;
        }
        if (page > 0) device->newPage();
        painter.save();
        painter.translate(0, header - page * height);
        context.clip = QRectF(0, page * height, width, height);
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        if (page < unnumbered) continue;
        painter.setPen(Qt::black);
        painter.setFont(numberFont);
        const QString number = QString::number(page + 1 - unnumbered);
        if (options.runningHeader)
            painter.drawText(QRectF(0, 0, width, header * 0.6), Qt::AlignRight | Qt::AlignTop,
                             runningHeader(book) + number);
        else if (options.pageNumbers)
            painter.drawText(QRectF(0, header + height, width, footer), Qt::AlignCenter, number);
    }
    painter.end();
    return true;
}

}  // namespace exporter
