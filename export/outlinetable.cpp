/*
 * Flattens a story into a table with one row per scene and renders it as CSV, HTML or ODT bytes.
 * outlineRows gathers the data, resolving identifiers to short names; outlineCells then turns a
 * row into text in the column order of outlineColumns, and the three writers share both, so they
 * show the same columns. Each writer escapes the cells for its own syntax, so rows carry plain
 * text. outlineBytes picks the writer from an OutlineFormat, which can be found from a name or a
 * file suffix. Nothing is kept between calls.
 */
#include "export/outlinetable.h"

#include <QDateTime>
#include <QFileInfo>

#include "export/exporter.h"
#include "export/markup.h"
#include "formats/zip.h"
#include "model/rows.h"
#include "model/story.h"

namespace exporter {

using markup::xml;

// A time counts only together with a valid date: without a date the result is empty even if a time
// is set. Date and time give for example "2024-03-05 14:30", a date alone "2024-03-05".
QString OutlineRow::dateText() const {
    if (!date.isValid()) return {};
    QString text = date.toString(Qt::ISODate);
    if (time.isValid()) text += u' ' + time.toString(QStringLiteral("HH:mm"));
    return text;
}

// Rows follow the order of chapters and of the scenes within them, which the chapter headings of
// outlineHtml rely on. A chapter without scenes yields no row. Identifiers that match no
// character, location or item are skipped.
std::vector<OutlineRow> outlineRows(const model::StoryData& story, const SceneCasts& casts) {
    // Where each record stands among the cast: characters, locations, items.
    std::map<int, std::pair<int, QString>> order;
    // One counter runs through all three loops, so every character ranks before every location and
    // every location before every item. The kinds also share one map, so their identifiers must
    // differ across kinds; a later equal one would replace the earlier entry.
    int rank = 0;
    for (const TCharacter& c : story.characters) order[c.Id] = {rank++, c.ShortName};
    for (const TLocation& l : story.locations) order[l.Id] = {rank++, l.ShortName};
    for (const TItem& i : story.items) order[i.Id] = {rank++, i.ShortName};

    std::vector<OutlineRow> rows;
    for (const model::ChapterEntry& entry : story.chapters) {
        for (const TScene& scene : entry.scenes) {
            OutlineRow row;
            row.chapterId = entry.chapter.Id;
            row.chapter = entry.chapter.Name;
            row.sceneId = scene.Id;
            row.name = scene.Name;
            row.shortDesc = scene.ShortDesc;
            row.status = scene.Status;
            row.date = scene.Details.Date;
            row.time = scene.Details.Time;
            row.when = scene.Details.When;
            row.description = scene.Details.Description;
            row.words = scene.Words;
            row.goal = scene.Goal;
            std::map<int, int> ranked;  // rank -> identifier, without repeats
            // An unknown viewpoint leaves both viewpoint fields at their defaults and adds nobody
            // to the cast.
            if (const auto it = order.find(scene.Details.Viewpoint); it != order.end()) {
                row.viewpointId = scene.Details.Viewpoint;
                row.viewpoint = it->second.second;
                // The viewpoint belongs to the cast even when casts does not list it. If it is
                // listed too, it lands on the same rank and so appears once.
                ranked[it->second.first] = row.viewpointId;
            }
            if (const auto found = casts.find(scene.Id); found != casts.end())
                for (int id : found->second)
                    if (const auto it = order.find(id); it != order.end())
                        ranked[it->second.first] = id;
            // The map iterates by rank, so the cast comes out in story order whatever the order in
            // casts. With characters 7 and 3 and location 9 the ranks are 0, 1 and 2; viewpoint 3
            // and a cast of 9 and 3 give the identifiers 3, 9.
            for (const auto& [r, id] : ranked) {
                row.castIds.push_back(id);
                // castIds and cast stay parallel: the same index means the same record. The lookup
                // cannot insert a blank entry, as only identifiers found in order got into ranked.
                row.cast << order[id].second;
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

QStringList outlineColumns() {
    return {QStringLiteral("Chapter"), QStringLiteral("Scene"),      QStringLiteral("Short Desc"),
            QStringLiteral("Status"),  QStringLiteral("Viewpoint"),  QStringLiteral("Date"),
            QStringLiteral("When"),    QStringLiteral("Words"),      QStringLiteral("Goal"),
            QStringLiteral("Cast"),    QStringLiteral("Description")};
}

// The sequence must match outlineColumns position by position, since the writers pair titles and
// cells by index alone. A goal of zero or less becomes an empty cell, while a word count of zero
// is written as 0.
QStringList outlineCells(const OutlineRow& row) {
    return {row.chapter,
            row.name,
            row.shortDesc,
            model::sceneStatusText(row.status),
            row.viewpoint,
            row.dateText(),
            row.when,
            QString::number(row.words),
            row.goal > 0 ? QString::number(row.goal) : QString(),
            row.cast.join(QStringLiteral(", ")),
            row.description};
}

// Case does not matter, and an unknown or empty name gives nullopt, which the caller has to
// handle.
std::optional<OutlineFormat> outlineFormatByName(const QString& name) {
    const QString n = name.toLower();
    if (n == QLatin1String("csv")) return OutlineFormat::Csv;
    if (n == QLatin1String("html") || n == QLatin1String("htm")) return OutlineFormat::Html;
    if (n == QLatin1String("odt")) return OutlineFormat::Odt;
    return std::nullopt;
}

std::optional<OutlineFormat> outlineFormatOfFile(const QString& path) {
    // Only the part after the last dot counts: "plan.v2.ODT" gives Odt, and a path without a
    // suffix gives nullopt.
    return outlineFormatByName(QFileInfo(path).suffix());
}

namespace {

// Quotes a cell only if it holds a comma, a quote or a line break, which would otherwise end the
// field or record early. Inner quotes are doubled before the outer ones are added: say "hi"
// becomes "say ""hi""".
QString csvCell(const QString& cell) {
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') &&
        !cell.contains(u'\r'))
        return cell;
    QString quoted = cell;
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

QString csvLine(const QStringList& cells) {
    QStringList out;
    for (const QString& c : cells) out << csvCell(c);
    return out.join(u',') + QLatin1String("\r\n");
}

// Line breaks of a description stay line breaks in a table cell.
QString xmlLines(const QString& text, const QString& lineBreak) {
    QString unified = text;
    // The pair has to be replaced first; otherwise its carriage return would become a second line
    // feed and leave a blank line.
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QStringList lines = unified.split(u'\n');
    // Escaping happens line by line before the join, so the markup in lineBreak itself stays
    // unescaped.
    for (QString& line : lines) line = xml(line);
    return lines.join(lineBreak);
}

}  // namespace

QByteArray outlineCsv(const std::vector<OutlineRow>& rows) {
    QString out = csvLine(outlineColumns());
    for (const OutlineRow& row : rows) out += csvLine(outlineCells(row));
    // The leading bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding.
    return "\xEF\xBB\xBF" + out.toUtf8();
}

QByteArray outlineHtml(const std::vector<OutlineRow>& rows, const QString& title) {
    const QStringList columns = outlineColumns();
    QString out =
        QStringLiteral(
            "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n<title>%1</title>\n"
            "<style>table{border-collapse:collapse}th,td{border:1px solid #999;"
            "padding:2px 6px;vertical-align:top;text-align:left}"
            "th.chapter{background:#eee}</style>\n</head>\n<body>\n<h1>%1</h1>\n"
            "<table>\n<thead>\n<tr>")
            .arg(xml(title));
    for (const QString& c : columns) out += QStringLiteral("<th>%1</th>").arg(xml(c));
    out += QLatin1String("</tr>\n</thead>\n<tbody>\n");
    int chapter = -1;
    for (const OutlineRow& row : rows) {
        // A heading is written whenever the chapter differs from that of the previous row, so rows
        // must arrive grouped by chapter. Comparing identifiers rather than names keeps two
        // neighbouring chapters of the same name apart.
        if (row.chapterId != chapter) {
            chapter = row.chapterId;
            // The column count goes in before the name: a later arg call would also fill a marker
            // such as %1 occurring in a chapter name.
            out += QStringLiteral("<tr><th class=\"chapter\" colspan=\"%1\">%2</th></tr>\n")
                       .arg(columns.size())
                       .arg(xml(row.chapter));
        }
        out += QLatin1String("<tr>");
        for (const QString& cell : outlineCells(row))
            out += QStringLiteral("<td>%1</td>").arg(xmlLines(cell, QStringLiteral("<br/>")));
        out += QLatin1String("</tr>\n");
    }
    out += QLatin1String("</tbody>\n</table>\n</body>\n</html>\n");
    return out.toUtf8();
}

QByteArray outlineOdt(const std::vector<OutlineRow>& rows, const QString& title) {
    const QStringList columns = outlineColumns();
    // A line feed inside an ODT paragraph counts as mere white space, so each line of a cell
    // closes its paragraph and opens a new one. An empty cell still gets one empty paragraph.
    const auto tableRow = [](const QStringList& cells) {
        QString out = QStringLiteral("<table:table-row>");
        for (const QString& cell : cells)
            out += QStringLiteral(
                       "<table:table-cell office:value-type=\"string\"><text:p>%1</text:p>"
                       "</table:table-cell>")
                       .arg(xmlLines(cell, QStringLiteral("</text:p><text:p>")));
        return out + QStringLiteral("</table:table-row>\n");
    };
    QString body = QStringLiteral("<text:h text:outline-level=\"1\">%1</text:h>\n").arg(xml(title));
    // The column titles are a plain first row: readers that skip header
    // rows (pandoc does) keep them.
    body += QStringLiteral(
                "<table:table table:name=\"Outline\">\n"
                "<table:table-column table:number-columns-repeated=\"%1\"/>\n")
                .arg(columns.size());
    body += tableRow(columns);
    for (const OutlineRow& row : rows) body += tableRow(outlineCells(row));
    body += QLatin1String("</table:table>\n");
    const QByteArray content =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content"
            " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
            " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
            " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
            " office:version=\"1.3\">\n<office:body>\n<office:text>\n%1</office:text>\n"
            "</office:body>\n</office:document-content>\n")
            .arg(body)
            .toUtf8();
    const QDateTime now = QDateTime::currentDateTime();
    formats::ZipWriter zip;
    // The OpenDocument package format wants this entry first and uncompressed, so that the file
    // type can be read at a fixed place; keep it ahead of the other parts.
    zip.add(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", true, now);
    // The manifest names the parts of the package, so a part added below needs an entry here as
    // well.
    zip.add(QStringLiteral("META-INF/manifest.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
            "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
            "manifest:version=\"1.3\">\n<manifest:file-entry manifest:full-path=\"/\" "
            "manifest:version=\"1.3\" "
            "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
            "<manifest:file-entry manifest:full-path=\"content.xml\" "
            "manifest:media-type=\"text/xml\"/>\n<manifest:file-entry "
            "manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>\n"
            "</manifest:manifest>\n",
            false, now);
    zip.add(QStringLiteral("content.xml"), content, false, now);
    // Readers want the styles part even when the document names no style.
    zip.add(QStringLiteral("styles.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles "
            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "office:version=\"1.3\"><office:styles/></office:document-styles>\n",
            false, now);
    const std::optional<QByteArray> bytes = zip.finish();
    // A failed packing surfaces as an ExportError, so callers do not receive an empty or partial
    // document.
    if (!bytes) throw ExportError(QStringLiteral("The outline could not be packed."));
    return *bytes;
}

QByteArray outlineBytes(const std::vector<OutlineRow>& rows, OutlineFormat format,
                        const QString& title) {
    // The title reaches only HTML and ODT, as CSV has no place for it. A format value without a
    // case falls through to an empty array, not an exception.
    switch (format) {
        case OutlineFormat::Csv:
            return outlineCsv(rows);
        case OutlineFormat::Html:
            return outlineHtml(rows, title);
        case OutlineFormat::Odt:
            return outlineOdt(rows, title);
    }
    return {};
}

}  // namespace exporter
