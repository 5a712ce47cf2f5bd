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

int flagsOf(const Span& s) {
    return (s.bold ? 1 : 0) | (s.italic ? 2 : 0) | (s.underline ? 4 : 0) | (s.strike ? 8 : 0);
}

// Text with tabs and line breaks as the format's own elements.
template <class Tab, class Break>
QString runText(const QString& text, Tab tab, Break lineBreak, const QString& open,
                const QString& close) {
    QString out;
    qsizetype from = 0;
    const auto flush = [&](qsizetype to) {
        if (to > from) out += open + xml(QStringView(text).sliced(from, to - from)) + close;
        from = to + 1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\t') {
            flush(i);
            out += tab;
        } else if (c == QChar::LineSeparator || c == u'\n') {
            flush(i);
            out += lineBreak;
        }
    }
    flush(text.size());
    return out;
}

// ---- ODT

// Automatic paragraph styles for the looks body paragraphs need.
struct OdtLooks {
    std::map<std::tuple<int, double, double, bool>, QString> names;
    QString xml;

    QString styleFor(const Paragraph& p, const QString& parent) {
        if (p.align == Paragraph::Left && p.indent == 0 && p.offset == 0 && !p.bullet)
            return parent;
        const auto key = std::make_tuple(int(p.align), p.indent, p.offset, p.bullet);
        auto it = names.find(key);
        if (it != names.end()) return it->second;
        const QString name = QStringLiteral("P%1").arg(names.size() + 1);
        static const char* const aligns[] = {"start", "center", "end", "justify"};
        QString props = QStringLiteral("fo:text-align=\"%1\"").arg(QLatin1String(aligns[p.align]));
        if (!p.bullet)
            props += QStringLiteral(" fo:margin-left=\"%1pt\" fo:text-indent=\"%2pt\"")
                         .arg(p.indent + p.offset)
                         .arg(-p.offset);
        xml += QStringLiteral(
                   "<style:style style:name=\"%1\" style:family=\"paragraph\" "
                   "style:parent-style-name=\"%2\"%3><style:paragraph-properties %4/>"
                   "</style:style>\n")
                   .arg(name, parent,
                        p.bullet ? QStringLiteral(" style:list-style-name=\"LBullet\"") : QString(),
                        props);
        names.emplace(key, name);
        return name;
    }
};

QString odtSpans(const std::vector<Span>& spans) {
    QString out;
    for (const Span& s : spans) {
        const QString text = runText(s.text, QStringLiteral("<text:tab/>"),
                                     QStringLiteral("<text:line-break/>"), QString(), QString());
        const int flags = flagsOf(s);
        out += flags ? QStringLiteral("<text:span text:style-name=\"T%1\">%2</text:span>")
                           .arg(flags)
                           .arg(text)
                     : text;
    }
    return out;
}

QString odtParagraphs(const std::vector<Paragraph>& paragraphs, OdtLooks& looks) {
    QString out;
    bool inList = false;
    for (const Paragraph& p : paragraphs) {
        if (inList && !p.bullet) {
            out += QLatin1String("</text:list>\n");
            inList = false;
        }
        const QString content = odtSpans(p.spans);
        switch (p.kind) {
            case Paragraph::ChapterHeading:
                out += "<text:h text:style-name=\"Heading_20_1\" text:outline-level=\"1\">" +
                       content + "</text:h>\n";
                break;
            case Paragraph::SceneHeading:
                out += "<text:h text:style-name=\"Heading_20_2\" text:outline-level=\"2\">" +
                       content + "</text:h>\n";
                break;
            case Paragraph::Title:
                out += "<text:p text:style-name=\"Title\">" + content + "</text:p>\n";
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
                if (p.bullet && !inList) {
                    out += QLatin1String("<text:list text:style-name=\"LBullet\">\n");
                    inList = true;
                }
                const QString para =
                    "<text:p text:style-name=\"" + style + "\">" + content + "</text:p>";
                out += p.bullet ? "<text:list-item>" + para + "</text:list-item>\n" : para + "\n";
                break;
            }
        }
    }
    if (inList) out += QLatin1String("</text:list>\n");
    return out;
}

