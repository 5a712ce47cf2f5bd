// Plain text, HTML and EPUB: the formats written as text and XHTML.

#include <QDateTime>

#include "export/markup.h"
#include "export/writers.h"
#include "formats/zip.h"

namespace exporter {

namespace markup {

// Escapes text for element content and double-quoted attributes; single quotes pass through, so
// never put the result in a single-quoted attribute. `kept` is the index of the first character
// not yet copied: for "a&b" the ampersand at 1 makes `replace` copy "a", add the entity and set
// `kept` to 2, and the last line copies "b".
QString xml(QStringView text) {
    QString out;
    // An eighth more than the input leaves room for entities, so ordinary prose rarely makes the
    // string grow.
    out.reserve(text.size() + text.size() / 8);
    // Runs of characters that stand as they are go in whole.
    qsizetype kept = 0;
    const auto replace = [&](qsizetype i, QLatin1String with) {
        out += text.sliced(kept, i - kept);
        out += with;
        kept = i + 1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // The quick way for nearly all text: from the space up to the surrogates, apart from the
        // four markup characters. Whatever is left, including U+E000 and above, goes on to the
        // checks below.
        if (u >= 0x20 && u < 0xD800 && u != u'&' && u != u'<' && u != u'>' && u != u'"') continue;
        // A proper pair is one character beyond U+FFFF and stays in the run, so both halves are
        // stepped over. Only a half without its partner gets to the switch.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        switch (u) {
            case u'&':
                replace(i, QLatin1String("&amp;"));
                break;
            case u'<':
                replace(i, QLatin1String("&lt;"));
                break;
            case u'>':
                replace(i, QLatin1String("&gt;"));
                break;
            case u'"':
                replace(i, QLatin1String("&quot;"));
                break;
            // The only control characters below the space that XML 1.0 allows; without a `replace`
            // they stay part of the run.
            case u'\t':
            case u'\n':
            case u'\r':
                break;
            default:
                // XML 1.0 forbids these even as entities, and a strict parser refuses the whole
                // page over one of them. Replacing with nothing drops the character and still
                // moves `kept` past it.
                if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || u < 0x20)
                    replace(i, QLatin1String());
        }
    }
    // The tail after the last replacement, or the whole text when there was none.
    out += text.sliced(kept);
    return out;
}

// The name goes between quotes in the style sheet, so only characters that cannot end the string
// or the rule are kept: a quote, backslash, semicolon or angle bracket is dropped. Characters
// beyond U+FFFF go too, since the loop sees their halves singly and a half is not a letter.
QString family(const QString& name) {
    QString out;
    for (const QChar c : name)
        if (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' || c == u'.') out += c;
    // Dropped characters can leave double spaces or nothing at all; the fallback keeps the family
    // from being an empty string.
    out = out.simplified();
    return out.isEmpty() ? QStringLiteral("serif") : out;
}

// A title of nothing but white space counts as missing: with number 3 it becomes "Chapter 3".
// Numbers are counted from 1 by the caller.
QString shownTitle(const BookChapter& chapter, int number) {
    const QString t = chapter.title.simplified();
    return t.isEmpty() ? QStringLiteral("Chapter %1").arg(number) : t;
}

}  // namespace markup

