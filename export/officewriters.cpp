// ODT and DOCX: word-processor documents whose chapter and scene titles are
// real heading styles, so that a navigator lists them.

#include <QDateTime>
#include <map>
#include <tuple>

#include "export/markup.h"
#include "export/writers.h"
#include "formats/zip.h"

namespace exporter {

namespace {

using markup::xml;

// Packs the four plain looks into a number from 0 to 15, one bit each: bold with underline is 1 +
// 4 = 5. In ODT the number is also the name of a fixed style, here T5, so the bits must agree with
// textFlags().
int flagsOf(const Span& s) {
    return (s.bold ? 1 : 0) | (s.italic ? 2 : 0) | (s.underline ? 4 : 0) | (s.strike ? 8 : 0);
}

// The ODF text properties of the flags of flagsOf().
QString textFlags(int flags) {
    // Each attribute starts with its own space, so the result can be put straight after an
    // element's name, and is empty for 0.
    QString props;
    if (flags & 1) props += QLatin1String(" fo:font-weight=\"bold\"");
    if (flags & 2) props += QLatin1String(" fo:font-style=\"italic\"");
    if (flags & 4)
        props += QLatin1String(
            " style:text-underline-style=\"solid\" style:text-underline-width=\"auto\" "
            "style:text-underline-color=\"font-color\"");
    if (flags & 8) props += QLatin1String(" style:text-line-through-style=\"solid\"");
    return props;
}

// The two names are defined in odtSpanStyles(). odtParagraphs() also compares them to see whether
// an item still belongs to the open list.
QString listStyle(const Paragraph& p) {
    return p.numbered ? QStringLiteral("LNumber") : QStringLiteral("LBullet");
}

// Text with tabs and line breaks as the format's own elements.
template <class Tab, class Break>
QString runText(const QString& text, Tab tab, Break lineBreak, const QString& open,
                const QString& close) {
    // Cuts the text at each tab and line break and puts the given element there. The stretches
    // between are escaped and wrapped in `open` and `close`: with "<b>" and "</b>", "one", a tab
    // and "two" give "<b>one</b>", the tab element, "<b>two</b>".
    QString out;
    qsizetype from = 0;
    // Writes what has gathered since the last cut, up to but without position `to`, and moves on
    // past the separator there. Two separators in a row leave nothing between them, so no empty
    // run is written.
    const auto flush = [&](qsizetype to) {
        if (to > from) out += open + xml(QStringView(text).sliced(from, to - from)) + close;
        from = to + 1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\t') {
            // The text before the tab has to go out first, or the tab would come ahead of it.
            flush(i);
            out += tab;
        } else if (c == QChar::LineSeparator || c == u'\n') {
            flush(i);
            out += lineBreak;
        }
    }
    // The stretch after the last separator, or the whole text when it has none.
    flush(text.size());
    return out;
}

// ---- ODT

// Automatic paragraph styles for the looks body paragraphs need.
struct OdtLooks {
    // Style names by look, so that paragraphs with the same look share one style. The key holds
    // everything that styleFor() writes into a style; a property added there must be added here
    // too, or different looks would fall together.
    std::map<std::tuple<int, double, double, int, bool, QString, bool, bool>, QString> names;
    // The same for spans: the flags, the script and the background colour.
    std::map<std::tuple<int, int, QRgb>, QString> spanNames;
    // The definitions in the order they were first needed, for toOdt() to place ahead of the text.
    // Within this struct the name hides the xml() function that escapes text.
    QString xml;

    // A text style for a span raised, lowered or highlighted; the plain
    // flags have fixed styles of their own.
    QString spanStyle(const Span& s) {
        // QColor::rgb() sets the alpha to opaque, so a black highlight is 0xff000000 and cannot be
        // mistaken for the 0 that stands for none.
        const QRgb background = s.highlight.isValid() ? s.highlight.rgb() : 0;
        const auto key = std::make_tuple(flagsOf(s), int(s.script), background);
        auto it = spanNames.find(key);
        if (it != spanNames.end()) return it->second;
        // Entries are never removed, so size plus one is a new number each time. The X keeps these
        // names apart from the fixed T1 to T15.
        const QString name = QStringLiteral("X%1").arg(spanNames.size() + 1);
        // The flags go into this style as well, because a span names just one style: a bold
        // superscript cannot use T1 beside it.
        QString props = textFlags(flagsOf(s));
        if (s.script != Span::Baseline)
            props += s.script == Span::Super ? QLatin1String(" style:text-position=\"super 58%\"")
                                             : QLatin1String(" style:text-position=\"sub 58%\"");
        if (s.highlight.isValid())
            props += QStringLiteral(" fo:background-color=\"%1\"").arg(s.highlight.name());
        xml += QStringLiteral(
                   "<style:style style:name=\"%1\" style:family=\"text\">"
                   "<style:text-properties%2/></style:style>\n")
                   .arg(name, props);
        spanNames.emplace(key, name);
        return name;
    }

