/*
 * Gives importers bounded access to a project's files by relative path, and turns a tree of nodes
 * into chapters and scenes. A Files object works on a folder when root_ is set and on unpacked zip
 * entries when it is empty, and its calls answer alike for both. Its read() adds up files and
 * bytes over the object's life, so one object should serve a whole import. Binder walks the tree
 * in order and adds scenes to the chapter opened last, so the order of its calls decides where a
 * text lands. Broken bounds throw ImportError, while a single unreadable file is only reported to
 * the caller.
 */
#include "import/peerfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "formats/zip.h"
#include "project/text.h"

namespace importer::peer {

namespace {

// Tests the name alone, before the disk is touched: absolute paths, backslashes, colons as in
// "C:", and any part that is exactly "." or ".." are refused. A name such as "a..b" passes, and so
// does an empty one.
bool climbs(const QString& relative) {
    if (relative.startsWith(u'/') || relative.contains(u'\\') || relative.contains(u':'))
        return true;
    const QStringList parts = relative.split(u'/');
    return parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral("."));
}

bool inside(const QString& canonical, const QString& root) {
    // The added slash keeps a sibling out: with the root /work/book, /work/book2/a.txt does not
    // match. The root itself does not count as inside. An empty path, which Qt gives for a missing
    // target or a broken link, fails too.
    return !canonical.isEmpty() && canonical.startsWith(root + u'/');
}

}  // namespace

// canonicalFilePath() is empty for a folder that does not exist; the object then acts like a zip
// without entries, and each file is reported missing.
Files::Files(const QString& folder) : root_(QFileInfo(folder).canonicalFilePath()) {}

Files Files::zipped(const QString& path) {
    static const formats::ZipLimits limits{MaxFiles, MaxTextBytes, MaxProjectBytes, 200, 1LL << 20};
    const formats::ZipDirectory dir = formats::readZipDirectory(path, limits);
    if (!dir.ok)
        throw ImportError(
            QCoreApplication::translate("Importer", "%1 cannot be read: %2").arg(path, dir.error));
    formats::ZipRead read = formats::readZip(path, limits);
    if (!read.ok)
        throw ImportError(
            QCoreApplication::translate("Importer", "%1 cannot be read: %2").arg(path, read.error));
    Files files;
    files.zipped_ = std::move(read.entries);
    return files;
}

std::optional<QByteArray> Files::read(const QString& relative, QString* why) {
    // Each call counts, also one for a missing file or one read before.
    if (++filesRead_ > MaxFiles)
        throw ImportError(
            QCoreApplication::translate("Importer",
                                        "The project has more than %1 files, more than a book has.")
                .arg(MaxFiles));
    if (climbs(relative)) {
        *why = QCoreApplication::translate("Importer", "its name leads out of the project");
        return std::nullopt;
    }
    QByteArray bytes;
    if (root_.isEmpty()) {
        const auto it = zipped_.find(relative);
        if (it == zipped_.end()) {
            *why = QCoreApplication::translate("Importer", "it is missing");
            return std::nullopt;
        }
        bytes = it->second;
    } else {
        const QFileInfo info(root_ + u'/' + relative);
        // exists() follows links, so a broken link is let through here and is reported as a link
        // by the next test, where its canonical path is empty.
        if (!info.exists() && !info.isSymLink()) {
            *why = QCoreApplication::translate("Importer", "it is missing");
            return std::nullopt;
        }
        // The name was harmless, but a link on the way may still lead elsewhere; only the resolved
        // path shows it. Links that stay within the project are accepted.
        if (!inside(info.canonicalFilePath(), root_)) {
            *why = QCoreApplication::translate("Importer", "it is a link out of the project");
            return std::nullopt;
        }
        if (!info.isFile()) {
            *why = QCoreApplication::translate("Importer", "it is not a file");
            return std::nullopt;
        }
        if (info.size() > MaxTextBytes) {
            *why = QCoreApplication::translate("Importer", "it is %1 MB, more than a text")
                       .arg(info.size() >> 20);
            return std::nullopt;
        }
        QFile f(info.filePath());
        if (!f.open(QIODevice::ReadOnly)) {
            *why = f.errorString();
            return std::nullopt;
        }
        // The read has a bound of its own, because the file may have grown since its size was
        // asked.
        bytes = f.read(MaxTextBytes + 1);
    }
    bytesRead_ += bytes.size();
    if (bytesRead_ > MaxProjectBytes)
        throw ImportError(
            QCoreApplication::translate("Importer",
                                        "The project's texts are more than %1 MB, more than a "
                                        "book has.")
                .arg(MaxProjectBytes >> 20));
    return bytes;
}