namespace {

using markup::xml;

// ---- Plain text

QString plainLine(const Paragraph& p) {
    QString text = p.text();
    // Breaks inside a paragraph are held as Unicode separators, which many plain-text programs do
    // not show as new lines.
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    // Tested before the bullet, so a paragraph with both flags gets its number and not the
    // asterisk.
    if (p.numbered) return QStringLiteral("%1. ").arg(p.number) + text;
    return p.bullet ? QStringLiteral("* ") + text : text;
}

// ---- HTML and XHTML

// Sizes relative to the body text, which is the reader's own size: an
// e-reader's font setting keeps working.
QString css(const ExportOptions& o) {
    // Three significant digits: 14 points over a body of 12 gives "1.17em". The lower bound of 1
    // keeps a body size of zero from dividing by zero.
    const auto em = [&o](double points) {
        return QString::number(points / std::max(1, o.normal.points), 'g', 3) + "em";
    };
    const auto font = [&em](const FontChoice& f) {
        return QStringLiteral("font-family: \"%1\"; font-size: %2;")
            .arg(markup::family(f.family), em(f.points));
    };
    // The body rule names a family but no size, which leaves the reader's size as the base of
    // every em. In p.title the heading font already sets a size and the later font-size overrides
    // it: with heading 18 and body 12, 1.5em gives way to 3em. Paragraphs have a gap of 0.4em
    // unless they are set to be indented.
    return QStringLiteral(
               "body { font-family: \"%1\"; }\n"
               "h1 { %2 font-weight: bold; }\n"
               "h2 { %3 font-weight: bold; }\n"
               "p { margin: 0 0 %5 0;%6 }\n"
               "p.title { %2 font-size: %4; font-weight: bold; text-align: center; "
               "margin-top: 30%; }\n"
               "p.author { %3 text-align: center; }\n"
               "p.description { font-style: italic; }\n"
               "p.break { text-align: center; margin: 1em 0; }\n"
               "ul, ol { margin: 0 0 0.4em 0; }\n")
        .arg(markup::family(o.normal.family), font(o.heading1), font(o.heading2),
             em(o.heading1.points * 2),
             o.indentParagraphs ? QStringLiteral("0") : QStringLiteral("0.4em"),
             o.lineSpacing != 1
                 ? QStringLiteral(" line-height: %1;").arg(QString::number(o.lineSpacing, 'g', 3))
                 : QString());
}

QString spansHtml(const std::vector<Span>& spans) {
    QString out;
    for (const Span& s : spans) {
        // Escape first: everything added from here on is markup and must not be escaped itself.
        // The line separator passes through `xml` unchanged, so it can still be found on the next
        // line.
        QString t = xml(s.text);
        t.replace(QChar::LineSeparator, QLatin1String("<br/>"));
        // Each step wraps the result of the one before, so the tags always nest properly: for bold
        // italic text the strong element sits inside the em element.
        if (s.bold) t = QLatin1String("<strong>") + t + QLatin1String("</strong>");
        if (s.italic) t = QLatin1String("<em>") + t + QLatin1String("</em>");
        if (s.underline) t = QLatin1String("<u>") + t + QLatin1String("</u>");
        if (s.strike) t = QLatin1String("<s>") + t + QLatin1String("</s>");
        if (s.script == Span::Super) t = QLatin1String("<sup>") + t + QLatin1String("</sup>");
        if (s.script == Span::Sub) t = QLatin1String("<sub>") + t + QLatin1String("</sub>");
        // The colour is filled in before the text is joined on, so a "%1" typed in the text is
        // left alone.
        if (s.highlight.isValid())
            t = QStringLiteral("<mark style=\"background-color: %1\">").arg(s.highlight.name()) +
                t + QLatin1String("</mark>");
        out += t;
    }
    return out;
}

// The paragraph's attributes: direction, and its side and indents as drawn.
QString styleOf(const Paragraph& p) {
    QStringList style;
    switch (p.align) {
        case Paragraph::Center:
            style << QStringLiteral("text-align: center");
            break;
        case Paragraph::Right:
            style << QStringLiteral("text-align: right");
            break;
        case Paragraph::Justify:
            style << QStringLiteral("text-align: justify");
            break;
        // Left is the default side for left-to-right text only; under dir="rtl" an unstated
        // alignment would fall to the right.
        case Paragraph::Left:
            if (p.rightToLeft) style << QStringLiteral("text-align: left");
            break;
    }
    // The first line starts at `indent` and the others at `indent` + `offset`. With indent 18 and
    // offset 36 the margin is 54pt and the text-indent -36pt, which puts the first line back at
    // 18pt. List items are left out, as the list element places them.
    if (!p.bullet && (p.indent != 0 || p.offset != 0)) {
        // text-indent is from the start side; the margin is named by its side.
        style << QStringLiteral("margin-%1: %2pt")
                     .arg(p.rightToLeft ? QLatin1String("right") : QLatin1String("left"))
                     .arg(p.indent + p.offset);
        style << QStringLiteral("text-indent: %1pt").arg(-p.offset);
    }
    // Both spellings, since older e-readers know only the first.
    if (p.pageBreak) style << QStringLiteral("page-break-before: always; break-before: page");
    const QString dir = p.rightToLeft ? QStringLiteral(" dir=\"rtl\"") : QString();
    // What is returned is either empty or starts with a space, so callers join it straight onto
    // the tag name.
    return style.isEmpty() ? dir : dir + QStringLiteral(" style=\"%1\"").arg(style.join(u"; "));
}

// The paragraphs as (X)HTML body content; bulleted runs become lists, and
// numbered ones numbered lists.
QString bodyHtml(const std::vector<Paragraph>& paragraphs) {
    QString out;
    // It only points at the string literals chosen below and owns nothing. Empty means that no
    // list is open.
    QLatin1String list;  // "ul" or "ol" while one is open
    for (const Paragraph& p : paragraphs) {
        const bool item = p.kind == Paragraph::Body && p.bullet;
        const QLatin1String tag(item ? (p.numbered ? "ol" : "ul") : "");
        // Closes the list when the next paragraph is of another sort, the empty tag of ordinary
        // paragraphs included. A number 1 also starts afresh, so items numbered 1, 2, 1 give two
        // lists and not one counted to 3.
        if (!list.isEmpty() && (tag != list || (p.numbered && p.number == 1))) {
            out += "</" + list + ">\n";
            list = QLatin1String();
        }
        const QString content = spansHtml(p.spans);
        switch (p.kind) {
            case Paragraph::Title:
                out += "<p class=\"title\">" + content + "</p>\n";
                break;
            case Paragraph::Author:
                out += "<p class=\"author\">" + content + "</p>\n";
                break;
            case Paragraph::TitleCorner:
                out += "<p class=\"corner\"" + styleOf(p) + ">" + content + "</p>\n";
                break;
            case Paragraph::ChapterHeading:
                out += "<h1>" + content + "</h1>\n";
                break;
            case Paragraph::SceneHeading:
                out += "<h2>" + content + "</h2>\n";
                break;
            case Paragraph::Description:
                out += "<p class=\"description\">" + content + "</p>\n";
                break;
            case Paragraph::SceneBreak:
                out += "<p class=\"break\">" + content + "</p>\n";
                break;
            case Paragraph::Body:
                if (item) {
                    // Only a list's first number is written, and the reader counts on from it. A
                    // list taken up again at 3 after an ordinary paragraph opens with start="3".
                    if (list.isEmpty()) {
                        list = tag;
                        out += p.numbered && p.number > 1
                                   ? QStringLiteral("<ol start=\"%1\">\n").arg(p.number)
                                   : "<" + list + ">\n";
                    }
                    out += "<li" + styleOf(p) + ">" + content + "</li>\n";
                } else {
                    // An empty paragraph would collapse to no height, so a line break holds the
                    // blank line open.
                    out += "<p" + styleOf(p) + ">" + (content.isEmpty() ? "<br/>" : content) +
                           "</p>\n";
                }
                break;
        }
    }
    // A list that ends the paragraphs has nothing after it to close it. Each call thus gives
    // balanced markup, and no list runs on from one chapter into the next.
    if (!list.isEmpty()) out += "</" + list + ">\n";
    return out;
}

// Never empty, as both HTML and the EPUB package need a title with text in it.
QString bookTitle(const Book& book) {
    const QString t = book.title.simplified();
    return t.isEmpty() ? QStringLiteral("Untitled") : t;
}

// Title and language are escaped here; `body` and `type` go in as they are, so `body` must be
// finished XHTML. The style sheet link is relative, so the page has to lie in the same folder as
// style.css.
QString xhtmlPage(const QString& title, const QString& body, const QString& type,
                  const QString& language) {
    // One `arg` call with all the values fills the places in a single pass. Chained calls would
    // also replace a "%2" that happens to stand in the book's text.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\" "
               "xmlns:epub=\"http://www.idpf.org/2007/ops\" xml:lang=\"%4\" lang=\"%4\">\n"
               "<head>\n<meta charset=\"utf-8\"/>\n<title>%1</title>\n"
               "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"/>\n</head>\n"
               "<body>\n<section epub:type=\"%2\">\n%3</section>\n</body>\n</html>\n")
        .arg(xml(title), type, body, xml(language));
}

}  // namespace