    // `firstPage`: the paragraph opens the title page, on its own master page.
    QString styleFor(const Paragraph& p, const QString& parent, bool firstPage = false) {
        // A paragraph with nothing special uses the parent style directly, so ordinary text adds
        // no definitions. Any new property that a style can carry needs its test here, or
        // paragraphs with only that property would lose it.
        if (p.align == Paragraph::Left && p.indent == 0 && p.offset == 0 && !p.bullet &&
            !p.rightToLeft && !firstPage && !p.pageBreak)
            return parent;
        // Bulleted and numbered items need different styles, since the list style is named in the
        // paragraph style.
        const int list = p.bullet ? (p.numbered ? 2 : 1) : 0;
        // The lengths are compared exactly; two indents that differ by a fraction of a point get
        // two styles.
        const auto key = std::make_tuple(int(p.align), p.indent, p.offset, list, p.rightToLeft,
                                         parent, firstPage, p.pageBreak);
        auto it = names.find(key);
        if (it != names.end()) return it->second;
        const QString name = QStringLiteral("P%1").arg(names.size() + 1);
        // Sides of the page, as drawn, whatever the paragraph's direction.
        static const char* const aligns[] = {"left", "center", "right", "justify"};
        // Indexed by Paragraph::Align, so the names must keep the order of that enum.
        QString props = QStringLiteral("fo:text-align=\"%1\"").arg(QLatin1String(aligns[p.align]));
        if (p.rightToLeft) props += QLatin1String(" style:writing-mode=\"rl-tb\"");
        if (p.pageBreak) props += QLatin1String(" fo:break-before=\"page\"");
        // An item takes its indents from the level of its list style; margins written here would
        // compete with them. For other text, the margin is where the following lines start and the
        // text indent leads back to the first: an indent of 0 with an offset of 18 gives a margin
        // of 18pt and a text indent of -18pt.
        if (!p.bullet) {
            // The indents are measured from the start side of the line.
            props += QStringLiteral(" fo:margin-%1=\"%2pt\" fo:text-indent=\"%3pt\"")
                         .arg(p.rightToLeft ? QLatin1String("right") : QLatin1String("left"))
                         .arg(p.indent + p.offset)
                         .arg(-p.offset);
        }
        // Naming a master page in the style makes the paragraph start a new page with that master,
        // which is how the title page gets one of its own.
        xml +=
            QStringLiteral(
                "<style:style style:name=\"%1\" style:family=\"paragraph\" "
                "style:parent-style-name=\"%2\"%3><style:paragraph-properties %4/>"
                "</style:style>\n")
                .arg(name, parent,
                     QString(p.bullet
                                 ? QStringLiteral(" style:list-style-name=\"%1\"").arg(listStyle(p))
                                 : QString()) +
                         (firstPage ? QStringLiteral(" style:master-page-name=\"First_20_Page\"")
                                    : QString()),
                     props);
        names.emplace(key, name);
        return name;
    }
};

// Turns spans into inline XML and adds the styles they need to `looks`. A span without any look
// becomes bare text with no element around it.
QString odtSpans(const std::vector<Span>& spans, OdtLooks& looks) {
    QString out;
    for (const Span& s : spans) {
        const QString text = runText(s.text, QStringLiteral("<text:tab/>"),
                                     QStringLiteral("<text:line-break/>"), QString(), QString());
        const int flags = flagsOf(s);
        // The fixed styles cover only the four flags; a raised, lowered or highlighted span needs
        // one made for it.
        if (s.script != Span::Baseline || s.highlight.isValid())
            out += QStringLiteral("<text:span text:style-name=\"%1\">%2</text:span>")
                       .arg(looks.spanStyle(s), text);
        else
            out += flags ? QStringLiteral("<text:span text:style-name=\"T%1\">%2</text:span>")
                               .arg(flags)
                               .arg(text)
                         : text;
    }
    return out;
}

// `restart`: the chapter heading starts the story's pages, numbered from 1.
// `titlePage`: the paragraphs are the title page's.
QString odtParagraphs(const std::vector<Paragraph>& paragraphs, OdtLooks& looks,
                      bool restart = false, bool titlePage = false) {
    // The paragraphs come flat, each saying for itself whether it is a list item, while ODF nests
    // items in a list element. `list` remembers which list is open, and each paragraph first
    // decides whether it has to be closed.
    QString out;
    QString list;  // the open list's style
    for (const Paragraph& p : paragraphs) {
        // Compared by address, so only the very first paragraph qualifies, even if a later one has
        // the same content.
        const bool opens = titlePage && &p == &paragraphs.front();
        const bool item = p.kind == Paragraph::Body && p.bullet;
        // A list ends at ordinary text, at an item of the other kind, and at an item numbered 1,
        // which begins a new list right after the old one. Without the last test, 1, 2, 1, 2 would
        // be counted on as 1 to 4.
        if (!list.isEmpty() && (!item || listStyle(p) != list || (p.numbered && p.number == 1))) {
            out += QLatin1String("</text:list>\n");
            list.clear();
        }
        const QString content = odtSpans(p.spans, looks);
        switch (p.kind) {
            case Paragraph::ChapterHeading:
                // Heading_20_1_Start is defined in toOdt(). It goes back to the Standard master
                // page and sets the page number to 1.
                out += QStringLiteral("<text:h text:style-name=\"%1\" text:outline-level=\"1\">")
                           .arg(restart ? QLatin1String("Heading_20_1_Start")
                                        : QLatin1String("Heading_20_1")) +
                       content + "</text:h>\n";
                break;
            case Paragraph::SceneHeading:
                out += "<text:h text:style-name=\"Heading_20_2\" text:outline-level=\"2\">" +
                       content + "</text:h>\n";
                break;
            case Paragraph::Title:
                // Of the title page's kinds, this one and the corner go through styleFor(), which
                // can put the First Page master on the opening paragraph.
                out += "<text:p text:style-name=\"" + looks.styleFor(p, "Title", opens) + "\">" +
                       content + "</text:p>\n";
                break;
            case Paragraph::TitleCorner:
                out += "<text:p text:style-name=\"" + looks.styleFor(p, "Title_20_Corner", opens) +
                       "\">" + content + "</text:p>\n";
                break;
            case Paragraph::Author:
                out += "<text:p text:style-name=\"Subtitle\">" + content + "</text:p>\n";
                break;
            case Paragraph::Description:
                out += "<text:p text:style-name=\"Description\">" + content + "</text:p>\n";
                break;
            case Paragraph::SceneBreak:
                out += "<text:p text:style-name=\"Scene_20_Break\">" + content + "</text:p>\n";
                break;
            case Paragraph::Body: {
                const QString style = looks.styleFor(p, QStringLiteral("Text_20_body"));
                const QString para =
                    "<text:p text:style-name=\"" + style + "\">" + content + "</text:p>";
                if (!item) {
                    out += para + "\n";
                    break;
                }
                // A numbered list that goes on after other text counts on.
                QString start;
                // Opened only when needed; later items of the same list find it open and add just
                // their own element. For items 1 and 2, a plain paragraph and item 3, the second
                // list opens with a start value of 3.
                if (list.isEmpty()) {
                    list = listStyle(p);
                    out += "<text:list text:style-name=\"" + list + "\">\n";
                    if (p.numbered && p.number > 1)
                        start = QStringLiteral(" text:start-value=\"%1\"").arg(p.number);
                }
                out += "<text:list-item" + start + ">" + para + "</text:list-item>\n";
                break;
            }
        }
    }
    // A list that runs to the last paragraph is still open here. Each call returns complete
    // elements, so toOdt() can simply join the chapters.
    if (!list.isEmpty()) out += QLatin1String("</text:list>\n");
    return out;
}

// Goes on the root element of content.xml, styles.xml and meta.xml alike. It begins with a space,
// as it follows the element's name directly.
const char* const kOdfNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
    " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
    " office:version=\"1.3\"";

// The name is given twice: as the font face declared in odtStyles(), and as a family in quotes.
// The element must go on ending in "/>", because odtStyles() puts the language in front of that.
QString odtTextProps(const FontChoice& f, bool bold) {
    return QStringLiteral(
               "<style:text-properties style:font-name=\"%1\" fo:font-family=\"'%1'\" "
               "fo:font-size=\"%2pt\"%3/>")
        .arg(markup::family(f.family))
        .arg(f.points)
        .arg(bold ? QStringLiteral(" fo:font-weight=\"bold\"") : QString());
}

// "en-US" as the fo:language and fo:country attributes.
QString odtLanguage(const QString& tag) {
    // A tag of one part, such as "de", gives the language alone and no country attribute.
    const QStringList parts = tag.split(u'-');
    QString out = QStringLiteral(" fo:language=\"%1\"").arg(xml(parts.value(0)));
    if (parts.size() > 1) out += QStringLiteral(" fo:country=\"%1\"").arg(xml(parts[1]));
    return out;
}

// The page: paper, margins, the page number at the foot. The title page
// has a master of its own without one.
QString odtPages(const ExportOptions& o, const Book& book) {
    // Both page layouts have the same paper and margins and differ only in the footer room, so
    // that text keeps its place from the title page to the story.
    const auto layout = [&o](const QString& name, const QString& footer) {
        return QStringLiteral(
                   "<style:page-layout style:name=\"%1\"><style:page-layout-properties "
                   "fo:page-width=\"%2mm\" fo:page-height=\"%3mm\" fo:margin-top=\"%4mm\" "
                   "fo:margin-bottom=\"%4mm\" fo:margin-left=\"%4mm\" fo:margin-right=\"%4mm\" "
                   "style:print-orientation=\"portrait\"/>%5</style:page-layout>\n")
            .arg(name)
            .arg(o.pageWidth)
            .arg(o.pageHeight)
            .arg(o.margin)
            .arg(footer);
    };
    // Lets the footer take space only where a page number is wanted; the title page's layout
    // passes an empty string.
    const QString footerRoom = QStringLiteral(
        "<style:footer-style><style:header-footer-properties fo:min-height=\"0mm\" "
        "fo:margin-top=\"4mm\"/></style:footer-style>");
    // Closes the automatic styles and opens the master styles in one string; the end of this
    // function closes the latter. The layouts must come first, as the masters refer to them by
    // name.
    QString out =
        QStringLiteral("<office:automatic-styles>\n") +
        layout(QStringLiteral("PMain"), o.pageNumbers ? footerRoom : QString()) +
        layout(QStringLiteral("PTitle"), QString()) +
        QStringLiteral(
            "<style:style style:name=\"MPageNumber\" style:family=\"paragraph\" "
            "style:parent-style-name=\"Standard\"><style:paragraph-properties "
            "fo:text-align=\"center\"/></style:style>\n"
            "</office:automatic-styles>\n<office:master-styles>\n"
            "<style:master-page style:name=\"Standard\" style:page-layout-name=\"PMain\">");
    // The running header holds the page number itself, so it takes the footer's place even with
    // pageNumbers set.
    if (o.runningHeader)
        out += "<style:header><text:p text:style-name=\"MHeader\">" + xml(runningHeader(book)) +
               "<text:page-number text:select-page=\"current\"/></text:p></style:header>";
    else if (o.pageNumbers)
        out += QLatin1String(
            "<style:footer><text:p text:style-name=\"MPageNumber\"><text:page-number "
            "text:select-page=\"current\"/></text:p></style:footer>");
    // The name First_20_Page is the one that styleFor() writes for the opening paragraph. This
    // master has neither header nor footer, so the title page shows no number.
    out += QLatin1String(
        "</style:master-page>\n<style:master-page style:name=\"First_20_Page\" "
        "style:display-name=\"First Page\" style:page-layout-name=\"PTitle\" "
        "style:next-style-name=\"Standard\"/>\n</office:master-styles>\n");
    return out;
}

QString odtStyles(const ExportOptions& o, const Book& book) {
    QString faces;
    // The three fonts are often the same, and a face is declared once. Searching for the name with
    // its quotes keeps "Arial" from being found inside "Arial Black".
    for (const FontChoice* f : {&o.normal, &o.heading1, &o.heading2}) {
        const QString name = markup::family(f->family);
        if (!faces.contains("\"" + name + "\""))
            faces +=
                QStringLiteral("<style:font-face style:name=\"%1\" svg:font-family=\"'%1'\"/>\n")
                    .arg(name);
    }
    // All six values go into one call of arg(), which replaces them in a single pass. A percent
    // sign in a value, as in a line height of "150%", is thus not taken for a placeholder.
    const auto para = [](const QString& name, const QString& display, const QString& parent,
                         const QString& extra, const QString& paraProps, const QString& textProps) {
        return QStringLiteral(
                   "<style:style style:name=\"%1\" style:display-name=\"%2\" "
                   "style:family=\"paragraph\" style:parent-style-name=\"%3\"%4>"
                   "<style:paragraph-properties %5/>%6</style:style>\n")
            .arg(name, display, parent, extra, paraProps, textProps);
    };
    // The book's title is set at twice the size of a chapter title: 32 points for the default 16.
    FontChoice title = o.heading1;
    title.points *= 2;
    // Standard carries the body font and the language, and the other styles come down from it, so
    // they state only what differs. The space after body text is 4pt, or none when paragraphs are
    // marked by indents. Line spacing becomes a percentage: 1.5 gives 150%.
    QString styles =
        QStringLiteral("<style:style style:name=\"Standard\" style:family=\"paragraph\">") +
        odtTextProps(o.normal, false)
            .replace(QLatin1String("/>"), odtLanguage(book.language) + "/>") +
        "</style:style>\n" +
        para(
            "Text_20_body", "Text body", "Standard", "",
            QStringLiteral("fo:margin-top=\"0pt\" fo:margin-bottom=\"%1pt\" fo:line-height=\"%2%\"")
                .arg(o.indentParagraphs ? 0 : 4)
                .arg(qRound(o.lineSpacing * 100)),
            "") +
        para("Title_20_Corner", "Title Corner", "Standard", "", "fo:margin-bottom=\"0pt\"", "") +
        para("Heading", "Heading", "Standard", " style:next-style-name=\"Text_20_body\"",
             "fo:margin-top=\"12pt\" fo:margin-bottom=\"6pt\" fo:keep-with-next=\"always\"", "") +
        para("Heading_20_1", "Heading 1", "Heading",
             " style:default-outline-level=\"1\" style:class=\"text\"",
             o.chapterOnNewPage ? "fo:break-before=\"page\"" : "", odtTextProps(o.heading1, true)) +
        para("Heading_20_2", "Heading 2", "Heading",
             " style:default-outline-level=\"2\" style:class=\"text\"", "fo:margin-top=\"10pt\"",
             odtTextProps(o.heading2, true)) +
        para("Title", "Title", "Standard", "",
             "fo:text-align=\"center\" fo:margin-top=\"200pt\" fo:margin-bottom=\"12pt\"",
             odtTextProps(title, true)) +
        para("Subtitle", "Subtitle", "Standard", "", "fo:text-align=\"center\"",
             odtTextProps(o.heading2, false)) +
        para("Description", "Description", "Text_20_body", "", "fo:margin-bottom=\"8pt\"",
             "<style:text-properties fo:font-style=\"italic\"/>") +
        para("Scene_20_Break", "Scene Break", "Text_20_body", "",
             "fo:text-align=\"center\" fo:margin-top=\"8pt\" fo:margin-bottom=\"8pt\"", "");
    // The svg namespace is added here only, since the font faces are the one place that uses it.
    // The automatic and master styles come from odtPages(), after the named styles they build on.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles") +
           kOdfNamespaces +
           " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\">\n"
           "<office:font-face-decls>\n" +
           faces + "</office:font-face-decls>\n<office:styles>\n" + styles + "</office:styles>\n" +
           odtPages(o, book) + "</office:document-styles>\n";
}

QString odtSpanStyles() {
    QString out;
    // Defines T1 to T15, every mix of the four flags, whether the book uses it or not. That lets
    // odtSpans() name a style from the flags alone; 0 needs none.
    for (int flags = 1; flags < 16; ++flags) {
        const QString props = textFlags(flags);
        out += QStringLiteral(
                   "<style:style style:name=\"T%1\" style:family=\"text\">"
                   "<style:text-properties%2/></style:style>\n")
                   .arg(flags)
                   .arg(props);
    }
    // A QString literal: the bullet is a character, not its UTF-8 bytes.
    out += QStringLiteral(
        "<text:list-style style:name=\"LBullet\"><text:list-level-style-bullet text:level=\"1\" "
        "text:bullet-char=\"\u2022\"><style:list-level-properties "
        "text:list-level-position-and-space-mode=\"label-alignment\"><style:list-level-label-"
        "alignment text:label-followed-by=\"listtab\" text:list-tab-stop-position=\"18pt\" "
        "fo:text-indent=\"-18pt\" fo:margin-left=\"18pt\"/></style:list-level-properties>"
        "</text:list-level-style-bullet></text:list-style>\n"
        "<text:list-style style:name=\"LNumber\"><text:list-level-style-number text:level=\"1\" "
        "style:num-format=\"1\" style:num-suffix=\".\"><style:list-level-properties "
        "text:list-level-position-and-space-mode=\"label-alignment\"><style:list-level-label-"
        "alignment text:label-followed-by=\"listtab\" text:list-tab-stop-position=\"18pt\" "
        "fo:text-indent=\"-18pt\" fo:margin-left=\"18pt\"/></style:list-level-properties>"
        "</text:list-level-style-number></text:list-style>\n");
    return out;
}

// ---- DOCX

QString docxRuns(const std::vector<Span>& spans) {
    // Word has no nested spans: each piece of text is a run that repeats its whole formatting.
    QString out;
    for (const Span& s : spans) {
        QString props;
        if (s.bold) props += QLatin1String("<w:b/>");
        if (s.italic) props += QLatin1String("<w:i/>");
        if (s.underline) props += QLatin1String("<w:u w:val=\"single\"/>");
        if (s.strike) props += QLatin1String("<w:strike/>");
        // Shading takes any colour, where w:highlight knows only a few names.
        if (s.highlight.isValid())
            props += QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"%1\"/>")
                         .arg(s.highlight.name().mid(1).toUpper());
        if (s.script != Span::Baseline)
            props += s.script == Span::Super ? QLatin1String("<w:vertAlign w:val=\"superscript\"/>")
                                             : QLatin1String("<w:vertAlign w:val=\"subscript\"/>");
        // The start of a run with its properties, reused for every piece of the span. Tabs and
        // breaks must sit inside a run too, so each gets a complete one with the same look.
        const QString open =
            "<w:r>" + (props.isEmpty() ? QString() : "<w:rPr>" + props + "</w:rPr>");
        // Word drops spaces at the ends of a run's text unless xml:space is "preserve", and words
        // on either side of a change to italics would run together.
        out += runText(s.text, open + "<w:tab/></w:r>", open + "<w:br/></w:r>",
                       open + "<w:t xml:space=\"preserve\">", QStringLiteral("</w:t></w:r>"));
    }
    return out;
}