const char* const kOdfNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
    " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
    " office:version=\"1.3\"";

QString odtTextProps(const FontChoice& f, bool bold) {
    return QStringLiteral(
               "<style:text-properties style:font-name=\"%1\" fo:font-family=\"'%1'\" "
               "fo:font-size=\"%2pt\"%3/>")
        .arg(markup::family(f.family))
        .arg(f.points)
        .arg(bold ? QStringLiteral(" fo:font-weight=\"bold\"") : QString());
}

QString odtStyles(const ExportOptions& o) {
    QString faces;
    for (const FontChoice* f : {&o.normal, &o.heading1, &o.heading2}) {
        const QString name = markup::family(f->family);
        if (!faces.contains("\"" + name + "\""))
            faces +=
                QStringLiteral("<style:font-face style:name=\"%1\" svg:font-family=\"'%1'\"/>\n")
                    .arg(name);
    }
    const auto para = [](const QString& name, const QString& display, const QString& parent,
                         const QString& extra, const QString& paraProps, const QString& textProps) {
        return QStringLiteral(
                   "<style:style style:name=\"%1\" style:display-name=\"%2\" "
                   "style:family=\"paragraph\" style:parent-style-name=\"%3\"%4>"
                   "<style:paragraph-properties %5/>%6</style:style>\n")
            .arg(name, display, parent, extra, paraProps, textProps);
    };
    FontChoice title = o.heading1;
    title.points *= 2;
    QString styles =
        QStringLiteral("<style:style style:name=\"Standard\" style:family=\"paragraph\">") +
        odtTextProps(o.normal, false) + "</style:style>\n" +
        para("Text_20_body", "Text body", "Standard", "",
             "fo:margin-top=\"0pt\" fo:margin-bottom=\"4pt\"", "") +
        para("Heading", "Heading", "Standard", " style:next-style-name=\"Text_20_body\"",
             "fo:margin-top=\"12pt\" fo:margin-bottom=\"6pt\" fo:keep-with-next=\"always\"", "") +
        para("Heading_20_1", "Heading 1", "Heading",
             " style:default-outline-level=\"1\" style:class=\"text\"", "fo:break-before=\"page\"",
             odtTextProps(o.heading1, true)) +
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
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles") +
           kOdfNamespaces +
           " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\">\n"
           "<office:font-face-decls>\n" +
           faces + "</office:font-face-decls>\n<office:styles>\n" + styles +
           "</office:styles>\n</office:document-styles>\n";
}

QString odtSpanStyles() {
    QString out;
    for (int flags = 1; flags < 16; ++flags) {
        QString props;
        if (flags & 1) props += QLatin1String(" fo:font-weight=\"bold\"");
        if (flags & 2) props += QLatin1String(" fo:font-style=\"italic\"");
        if (flags & 4)
            props += QLatin1String(
                " style:text-underline-style=\"solid\" style:text-underline-width=\"auto\" "
                "style:text-underline-color=\"font-color\"");
        if (flags & 8) props += QLatin1String(" style:text-line-through-style=\"solid\"");
        out += QStringLiteral(
                   "<style:style style:name=\"T%1\" style:family=\"text\">"
                   "<style:text-properties%2/></style:style>\n")
                   .arg(flags)
                   .arg(props);
    }
    out += QLatin1String(
        "<text:list-style style:name=\"LBullet\"><text:list-level-style-bullet text:level=\"1\" "
        "text:bullet-char=\"\u2022\"><style:list-level-properties "
        "text:list-level-position-and-space-mode=\"label-alignment\"><style:list-level-label-"
        "alignment text:label-followed-by=\"listtab\" text:list-tab-stop-position=\"18pt\" "
        "fo:text-indent=\"-18pt\" fo:margin-left=\"18pt\"/></style:list-level-properties>"
        "</text:list-level-style-bullet></text:list-style>\n");
    return out;
}