// The files written as text are made in UTF-8 a chapter at a time, so the
// book's text is held once more, not twice more in UTF-16.

QByteArray toText(const Book& book) {
    QByteArray out;
    QString part;
    for (const Paragraph& p : book.titlePage) part += plainLine(p) + u'\n';
    for (const BookChapter& chapter : book.chapters) {
        // Two blank lines part a chapter from what precedes it. The title page may still be
        // waiting in `part`, so both are checked; a file that begins with its first chapter gets
        // no blank lines at the top.
        if (!out.isEmpty() || !part.isEmpty()) part += QLatin1String("\n\n");
        for (const Paragraph& p : chapter.paragraphs) {
            // A page break as the form feed printers and pagers know.
            if (p.pageBreak) part += QLatin1String("\f\n");
            part += plainLine(p) + u'\n';
            if (p.kind == Paragraph::ChapterHeading || p.kind == Paragraph::SceneBreak ||
                p.kind == Paragraph::SceneHeading)
                part += u'\n';
        }
        // The first round takes the title page along with chapter one.
        out += part.toUtf8();
        part.clear();
    }
    // Has something to add only when the book has no chapters and the title page was never
    // converted in the loop.
    out += part.toUtf8();
    return out;
}

// One page that stands alone: the style sheet is written into the head, and the title page comes
// before the chapter sections. The pieces are joined with + and not `arg`, so percent signs in the
// text need no care.
QByteArray toHtml(const Book& book, const ExportOptions& options) {
    QString meta;
    if (!book.author.isEmpty())
        meta = "<meta name=\"author\" content=\"" + xml(book.author) + "\"/>\n";
    QByteArray out =
        QString(QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + xml(book.language) +
                "\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>" + xml(bookTitle(book)) +
                "</title>\n" + meta + "<style>\n" + css(options) + "</style>\n</head>\n<body>\n" +
                bodyHtml(book.titlePage))
            .toUtf8();
    for (const BookChapter& chapter : book.chapters)
        out += QString("<section>\n" + bodyHtml(chapter.paragraphs) + "</section>\n").toUtf8();
    out += "</body>\n</html>\n";
    return out;
}