// `sectionEnd`: the paragraph closes a section with these properties.
// `numId`: the numbering instance of a list item (1 for bullets).
QString docxParagraph(const Paragraph& p, const QString& sectionEnd = {}, bool noBreak = false,
                      int numId = 1) {
    // Style ids by Paragraph::Kind, in the order of that enum and each defined in docxStyles(). A
    // new kind in the middle of the enum would shift all the styles after it.
    static const char* const styles[] = {"Title",       "Author",   "Heading1",   "Heading2",
                                         "Description", "BodyText", "SceneBreak", "TitleCorner"};
    QString props = QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(QLatin1String(styles[p.kind]));
    // An explicit 0 is needed, as leaving the element out would let the Heading1 style's own page
    // break through. It also outranks the author's page break, since the new section has begun a
    // page already.
    if (noBreak)
        props += QLatin1String("<w:pageBreakBefore w:val=\"0\"/>");
    else if (p.pageBreak)
        props += QLatin1String("<w:pageBreakBefore/>");
    // Links the item to an instance from docxNumbering(); the label and the indents come from
    // there.
    if (p.bullet)
        props += QStringLiteral("<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"%1\"/></w:numPr>")
                     .arg(numId);
    if (p.rightToLeft) props += QLatin1String("<w:bidi/>");
    // The other kinds take alignment and indents from their style alone, so their `align` and
    // `indent` have no effect in DOCX.
    if (p.kind == Paragraph::Body || p.kind == Paragraph::TitleCorner) {
        if (!p.bullet && (p.indent != 0 || p.offset != 0)) {
            // From the start side of the line: the right in a right-to-left
            // paragraph.
            const QLatin1String side(p.rightToLeft ? "right" : "left");
            // Word measures in twentieths of a point. With an indent of 0 and an offset of 18, the
            // left is 360 and the first line -360, written as a hanging indent of 360, because
            // Word has separate attributes for the two directions and takes positive numbers.
            const int left = qRound((p.indent + p.offset) * 20);
            const int first = qRound(-p.offset * 20);
            props += first >= 0 ? QStringLiteral("<w:ind w:%1=\"%2\" w:firstLine=\"%3\"/>")
                                      .arg(side)
                                      .arg(left)
                                      .arg(first)
                                : QStringLiteral("<w:ind w:%1=\"%2\" w:hanging=\"%3\"/>")
                                      .arg(side)
                                      .arg(left)
                                      .arg(-first);
        }
        // Word reads left and right of a right-to-left paragraph as its start
        // and end.
        const bool flip = p.rightToLeft;
        // Indexed by Paragraph::Align; "both" is Word's word for justified.
        static const char* const aligns[] = {"left", "center", "right", "both"};
        // For a right-to-left paragraph drawn at the left, the value becomes "right", the end of
        // its line. One drawn at the right becomes Left, the start.
        Paragraph::Align a = p.align;
        if (flip && a == Paragraph::Left)
            a = Paragraph::Right;
        else if (flip && a == Paragraph::Right)
            a = Paragraph::Left;
        // The start side is the default, so nothing is written for it.
        if (a != Paragraph::Left)
            props += QStringLiteral("<w:jc w:val=\"%1\"/>").arg(QLatin1String(aligns[a]));
    }
    // The section's properties go last, where the format's fixed order of paragraph properties has
    // them.
    return "<w:p><w:pPr>" + props + sectionEnd + "</w:pPr>" + docxRuns(p.spans) + "</w:p>\n";
}

