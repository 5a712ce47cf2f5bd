// Manuskript's project: a folder (beside its .msk file) or the same files
// zipped into the .msk. outline/ holds the book as numbered folders and
// texts ("0-Chapter_one/", "1-A_scene.md"), each with a header of
// "key: value" lines before its text, and a folder's own in folder.txt;
// characters/ a file of such lines for each character; world.opml the
// world's entries as nested outlines.

#include <QCoreApplication>
#include <QFileInfo>

#include "import/peerfiles.h"
#include "import/peerreaders.h"
#include "import/readers.h"
#include "import/xmlguard.h"
#include "import/xmltext.h"

namespace importer {

namespace {

// The outline folder itself is read at depth 0, so folders at depths 0 to 64 are read, and one at
// depth 65 yields only a note. This bounds the recursion in Reader::folder.
constexpr int MaxFolderDepth = 64;

// Takes what stands before the first hyphen: "3-The_harbour.md" gives 3. A name that does not
// begin with such a number gives the largest int, which sorts it last and also serves callers as
// the sign for "no number".
int numberOf(const QString& name) {
    bool ok = false;
    const int n = name.section(u'-', 0, 0).toInt(&ok);
    return ok ? n : std::numeric_limits<int>::max();
}

// The sort is stable, so names with the same number, or with none, keep the order in which the
// caller listed them.
void sortByNumber(QStringList& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return numberOf(a) < numberOf(b); });
}

// "3-The_harbour.md" -> "The harbour", for an entry without a title.
QString nameOf(const QString& file) {
    QString base = QFileInfo(file).completeBaseName();
    // Only a numeric prefix is cut, and only up to the first hyphen: "2-Half-light.md" becomes
    // "Half-light", while "well-known.md" keeps its whole name.
    if (base.contains(u'-') && numberOf(base) != std::numeric_limits<int>::max())
        base = base.section(u'-', 1);
    return base.replace(u'_', u' ').simplified();
}

// Serves one import. folder() returns the outline as a tree, for the caller to turn into chapters,
// while characters() and world() add their records to the project directly. Both references must
// outlive the reader.
class Reader {
public:
    Reader(peer::Files& files, PeerProject& out) : files_(files), out_(out) {}

    std::vector<peer::Node> folder(const QString& rel, int depth);
    void characters();
    void world();
    // Filled by text(), characters() and world() with the path and the reason. It is complete only
    // when all three parts have been read.
    QStringList missing;

private:
    peer::Node text(const QString& rel);

    peer::Files& files_;
    PeerProject& out_;
};

// Calls itself for each subfolder and text() for each text file, so the returned nodes mirror the
// folders on disk, in the order of their numbers.
std::vector<peer::Node> Reader::folder(const QString& rel, int depth) {
    std::vector<peer::Node> nodes;
    if (depth > MaxFolderDepth) {
        out_.notes << QCoreApplication::translate("Importer",
                                                  "Folders nested more than %1 deep were left out.")
                          .arg(MaxFolderDepth);
        return nodes;
    }
    // Folders and files share one numbering, so they are sorted as one list: folder "0-Part", then
    // "1-Interlude.md", then folder "2-Part". Where two have the same number the folder comes
    // first, because folders are listed first.
    QStringList names = files_.entries(rel, true) + files_.entries(rel, false);
    // This file describes the folder itself. Left in the list, it would be read as a text of the
    // book, since its name ends in ".txt".
    names.removeAll(QStringLiteral("folder.txt"));
    sortByNumber(names);
    const QStringList folders = files_.entries(rel, true);
    for (const QString& name : names) {
        const QString path = rel + u'/' + name;
        if (folders.contains(name)) {
            peer::Node n;
            n.folder = true;
            n.title = nameOf(name);
            QString why;
            // The folder's header is optional. Without it, or with an empty title in it, the node
            // keeps the title made from the folder's name.
            if (const auto bytes = files_.read(path + QStringLiteral("/folder.txt"), &why)) {
                const auto h = peer::header(QString::fromUtf8(*bytes));
                if (const auto it = h.find(QStringLiteral("title"));
                    it != h.end() && !it->second.isEmpty())
                    n.title = it->second;
                if (const auto it = h.find(QStringLiteral("summarySentence")); it != h.end())
                    n.synopsis = it->second;
            }
            n.children = folder(path, depth + 1);
            nodes.push_back(std::move(n));
        } else if (name.endsWith(QLatin1String(".md")) || name.endsWith(QLatin1String(".txt"))) {
            nodes.push_back(text(path));
        }
    }
    return nodes;
}

