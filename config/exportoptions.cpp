/*
 * Turns settings into the starting values of an export or a new project by plain field copies, and
 * packs an export's page options into one query string and back. Both directions of that string
 * walk the same switch table, so their names stay matched. Reading checks each item by itself, so
 * a bad one doesn't spoil the rest.
 */
#include "config/exportoptions.h"

#include <QUrlQuery>

// Fields not set here, the page options among them, keep the defaults of ExportOptions; the H3
// font is not passed on.
exporter::ExportOptions exportOptions(const settings::Settings& s) {
    exporter::ExportOptions o;
    o.chapterNumbers = s.outputChapterShow;
    o.sceneNumbers = s.outputSceneShow;
    o.unusedChapters = s.outputChapterUnused;
    o.unusedScenes = s.outputSceneUnused;
    o.heading1 = {s.h1Font, s.h1Size};
    o.heading2 = {s.h2Font, s.h2Size};
    o.normal = {s.normalFont, s.normalSize};
    return o;
}

project::NewProjectDefaults newProjectDefaults(const settings::Settings& s) {
    project::NewProjectDefaults d;
    d.name = s.projectName;
    d.author = s.projectAuthor;
    d.chapters = s.projectChapters;
    d.scenesPerChapter = s.projectScenes;
    d.characters = s.projectCharacters;
    d.locations = s.projectLocations;
    d.items = s.projectItems;
    return d;
}

namespace {

using Options = exporter::ExportOptions;
// The switches kept, by their names in the value.
const std::pair<const char*, bool Options::*> kSwitches[] = {
    {"indented", &Options::indentParagraphs},
    {"justify", &Options::justify},
    {"chapterPages", &Options::chapterOnNewPage},
    {"pageNumbers", &Options::pageNumbers},
    {"header", &Options::runningHeader},
    {"wordCount", &Options::wordCount},
    {"titlePage", &Options::titlePage}};

}  // namespace

QString pageOptionsText(const exporter::ExportOptions& o) {
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("margin"), QString::number(o.margin));
    q.addQueryItem(QStringLiteral("spacing"), QString::number(o.lineSpacing));
    q.addQueryItem(QStringLiteral("font"), o.normal.family);
    q.addQueryItem(QStringLiteral("size"), QString::number(o.normal.points));
    q.addQueryItem(QStringLiteral("separator"), o.sceneSeparator);
    for (const auto& [name, member] : kSwitches)
        q.addQueryItem(QLatin1String(name), o.*member ? QStringLiteral("1") : QStringLiteral("0"));
    // Encoded whole: a settings file must not see "#", ";" or a line break.
    return q.toString(QUrl::FullyEncoded);
}

void applyPageOptionsText(exporter::ExportOptions& o, const QString& text) {
    const QUrlQuery q(text);
    const auto value = [&q](const char* key) {
        return q.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    };
    bool ok = false;
    const double margin = value("margin").toDouble(&ok);
    // A missing item reads as empty text and fails the conversion, so "margin=75" and no margin at
    // all both leave the old value.
    if (ok && margin >= 0 && margin <= 60) o.margin = margin;
    const double spacing = value("spacing").toDouble(&ok);
    if (ok && spacing >= 0.5 && spacing <= 4) o.lineSpacing = spacing;
    if (!value("font").trimmed().isEmpty()) o.normal.family = value("font").trimmed();
    const int size = value("size").toInt(&ok);
    if (ok && size >= 6 && size <= 50) o.normal.points = size;
    // An empty separator is a valid choice, so presence is tested, not content.
    if (q.hasQueryItem(QStringLiteral("separator"))) o.sceneSeparator = value("separator");
    for (const auto& [name, member] : kSwitches) {
        const QString v = value(name);
        // Other text, such as "true" or nothing, leaves the switch as it was.
        if (v == QLatin1String("1") || v == QLatin1String("0")) o.*member = v == QLatin1String("1");
    }
}