// A section's page: paper, margins, and the footer with the page number.
QString docxSection(const ExportOptions& o, bool numbered) {
    // Twentieths of a point, 1440 to the inch: the 210 mm width of A4 gives 11906, a margin of 20
    // mm gives 1134.
    const auto twips = [](double mm) { return qRound(mm * 1440 / 25.4); };
    QString out = QStringLiteral("<w:sectPr>");
    if (numbered && o.runningHeader)
        out += QLatin1String("<w:headerReference w:type=\"default\" r:id=\"rId4\"/>");
    else if (numbered && o.pageNumbers)
        out += QLatin1String("<w:footerReference w:type=\"default\" r:id=\"rId3\"/>");
    // Header and footer stand at half the margin from the paper's edge, in the middle of the empty
    // strip.
    out += QStringLiteral(
               "<w:pgSz w:w=\"%1\" w:h=\"%2\"/><w:pgMar w:top=\"%3\" w:right=\"%3\" "
               "w:bottom=\"%3\" w:left=\"%3\" w:header=\"%4\" w:footer=\"%4\" w:gutter=\"0\"/>")
               .arg(twips(o.pageWidth))
               .arg(twips(o.pageHeight))
               .arg(twips(o.margin))
               .arg(twips(o.margin / 2));
    // Starts the count afresh at the story, so its first page is 1 and the title page is not
    // counted.
    if (numbered) out += QLatin1String("<w:pgNumType w:start=\"1\"/>");
    return out + "</w:sectPr>";
}

