#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "model/records.h"

namespace model {
struct StoryData;
}

// The outline as a table: one row a scene in book order, for the Outline
// window and for `quillary outline`, and its CSV, HTML and ODT forms.
namespace exporter {

// The bible records named in each scene's text, by scene identifier.
using SceneCasts = std::map<int, std::vector<int>>;

struct OutlineRow {
    int chapterId = 0;
    QString chapter;
    int sceneId = 0;
    QString name;
    QString shortDesc;
    TSceneStatus status = TSceneStatus::Outline;
    int viewpointId = -1;
    QString viewpoint;  // the character's short name
    QDate date;
    QTime time;
    QString when;
    QString description;
    int words = 0;
    int goal = 0;  // the words the scene should reach; 0 for none
    // Characters (the viewpoint among them), then locations, then items, each
    // in the bible's order.
    std::vector<int> castIds;
    QStringList cast;  // their short names

    QString dateText() const;  // "2024-05-01", "2024-05-01 14:30" or empty
};

std::vector<OutlineRow> outlineRows(const model::StoryData& story, const SceneCasts& casts);

// The columns of the exported table, left to right.
QStringList outlineColumns();
// The cells of a row under those columns.
QStringList outlineCells(const OutlineRow& row);

enum class OutlineFormat { Csv, Html, Odt };
// "csv", "html" (also "htm"), "odt".
std::optional<OutlineFormat> outlineFormatByName(const QString& name);
std::optional<OutlineFormat> outlineFormatOfFile(const QString& path);

// RFC 4180: every line ends in CRLF, a cell with a comma, a quote or a line
// break is quoted, its quotes doubled. UTF-8 with a byte-order mark, so
// spreadsheets read accented names right.
QByteArray outlineCsv(const std::vector<OutlineRow>& rows);
// A whole HTML page with one table; a chapter heads its scenes' rows.
QByteArray outlineHtml(const std::vector<OutlineRow>& rows, const QString& title);
// An OpenDocument text holding the title and one table.
QByteArray outlineOdt(const std::vector<OutlineRow>& rows, const QString& title);
QByteArray outlineBytes(const std::vector<OutlineRow>& rows, OutlineFormat format,
                        const QString& title);

}  // namespace exporter