bool Files::isFile(const QString& relative) const {
    if (climbs(relative)) return false;
    if (root_.isEmpty()) return zipped_.count(relative) > 0;
    const QFileInfo info(root_ + u'/' + relative);
    // Follows the same rules as read(), but counts towards no bound.
    return info.isFile() && inside(info.canonicalFilePath(), root_);
}

QStringList Files::entries(const QString& relative, bool folders) const {
    QStringList out;
    if (climbs(relative) && !relative.isEmpty()) return out;
    const QString prefix = relative.isEmpty() ? QString() : relative + u'/';
    if (root_.isEmpty()) {
        // The map is sorted, so the names under the prefix lie side by side and the loop can stop
        // at the first that differs. With "a/b/1.md", "a/b/2.md" and "a/c.md", asking for "a"
        // gives the folder "b" once, or the file "c.md".
        for (auto it = zipped_.lower_bound(prefix);
             it != zipped_.end() && it->first.startsWith(prefix); ++it) {
            const QString rest = it->first.mid(prefix.size());
            const qsizetype slash = rest.indexOf(u'/');
            if (folders && slash > 0) {
                if (out.isEmpty() || out.back() != rest.left(slash)) out << rest.left(slash);
            } else if (!folders && slash < 0 && !rest.isEmpty()) {
                out << rest;
            }
        }
        out.removeDuplicates();
    } else {
        const QDir dir(root_ + u'/' + relative);
        // The top folder is exempt, since inside() does not accept the root itself.
        if (!relative.isEmpty() && !inside(QFileInfo(dir.path()).canonicalFilePath(), root_))
            return out;
        for (const QFileInfo& info : dir.entryInfoList(
                 (folders ? QDir::Dirs : QDir::Files) | QDir::NoDotAndDotDot | QDir::Hidden,
                 QDir::Name)) {
            // Only folders are checked here. A file that links out of the project is still listed,
            // and read() refuses it with a reason.
            if (folders && !inside(info.canonicalFilePath(), root_)) continue;
            out << info.fileName();
            if (out.size() > MaxFiles) break;
        }
    }
    // Sorted by the same comparison for both kinds of project, so a folder and its zip list names
    // in the same order.
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

class Binder {
public:
    explicit Binder(QStringList& notes) : notes_(notes) {}

    void top(const std::vector<Node>& nodes) {
        for (const Node& n : nodes) {
            if (n.folder) {
                folder(n, 0);
            } else {
                ChapterDraft c{n.title, true, {}, n.synopsis};
                chapters_.push_back(std::move(c));
                count();
                scenes(n, 0);
            }
        }
    }
    std::vector<ChapterDraft> finish() {
        // Every chapter leaves with at least one scene, so an empty folder becomes a chapter with
        // one blank scene. The chapters are moved out, so a Binder serves for one tree.
        for (ChapterDraft& c : chapters_)
            if (c.scenes.empty()) c.scenes.push_back(SceneDraft{});
        return std::move(chapters_);
    }

private:
    void folder(const Node& n, int depth) {
        const bool holdsTexts = std::any_of(n.children.begin(), n.children.end(),
                                            [](const Node& c) { return !c.folder; });
        if (holdsTexts || n.children.empty()) {
            ChapterDraft c{n.title, true, {}, n.synopsis};
            chapters_.push_back(std::move(c));
            count();
            // The folder's texts go first and its subfolders in a second pass, because each
            // subfolder may open a chapter and scenes() always adds to the last one. Text A,
            // folder F, text B give a chapter with A and B, followed by F.
            for (const Node& child : n.children)
                if (!child.folder) scenes(child, depth + 1);
            if (!n.text.empty()) {
                // A folder's own text opens its chapter.
                SceneDraft s{n.title, n.text, {}};
                chapters_.back().scenes.insert(chapters_.back().scenes.begin(), std::move(s));
                count();
            }
        } else {
            notes_ << QCoreApplication::translate(
                          "Importer", "The part \"%1\": its chapters come in one after another.")
                          .arg(n.title);
        }
        for (const Node& child : n.children)
            if (child.folder) folder(child, depth + 1);
    }
    // A text and the texts below it, as scenes of the last chapter.
    void scenes(const Node& n, int depth) {
        SceneDraft s{n.title, n.text, n.synopsis};
        chapters_.back().scenes.push_back(std::move(s));
        count();
        for (const Node& child : n.children) {
            if (child.folder)
                folder(child, depth + 1);
            else
                scenes(child, depth + 1);
        }
    }
    void count() {
        if (++sections_ > MaxSections)
            throw ImportError(
                QCoreApplication::translate("Importer",
                                            "The project holds more than %1 chapters and scenes, "
                                            "more than a project holds.")
                    .arg(MaxSections));
    }

    QStringList& notes_;
    std::vector<ChapterDraft> chapters_;
    int sections_ = 0;
};

}  // namespace