// A footer (w:ftr, centred) or header (w:hdr, at the right) with `text`
// and the page number field.
QString docxPageMark(const char* element, const char* align, const QString& text) {
    // A field in Word is a chain of runs: begin, instruction, separate, the last known result,
    // end. The "1" is only that result, shown until Word works out the real number.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<w:%1 xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
               "<w:p><w:pPr><w:jc w:val=\"%2\"/></w:pPr>%3"
               "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
               "<w:r><w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r>"
               "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>1</w:t></w:r>"
               "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p></w:%1>\n")
        .arg(QLatin1String(element), QLatin1String(align),
             text.isEmpty() ? QString()
                            : "<w:r><w:t xml:space=\"preserve\">" + xml(text) + "</w:t></w:r>");
}

// Sizes are in half points, so 12 points are written as 24. The cs and szCs values repeat font and
// size for complex scripts such as Arabic and Hebrew, which Word sets separately. The element must
// end in "</w:rPr>", where docxStyles() puts the language in.
QString docxFont(const FontChoice& f, bool bold) {
    const QString name = markup::family(f.family);
    return QStringLiteral(
               "<w:rPr><w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:cs=\"%1\"/>%2"
               "<w:sz w:val=\"%3\"/><w:szCs w:val=\"%3\"/></w:rPr>")
        .arg(name, bold ? QStringLiteral("<w:b/>") : QString())
        .arg(f.points * 2);
}

