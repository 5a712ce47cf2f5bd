#pragma once

// Readers that see an exported outline as other programs do: CSV by the
// rules of RFC 4180, HTML by Qt's rich-text reader, ODT through pandoc.

#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <optional>

namespace outlinereaders {

using Table = QList<QStringList>;

// Quoted cells may hold commas, doubled quotes and line breaks; each record
// ends in CRLF. Empty when the text breaks the rules.
inline std::optional<Table> parseCsv(const QByteArray& bytes) {
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF")) body.remove(0, 3);
    const QString text = QString::fromUtf8(body);
    Table rows;
    QStringList row;
    QString cell;
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            if (!cell.isEmpty() || wasQuoted) return std::nullopt;
            quoted = wasQuoted = true;
        } else if (c == u',') {
            row << cell;
            cell.clear();
            wasQuoted = false;
        } else if (c == u'\r') {
            if (i + 1 >= text.size() || text[i + 1] != u'\n') return std::nullopt;
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            wasQuoted = false;
            ++i;
        } else if (c == u'\n') {
            return std::nullopt;  // a bare line break outside quotes
        } else {
            if (wasQuoted) return std::nullopt;
            cell += c;
        }
    }
    if (quoted || !cell.isEmpty() || !row.isEmpty()) return std::nullopt;
    return rows;
}

// The cells of the first table in an HTML page, row by row; line breaks
// within a cell as "\n".
inline Table htmlTable(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    Table rows;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.column() != c) continue;  // spanned
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                QString text = cursor.selection().toPlainText();
                text.replace(QChar::LineSeparator, u'\n');
                row << text;
            }
            rows << row;
        }
        break;
    }
    return rows;
}

// Nothing when pandoc is missing or cannot read the file.
inline std::optional<Table> odtTable(const QString& path) {
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(pandoc, {QStringLiteral("-f"), QStringLiteral("odt"), QStringLiteral("-t"),
                     QStringLiteral("html"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return std::nullopt;
    return htmlTable(QString::fromUtf8(p.readAllStandardOutput()));
}

}  // namespace outlinereaders