// ---- DOCX

QString docxRuns(const std::vector<Span>& spans) {
    QString out;
    for (const Span& s : spans) {
        QString props;
        if (s.bold) props += QLatin1String("<w:b/>");
        if (s.italic) props += QLatin1String("<w:i/>");
        if (s.underline) props += QLatin1String("<w:u w:val=\"single\"/>");
        if (s.strike) props += QLatin1String("<w:strike/>");
        const QString open =
            "<w:r>" + (props.isEmpty() ? QString() : "<w:rPr>" + props + "</w:rPr>");
        out += runText(s.text, open + "<w:tab/></w:r>", open + "<w:br/></w:r>",
                       open + "<w:t xml:space=\"preserve\">", QStringLiteral("</w:t></w:r>"));
    }
    return out;
}

QString docxParagraph(const Paragraph& p) {
    static const char* const styles[] = {"Title",       "Author",   "Heading1",  "Heading2",
                                         "Description", "BodyText", "SceneBreak"};
    static const char* const aligns[] = {"left", "center", "right", "both"};
    QString props = QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(QLatin1String(styles[p.kind]));
    if (p.bullet)
        props += QLatin1String("<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>");
    if (p.kind == Paragraph::Body) {
        if (!p.bullet && (p.indent != 0 || p.offset != 0)) {
            const int left = qRound((p.indent + p.offset) * 20);
            const int first = qRound(-p.offset * 20);
            props += first >= 0 ? QStringLiteral("<w:ind w:left=\"%1\" w:firstLine=\"%2\"/>")
                                      .arg(left)
                                      .arg(first)
                                : QStringLiteral("<w:ind w:left=\"%1\" w:hanging=\"%2\"/>")
                                      .arg(left)
                                      .arg(-first);
        }
        if (p.align != Paragraph::Left)
            props += QStringLiteral("<w:jc w:val=\"%1\"/>").arg(QLatin1String(aligns[p.align]));
    }
    return "<w:p><w:pPr>" + props + "</w:pPr>" + docxRuns(p.spans) + "</w:p>\n";
}

QString docxFont(const FontChoice& f, bool bold) {
    const QString name = markup::family(f.family);
    return QStringLiteral(
               "<w:rPr><w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:cs=\"%1\"/>%2"
               "<w:sz w:val=\"%3\"/><w:szCs w:val=\"%3\"/></w:rPr>")
        .arg(name, bold ? QStringLiteral("<w:b/>") : QString())
        .arg(f.points * 2);
}

QString docxStyles(const ExportOptions& o) {
    const auto style = [](const QString& id, const QString& name, const QString& ppr,
                          const QString& rpr) {
        return QStringLiteral(
                   "<w:style w:type=\"paragraph\" w:styleId=\"%1\"><w:name w:val=\"%2\"/>"
                   "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"BodyText\"/>"
                   "<w:qFormat/><w:pPr>%3</w:pPr>%4</w:style>\n")
            .arg(id, name, ppr, rpr);
    };
    FontChoice title = o.heading1;
    title.points *= 2;
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<w:styles "
               "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">\n"
               "<w:docDefaults><w:rPrDefault>%1</w:rPrDefault></w:docDefaults>\n"
               "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
               "<w:name w:val=\"Normal\"/><w:qFormat/>%1</w:style>\n")
               .arg(docxFont(o.normal, false)) +
           style("BodyText", "Body Text", "<w:spacing w:after=\"80\"/>", "") +
           style("Heading1", "heading 1",
                 "<w:keepNext/><w:pageBreakBefore/><w:spacing w:before=\"240\" w:after=\"120\"/>"
                 "<w:outlineLvl w:val=\"0\"/>",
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

const char* const kDocxNumbering =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">\n"
    "<w:abstractNum w:abstractNumId=\"0\"><w:multiLevelType w:val=\"singleLevel\"/>"
    "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"bullet\"/>"
    "<w:lvlText w:val=\"\xe2\x80\xa2\"/><w:lvlJc w:val=\"left\"/>"
    "<w:pPr><w:ind w:left=\"360\" w:hanging=\"360\"/></w:pPr></w:lvl></w:abstractNum>\n"
    "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>\n</w:numbering>\n";

}  // namespace