std::vector<ChapterDraft> chaptersOf(const std::vector<Node>& binder, QStringList& notes) {
    Binder b(notes);
    b.top(binder);
    return b.finish();
}

std::map<QString, QString> header(const QString& text, qsizetype* body) {
    std::map<QString, QString> out;
    QString last;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype start = at;
        qsizetype end = text.indexOf(u'\n', at);
        if (end < 0) end = text.size();
        QString line = text.mid(at, end - at);
        if (line.endsWith(u'\r')) line.chop(1);
        at = end + 1;
        if (line.trimmed().isEmpty()) break;
        // Blank lines have ended the loop by now, so front() has a character to look at. An
        // indented line before any key is tested as a header line of its own.
        if ((line.front() == u' ' || line.front() == u'\t') && !last.isEmpty()) {
            out[last] += u'\n' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(u':');
        // A line with no colon, or with nothing before it, belongs to the text, so the position
        // goes back to its start.
        if (colon <= 0) {
            at = start;  // not a header line: the text begins here
            break;
        }
        last = line.left(colon).trimmed();
        // Only the first colon divides, so "Time: 10:30" keeps "10:30". A key that occurs again
        // replaces its earlier value.
        out[last] = line.mid(colon + 1).trimmed();
    }
    // After a last line without a line break, `at` is one past the end, hence the minimum. For
    // "Title: Book", a blank line and "Text", the body starts at 13.
    if (body) *body = std::min(at, text.size());
    return out;
}

// Empty paragraphs at the end are dropped, those between others stay as empty lines.
QString plainText(const std::vector<Paragraph>& paragraphs) {
    QStringList lines;
    for (const Paragraph& p : paragraphs) lines << p.text();
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
    return lines.join(u'\n');
}

int wordsOf(const std::vector<ChapterDraft>& chapters) {
    int n = 0;
    for (const ChapterDraft& c : chapters) {
        // A chapter's name counts only with fromHeading set; scene names always count.
        if (c.fromHeading) n += project::countWords(c.name);
        for (const SceneDraft& s : c.scenes) {
            n += project::countWords(s.name);
            for (const Paragraph& p : s.paragraphs) n += project::countWords(p.text());
        }
    }
    return n;
}

}  // namespace importer::peer