// A file that cannot be read still gives a node with a title from its name, so its place in the
// outline is kept and only the text is absent.
peer::Node Reader::text(const QString& rel) {
    peer::Node n;
    n.title = nameOf(rel);
    QString why;
    const auto bytes = files_.read(rel, &why);
    if (!bytes) {
        missing << QStringLiteral("%1 (%2)").arg(rel, why);
        return n;
    }
    const QString all = QString::fromUtf8(*bytes);
    qsizetype body = 0;
    const auto h = peer::header(all, &body);
    if (const auto it = h.find(QStringLiteral("title")); it != h.end() && !it->second.isEmpty())
        n.title = it->second;
    if (const auto it = h.find(QStringLiteral("summarySentence")); it != h.end())
        n.synopsis = it->second;
    // The offset counts UTF-16 units of the decoded string, so the header is cut off before the
    // text is turned back into UTF-8, where the same offset could fall elsewhere.
    const QByteArray rest = all.mid(body).toUtf8();
    const auto type = h.find(QStringLiteral("type"));
    // A type in the header decides before the file name does: "1-Note.md" with another type than
    // "md" is read as plain text. The ending counts only when the header states no type.
    const bool markdown = (type != h.end() && type->second == QLatin1String("md")) ||
                          (type == h.end() && rel.endsWith(QLatin1String(".md")));
    Source src = markdown ? readMarkdown(rest) : readPlainText(rest);
    out_.losses += src.losses;
    // The outline's tree carries the structure here, so a heading inside a text is kept as an
    // ordinary paragraph.
    for (Paragraph& p : src.paragraphs) p.heading = 0;
    n.text = std::move(src.paragraphs);
    return n;
}

void Reader::characters() {
    QStringList names = files_.entries(QStringLiteral("characters"), false);
    sortByNumber(names);
    for (const QString& name : names) {
        if (!name.endsWith(QLatin1String(".txt"))) continue;
        QString why;
        const auto bytes = files_.read(QStringLiteral("characters/") + name, &why);
        if (!bytes) {
            missing << QStringLiteral("characters/%1 (%2)").arg(name, why);
            continue;
        }
        const auto h = peer::header(QString::fromUtf8(*bytes));
        BibleDraft c;
        // An absent key and an empty value look the same to the caller, so one isEmpty() test
        // covers both.
        const auto field = [&](const char* key) {
            const auto it = h.find(QString::fromLatin1(key));
            return it == h.end() ? QString() : it->second;
        };
        c.name = field("Name").isEmpty() ? nameOf(name) : field("Name");
        c.shortDesc = field("Phrase Summary");
        QStringList parts;
        // The description takes the filled fields in this fixed order, each on a new line behind
        // its key, for example "Goal: to get home" and then "Notes: left-handed".
        for (const char* key : {"Motivation", "Goal", "Conflict", "Epiphany", "Paragraph Summary",
                                "Full Summary", "Notes"})
            if (!field(key).isEmpty())
                parts << QString::fromLatin1(key) + QStringLiteral(": ") + field(key);
        c.description = parts.join(u'\n');
        out_.bible.characters.push_back(std::move(c));
    }
}