QString docxStyles(const ExportOptions& o, const QString& language) {
    // Each style is based on Normal and hands over to BodyText, so that a new paragraph typed
    // after a heading is ordinary text.
    const auto style = [](const QString& id, const QString& name, const QString& ppr,
                          const QString& rpr) {
        return QStringLiteral(
                   "<w:style w:type=\"paragraph\" w:styleId=\"%1\"><w:name w:val=\"%2\"/>"
                   "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"BodyText\"/>"
                   "<w:qFormat/><w:pPr>%3</w:pPr>%4</w:style>\n")
            .arg(id, name, ppr, rpr);
    };
    // Twice the chapter title's size, as in odtStyles().
    FontChoice title = o.heading1;
    title.points *= 2;
    // The body font stands both in the document's defaults, where the language is added, and in
    // Normal. Spacing is in twentieths of a point, so 80 after a body paragraph is the 4pt of the
    // ODT. A line is 240 units: spacing of 1.5 gives 360. The outline levels 0 and 1 are what puts
    // the headings into Word's navigation.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<w:styles "
               "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">\n"
               "<w:docDefaults><w:rPrDefault>%2</w:rPrDefault></w:docDefaults>\n"
               "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
               "<w:name w:val=\"Normal\"/><w:qFormat/>%1</w:style>\n")
               .arg(docxFont(o.normal, false),
                    docxFont(o.normal, false)
                        .replace(QLatin1String("</w:rPr>"),
                                 QStringLiteral("<w:lang w:val=\"%1\" w:bidi=\"%1\"/></w:rPr>")
                                     .arg(xml(language)))) +
           style("BodyText", "Body Text",
                 QStringLiteral("<w:spacing w:after=\"%1\" w:line=\"%2\" w:lineRule=\"auto\"/>")
                     .arg(o.indentParagraphs ? 0 : 80)
                     .arg(qRound(o.lineSpacing * 240)),
                 "") +
           style("TitleCorner", "Title Corner", "<w:spacing w:after=\"0\"/>", "") +
           style("Heading1", "heading 1",
                 QStringLiteral("<w:keepNext/>%1<w:spacing w:before=\"240\" w:after=\"120\"/>"
                                "<w:outlineLvl w:val=\"0\"/>")
                     .arg(o.chapterOnNewPage ? QStringLiteral("<w:pageBreakBefore/>") : QString()),
                 docxFont(o.heading1, true)) +
           style("Heading2", "heading 2",
                 "<w:keepNext/><w:spacing w:before=\"200\" w:after=\"120\"/>"
                 "<w:outlineLvl w:val=\"1\"/>",
                 docxFont(o.heading2, true)) +
           style("Title", "Title",
                 "<w:spacing w:before=\"4000\" w:after=\"240\"/><w:jc w:val=\"center\"/>",
                 docxFont(title, true)) +
           style("Author", "Author", "<w:jc w:val=\"center\"/>", docxFont(o.heading2, false)) +
           style("Description", "Description", "<w:spacing w:after=\"160\"/>",
                 "<w:rPr><w:i/></w:rPr>") +
           style("SceneBreak", "Scene Break",
                 "<w:spacing w:before=\"160\" w:after=\"160\"/><w:jc w:val=\"center\"/>", "") +
           "</w:styles>\n";
}