std::optional<QByteArray> toEpub(const Book& book, const ExportOptions& options) {
    formats::ZipWriter zip;
    // One time for all the entries and for the modified date in the package; it must be UTC
    // because that date is written with a Z.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // EPUB requires this entry to be the first in the archive and uncompressed, so nothing may be
    // added before it.
    zip.add(QStringLiteral("mimetype"), "application/epub+zip", true, now);
    // Readers start here to find the package, so full-path must match the name content.opf is
    // added under at the end.
    zip.add(
        QStringLiteral("META-INF/container.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
        "<rootfiles>\n<rootfile full-path=\"OEBPS/content.opf\" "
        "media-type=\"application/oebps-package+xml\"/>\n</rootfiles>\n</container>\n",
        false, now);
    zip.add(QStringLiteral("OEBPS/style.css"), css(options).toUtf8(), false, now);

    // The manifest has to name each file of the publication, so whatever is added under OEBPS,
    // apart from content.opf itself, needs an item here. The contents page is listed now though it
    // is written after the chapters.
    QString manifest = QStringLiteral(
        "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" "
        "properties=\"nav\"/>\n<item id=\"css\" href=\"style.css\" media-type=\"text/css\"/>\n");
    // The order of the spine is the reading order, so cover, title page and chapters must be
    // appended in that order.
    QString spine;
    QString toc;
    QString landmarks;
    const QString title = bookTitle(book);
    QString coverMeta;
    if (!book.coverImage.isEmpty()) {
        // Told by its first bytes, not by a name; anything that is not PNG is labelled JPEG. The
        // hex escape ends before the P, which is no hex digit.
        const bool png = book.coverImage.startsWith("\x89PNG");
        const QString image = png ? QStringLiteral("cover.png") : QStringLiteral("cover.jpg");
        zip.add("OEBPS/" + image, book.coverImage, false, now);
        zip.add(
            QStringLiteral("OEBPS/cover.xhtml"),
            xhtmlPage(title,
                      QStringLiteral("<div class=\"cover\"><img src=\"%1\" alt=\"%2\"/></div>\n")
                          .arg(image, xml(title)),
                      QStringLiteral("cover"), book.language)
                .toUtf8(),
            false, now);
        // Two items: the picture, marked as the cover image, and the page that shows it. The id
        // "cover-image" is what the older cover entry refers to, and "cover" is what the spine
        // does.
        manifest +=
            QStringLiteral(
                "<item id=\"cover-image\" href=\"%1\" media-type=\"%2\" "
                "properties=\"cover-image\"/>\n"
                "<item id=\"cover\" href=\"cover.xhtml\" "
                "media-type=\"application/xhtml+xml\"/>\n")
                .arg(image, png ? QStringLiteral("image/png") : QStringLiteral("image/jpeg"));
        spine += QStringLiteral("<itemref idref=\"cover\"/>\n");
        landmarks +=
            QStringLiteral("<li><a epub:type=\"cover\" href=\"cover.xhtml\">Cover</a></li>\n");
        // Readers of the older format find the cover by this.
        coverMeta = QStringLiteral("<meta name=\"cover\" content=\"cover-image\"/>\n");
    }
    if (!book.titlePage.empty()) {
        zip.add(
            QStringLiteral("OEBPS/title.xhtml"),
            xhtmlPage(title, bodyHtml(book.titlePage), QStringLiteral("titlepage"), book.language)
                .toUtf8(),
            false, now);
        manifest += QStringLiteral(
            "<item id=\"title\" href=\"title.xhtml\" media-type=\"application/xhtml+xml\"/>\n");
        spine += QStringLiteral("<itemref idref=\"title\"/>\n");
        landmarks += QStringLiteral(
            "<li><a epub:type=\"titlepage\" href=\"title.xhtml\">Title page</a></li>\n");
    }
    // Relies on the loop below numbering its files from 1; without chapters the link would lead
    // nowhere.
    if (!book.chapters.empty())
        landmarks += QStringLiteral(
            "<li><a epub:type=\"bodymatter\" href=\"chapter1.xhtml\">Start of text</a></li>\n");
    int number = 0;
    for (const BookChapter& chapter : book.chapters) {
        // Raised before use, so the first chapter is chapter1.xhtml with id c1, and an untitled
        // one is shown as "Chapter 1".
        ++number;
        const QString file = QStringLiteral("chapter%1.xhtml").arg(number);
        // The same wording serves as the page's title and its line in the contents. It is still
        // unescaped: `xhtmlPage` escapes it for the one, the `toc` line for the other.
        const QString shown = markup::shownTitle(chapter, number);
        zip.add(
            "OEBPS/" + file,
            xhtmlPage(shown, bodyHtml(chapter.paragraphs), QStringLiteral("chapter"), book.language)
                .toUtf8(),
            false, now);
        manifest += QStringLiteral(
                        "<item id=\"c%1\" href=\"%2\" "
                        "media-type=\"application/xhtml+xml\"/>\n")
                        .arg(number)
                        .arg(file);
        spine += QStringLiteral("<itemref idref=\"c%1\"/>\n").arg(number);
        toc += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(file, xml(shown));
    }
    // Can be built only now that the loop has filled `toc`. The landmarks are for the reading
    // program, hence hidden on the page.
    const QString nav = QStringLiteral(
                            "<nav epub:type=\"toc\" id=\"toc\">\n<h1>Contents</h1>\n"
                            "<ol>\n%1</ol>\n</nav>\n"
                            "<nav epub:type=\"landmarks\" id=\"landmarks\" hidden=\"hidden\">\n"
                            "<h1>Landmarks</h1>\n<ol>\n%2</ol>\n</nav>\n")
                            .arg(toc, landmarks);
    zip.add(QStringLiteral("OEBPS/nav.xhtml"),
            xhtmlPage(title, nav, QStringLiteral("frontmatter"), book.language).toUtf8(), false,
            now);

    // Stays empty for a blank author, which leaves the whole element out of the metadata.
    QString creator;
    if (!book.author.simplified().isEmpty())
        creator = "<dc:creator>" + xml(book.author.simplified()) + "</dc:creator>\n";
    // The package's unique-identifier names the id of the dc:identifier element, so the two must
    // change together. All eight values go in with one pass, %7 in two places, so percent signs in
    // a title or in the manifest do no harm.
    const QString opf = QStringLiteral(
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
                            "unique-identifier=\"bookid\" xml:lang=\"%7\">\n"
                            "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                            "<dc:identifier id=\"bookid\">%1</dc:identifier>\n"
                            "<dc:title>%2</dc:title>\n%3<dc:language>%7</dc:language>\n"
                            "<meta property=\"dcterms:modified\">%4</meta>\n%8</metadata>\n"
                            "<manifest>\n%5</manifest>\n<spine>\n%6</spine>\n</package>\n")
                            .arg(xml(book.identifier), xml(title), creator,
                                 now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")), manifest,
                                 spine, xml(book.language), coverMeta);
    // Added last, as the manifest and spine are complete only after the chapters.
    zip.add(QStringLiteral("OEBPS/content.opf"), opf.toUtf8(), false, now);
    return zip.finish();
}

}  // namespace exporter