std::optional<QByteArray> toOdt(const Book& book, const ExportOptions& options) {
    OdtLooks looks;
    // The text as UTF-8 a chapter at a time: the book's text is held once,
    // not again in UTF-16.
    QByteArray body = odtParagraphs(book.titlePage, looks).toUtf8();
    for (const BookChapter& chapter : book.chapters)
        body += odtParagraphs(chapter.paragraphs, looks).toUtf8();
    // The styles come first in the file but are known only after the text.
    QByteArray content =
        (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content") +
         kOdfNamespaces + ">\n<office:automatic-styles>\n" + odtSpanStyles() + looks.xml +
         "</office:automatic-styles>\n<office:body>\n<office:text>\n")
            .toUtf8();
    content += body;
    body = QByteArray();
    content += "</office:text>\n</office:body>\n</office:document-content>\n";
    QString meta = "<dc:title>" + xml(book.title) + "</dc:title>";
    if (!book.author.isEmpty())
        meta += "<meta:initial-creator>" + xml(book.author) +
                "</meta:initial-creator><dc:creator>" + xml(book.author) + "</dc:creator>";
    meta = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-meta") +
           kOdfNamespaces + ">\n<office:meta>" + meta + "</office:meta>\n</office:document-meta>\n";
    const QDateTime now = QDateTime::currentDateTime();
    formats::ZipWriter zip;
    zip.add(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", true, now);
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
    zip.add(QStringLiteral("styles.xml"), odtStyles(options).toUtf8(), false, now);
    zip.add(QStringLiteral("meta.xml"), meta.toUtf8(), false, now);
    return zip.finish();
}

std::optional<QByteArray> toDocx(const Book& book, const ExportOptions& options) {
    // Written as UTF-8 a chapter at a time: the book's text is held once,
    // not again in UTF-16.
    QByteArray document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">\n"
        "<w:body>\n";
    QString part;
    const auto flush = [&] {
        document += part.toUtf8();
        part.clear();
    };
    for (const Paragraph& p : book.titlePage) part += docxParagraph(p);
    flush();
    for (const BookChapter& chapter : book.chapters) {
        for (const Paragraph& p : chapter.paragraphs) part += docxParagraph(p);
        flush();
    }
    document +=
        "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"1134\" "
        "w:bottom=\"1134\" w:left=\"1134\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/>"
        "</w:sectPr>\n</w:body>\n</w:document>\n";
    QString core =
        "<dc:title>" + xml(book.title) + "</dc:title>" +
        (book.author.isEmpty() ? QString() : "<dc:creator>" + xml(book.author) + "</dc:creator>");
    core = QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/"
               "metadata/core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">") +
           core + "</cp:coreProperties>\n";
    const QDateTime now = QDateTime::currentDateTime();
    formats::ZipWriter zip;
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
            "<Override PartName=\"/word/numbering.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\"/>\n"
            "<Override PartName=\"/docProps/core.xml\" "
            "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>\n"
            "</Types>\n",
            false, now);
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
    zip.add(
        QStringLiteral("word/_rels/document.xml.rels"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">\n"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/styles\" Target=\"styles.xml\"/>\n"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/numbering\" Target=\"numbering.xml\"/>\n"
        "</Relationships>\n",
        false, now);
    zip.add(QStringLiteral("word/document.xml"), document, false, now);
    zip.add(QStringLiteral("word/styles.xml"), docxStyles(options).toUtf8(), false, now);
    zip.add(QStringLiteral("word/numbering.xml"), kDocxNumbering, false, now);
    zip.add(QStringLiteral("docProps/core.xml"), core.toUtf8(), false, now);
    return zip.finish();
}

}  // namespace exporter