// Bullets (numId 1) and `numberedLists` numbered lists (numId 2 on), each
// counting from 1.
QByteArray docxNumbering(int numberedLists) {
    // One pattern for bullets and one for numbers, followed by the instances that paragraphs refer
    // to; the format wants all patterns before the first instance. The bullet is given as UTF-8
    // bytes because this is a QByteArray.
    QByteArray out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">\n"
        "<w:abstractNum w:abstractNumId=\"0\"><w:multiLevelType w:val=\"singleLevel\"/>"
        "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"bullet\"/>"
        "<w:lvlText w:val=\"\xe2\x80\xa2\"/><w:lvlJc w:val=\"left\"/>"
        "<w:pPr><w:ind w:left=\"360\" w:hanging=\"360\"/></w:pPr></w:lvl></w:abstractNum>\n"
        "<w:abstractNum w:abstractNumId=\"1\"><w:multiLevelType w:val=\"singleLevel\"/>"
        "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/>"
        "<w:lvlText w:val=\"%1.\"/><w:lvlJc w:val=\"left\"/>"
        "<w:pPr><w:ind w:left=\"360\" w:hanging=\"360\"/></w:pPr></w:lvl></w:abstractNum>\n"
        "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>\n";
    for (int i = 0; i < numberedLists; ++i)
        out += "<w:num w:numId=\"" + QByteArray::number(i + 2) +
               "\"><w:abstractNumId w:val=\"1\"/><w:lvlOverride w:ilvl=\"0\"><w:startOverride "
               "w:val=\"1\"/></w:lvlOverride></w:num>\n";
    return out + "</w:numbering>\n";
}

}  // namespace