void Reader::world() {
    // A project without this file simply has no world entries. Only a file that exists and cannot
    // be read is reported as missing.
    if (!files_.isFile(QStringLiteral("world.opml"))) return;
    QString why;
    const auto bytes = files_.read(QStringLiteral("world.opml"), &why);
    if (!bytes) {
        missing << QStringLiteral("world.opml (%1)").arg(why);
        return;
    }
    XmlGuard x(*bytes, QStringLiteral("world.opml"));
    // Reads the attributes of the element the reader stands on, so it must be called before the
    // reader moves on.
    const auto textOf = [&x] {
        QStringList parts;
        for (const char* key : {"description", "passion", "conflict"})
            if (const QString v = attribute(x.reader(), key).trimmed(); !v.isEmpty()) parts << v;
        return parts.join(u'\n');
    };
    // The entries of a top-level group, at any depth, go into the bible:
    // objects as items, everything else as locations.
    while (!x.atEnd()) {
        if (x.next() != QXmlStreamReader::StartElement || x.reader().name() != u"outline") continue;
        // Name and text are taken now because the loop below moves the reader past the group's
        // start tag, and both are needed again after it.
        const QString group = attribute(x.reader(), "name").simplified();
        const QString groupText = textOf();
        const QString lower = group.toLower();
        // Any part of the name counts, whatever its case: "Magic Objects" goes to the items. The
        // choice holds for every entry nested in the group.
        std::vector<BibleDraft>& target = lower.contains(QLatin1String("object")) ||
                                                  lower.contains(QLatin1String("item")) ||
                                                  lower.contains(QLatin1String("thing")) ||
                                                  lower.contains(QLatin1String("artifact"))
                                              ? out_.bible.items
                                              : out_.bible.locations;
        bool empty = true;
        const int level = x.depth();
        while (x.nextWithin(level)) {
            if (x.reader().name() != u"outline") {
                x.skip();
                continue;
            }
            empty = false;
            const QString entry = attribute(x.reader(), "name").simplified();
            // An entry without a name adds no record, but the entries nested in it are still
            // visited.
            if (!entry.isEmpty()) target.push_back({entry, QString(), textOf()});
            // Checked inside the loop, so reading stops at the first entry over the limit instead
            // of after the whole file.
            if (out_.bible.size() > size_t(MaxSections))
                throw ImportError(QCoreApplication::translate(
                    "Importer", "world.opml holds more entries than a bible holds."));
        }
        // A group with nothing in it is an entry of its own.
        if (empty && !group.isEmpty())
            out_.bible.locations.push_back({group, QString(), groupText});
    }
}

}  // namespace

PeerProject readManuskript(const QString& path) {
    peer::Files files = QFileInfo(path).isDir() ? peer::Files(path) : peer::Files::zipped(path);
    PeerProject out;
    out.format = QStringLiteral("Manuskript");
    // Either infos.txt or something in outline/ is enough to go on.
    if (!files.isFile(QStringLiteral("infos.txt")) &&
        files.entries(QStringLiteral("outline"), false).isEmpty() &&
        files.entries(QStringLiteral("outline"), true).isEmpty())
        throw ImportError(QCoreApplication::translate(
                              "Importer", "%1 is not a Manuskript project (it has no outline/).")
                              .arg(path));
    QString why;
    // The file is optional here: without it, title and author stay as they were.
    if (const auto bytes = files.read(QStringLiteral("infos.txt"), &why)) {
        const auto h = peer::header(QString::fromUtf8(*bytes));
        if (const auto it = h.find(QStringLiteral("Title")); it != h.end()) out.title = it->second;
        if (const auto it = h.find(QStringLiteral("Author")); it != h.end())
            out.author = it->second;
    }
    Reader reader(files, out);
    out.chapters = peer::chaptersOf(reader.folder(QStringLiteral("outline"), 0), out.notes);
    reader.characters();
    reader.world();
    // Must follow all three reading steps, since each can add to the list.
    if (!reader.missing.isEmpty())
        out.notes << QCoreApplication::translate("Importer", "Files that could not be read: %1.")
                         .arg(reader.missing.join(QStringLiteral(", ")));
    out.sourceWords = peer::wordsOf(out.chapters);
    return out;
}

}  // namespace importer