std::optional<QByteArray> toOdt(const Book& book, const ExportOptions& options) {
    // One collection for the title page and all the chapters, so a look that returns in a later
    // chapter uses the style it already has.
    OdtLooks looks;
    // The text as UTF-8 a chapter at a time: the book's text is held once,
    // not again in UTF-16.
    QByteArray body = odtParagraphs(book.titlePage, looks, false, true).toUtf8();
    // Only the first chapter restarts the page numbers, and only after a title page; without one
    // the story begins on the Standard master anyway.
    for (const BookChapter& chapter : book.chapters)
        body += odtParagraphs(chapter.paragraphs, looks,
                              !book.titlePage.empty() && &chapter == &book.chapters.front())
                    .toUtf8();
    // The styles come first in the file but are known only after the text.
    QByteArray content =
        (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content") +
         kOdfNamespaces + ">\n<office:automatic-styles>\n" + odtSpanStyles() + looks.xml +
         "<style:style style:name=\"Heading_20_1_Start\" style:family=\"paragraph\" "
         "style:parent-style-name=\"Heading_20_1\" style:master-page-name=\"Standard\">"
         "<style:paragraph-properties style:page-number=\"1\"/></style:style>\n" +
         "</office:automatic-styles>\n<office:body>\n<office:text>\n")
            .toUtf8();
    content += body;
    // Frees the text now that it has been copied, before the archive is made from it.
    body = QByteArray();
    content += "</office:text>\n</office:body>\n</office:document-content>\n";
    QString meta = "<dc:title>" + xml(book.title) + "</dc:title><dc:language>" +
                   xml(book.language) + "</dc:language>";
    // Without an author both elements are left out, so that the file does not name an empty one.
    if (!book.author.isEmpty())
        meta += "<meta:initial-creator>" + xml(book.author) +
                "</meta:initial-creator><dc:creator>" + xml(book.author) + "</dc:creator>";
    meta = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-meta") +
           kOdfNamespaces + ">\n<office:meta>" + meta + "</office:meta>\n</office:document-meta>\n";
    // Taken once, so every entry of the archive has the same time.
    const QDateTime now = QDateTime::currentDateTime();
    formats::ZipWriter zip;
    // ODF wants this entry first and uncompressed, so that a program can tell the type from the
    // file's opening bytes. Nothing may be added before it.
    zip.add(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", true, now);
    // Lists the files of the package; another part added to the archive needs its entry here as
    // well.
    zip.add(
        QStringLiteral("META-INF/manifest.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.3\">\n"
        "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.3\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
        "<manifest:file-entry manifest:full-path=\"content.xml\" "
        "manifest:media-type=\"text/xml\"/>\n"
        "<manifest:file-entry manifest:full-path=\"styles.xml\" "
        "manifest:media-type=\"text/xml\"/>\n"
        "<manifest:file-entry manifest:full-path=\"meta.xml\" manifest:media-type=\"text/xml\"/>\n"
        "</manifest:manifest>\n",
        false, now);
    zip.add(QStringLiteral("content.xml"), content, false, now);
    // Made from the options and the book's title data, without `looks`: the styles found while
    // writing the text are in content.xml.
    zip.add(QStringLiteral("styles.xml"), odtStyles(options, book).toUtf8(), false, now);
    zip.add(QStringLiteral("meta.xml"), meta.toUtf8(), false, now);
    // Nothing when the archive cannot be made; render() turns that into an ExportError.
    return zip.finish();
}

std::optional<QByteArray> toDocx(const Book& book, const ExportOptions& options) {
    // Written as UTF-8 a chapter at a time: the book's text is held once,
    // not again in UTF-16.
    QByteArray document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">\n"
        "<w:body>\n";
    QString part;
    // Moves the gathered paragraphs into the UTF-8 document and empties the buffer for the next
    // chapter.
    const auto flush = [&] {
        document += part.toUtf8();
        part.clear();
    };
    // The title page is a section of its own, without a page number.
    for (size_t i = 0; i < book.titlePage.size(); ++i)
        part +=
            docxParagraph(book.titlePage[i],
                          i + 1 == book.titlePage.size() ? docxSection(options, false) : QString());
    // Word keeps a section's properties in the last paragraph of that section, so the final title
    // page paragraph carries them. A book without a title page gets no such break and is one
    // section.
    flush();
    bool first = true;
    // Counts the numbered lists over the whole book, not by chapter, as docxNumbering() must
    // define one instance for each.
    int numberedLists = 0;
    for (const BookChapter& chapter : book.chapters) {
        for (const Paragraph& p : chapter.paragraphs) {
            // An item numbered 1 starts a new list; one with a higher number stays with the
            // latest, even after other text, so Word counts on. Items 1, 2, 3, 1, 2 get the ids 2,
            // 2, 2, 3, 3. The test for 0 keeps an item that comes before any list has begun from
            // getting id 1, the bullets.
            if (p.numbered && (p.number == 1 || numberedLists == 0)) ++numberedLists;
            // The section break already starts the first chapter's page.
            part += docxParagraph(p, {}, first && !book.titlePage.empty(),
                                  p.numbered ? numberedLists + 1 : 1);
            // Cleared after the first paragraph, the first chapter's heading; the later headings
            // keep their page breaks.
            first = false;
        }
        flush();
    }
    // The properties of the last section stand at the end of the body and not in a paragraph. They
    // cover all the chapters.
    document += (docxSection(options, true) + "\n</w:body>\n</w:document>\n").toUtf8();
    // The author's element is left out when there is none, as in the ODT.
    QString core =
        "<dc:title>" + xml(book.title) + "</dc:title>" +
        (book.author.isEmpty() ? QString() : "<dc:creator>" + xml(book.author) + "</dc:creator>") +
        "<dc:language>" + xml(book.language) + "</dc:language>";
    core = QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/"
               "metadata/core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">") +
           core + "</cp:coreProperties>\n";
    const QDateTime now = QDateTime::currentDateTime();
    formats::ZipWriter zip;
    // Gives the type of each part by its path. A part added to the archive needs its line here, or
    // Word takes it for plain XML.
    zip.add(QStringLiteral("[Content_Types].xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">\n"
            "<Default Extension=\"rels\" "
            "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>\n"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>\n"
            "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>\n"
            "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>\n"
            "<Override PartName=\"/word/footer1.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>\n"
            "<Override PartName=\"/word/header1.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>\n"
            "<Override PartName=\"/word/numbering.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\"/>\n"
            "<Override PartName=\"/docProps/core.xml\" "
            "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>\n"
            "</Types>\n",
            false, now);
    // Where a reader starts: it leads to the main document and to the core properties.
    zip.add(
        QStringLiteral("_rels/.rels"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">\n"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/officeDocument\" Target=\"word/document.xml\"/>\n"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/"
        "relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>\n"
        "</Relationships>\n",
        false, now);
    // Targets are relative to the word folder. docxSection() refers to rId3 and rId4 by name, so
    // these ids cannot be renumbered on their own.
    zip.add(
        QStringLiteral("word/_rels/document.xml.rels"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">\n"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/styles\" Target=\"styles.xml\"/>\n"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/numbering\" Target=\"numbering.xml\"/>\n"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/footer\" Target=\"footer1.xml\"/>\n"
        "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/header\" Target=\"header1.xml\"/>\n"
        "</Relationships>\n",
        false, now);
    zip.add(QStringLiteral("word/document.xml"), document, false, now);
    zip.add(QStringLiteral("word/styles.xml"), docxStyles(options, book.language).toUtf8(), false,
            now);
    // Can only be made once all the chapters are written, since the number of lists is known only
    // then.
    zip.add(QStringLiteral("word/numbering.xml"), docxNumbering(numberedLists), false, now);
    // Footer and header are both put in whatever the options say, because the content types and
    // relationships always list them. Whether one is shown depends on the reference in
    // docxSection().
    zip.add(QStringLiteral("word/footer1.xml"), docxPageMark("ftr", "center", {}).toUtf8(), false,
            now);
    // The same page mark with the running text before the number, set at the right.
    zip.add(QStringLiteral("word/header1.xml"),
            docxPageMark("hdr", "right", runningHeader(book)).toUtf8(), false, now);
    zip.add(QStringLiteral("docProps/core.xml"), core.toUtf8(), false, now);
    return zip.finish();
}

}  // namespace exporter
