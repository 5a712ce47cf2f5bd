#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "import/peers.h"

// What the readers of other programs' projects share: their files, read
// with bounds and never through a link out of the project, and binders of
// folders and texts made into chapters and scenes.
namespace importer::peer {

class Files {
public:
    // A project folder.
    explicit Files(const QString& folder);
    // A project zipped into one file, its directory checked before anything
    // is unpacked. Throws ImportError.
    static Files zipped(const QString& path);

    // The bytes of the file at `relative` (with '/'), else nothing and why
    // not, for the author: missing, a link out of the project, too large.
    // Throws ImportError once the project's files together pass the bounds.
    std::optional<QByteArray> read(const QString& relative, QString* why);
    bool isFile(const QString& relative) const;
    // The files or the folders directly in `relative` ("" for the top),
    // sorted by name; folders that lead out of the project are left out.
    QStringList entries(const QString& relative, bool folders) const;

private:
    Files() = default;
    QString root_;  // canonical; empty for a zip
    std::map<QString, QByteArray> zipped_;
    qint64 bytesRead_ = 0;
    int filesRead_ = 0;
};

// A binder entry: a folder or a text, with its title and synopsis.
struct Node {
    QString title;
    QString synopsis;
    bool folder = false;
    std::vector<Paragraph> text;
    std::vector<Node> children;
};

// A binder into chapters. A folder that holds texts is a chapter of them
// (texts below them are scenes too); a text at the top is a chapter of one
// scene; a folder of folders is a part, whose chapters come one after
// another. Throws ImportError past the bounds of a project.
std::vector<ChapterDraft> chaptersOf(const std::vector<Node>& binder, QStringList& notes);

// "Key: value" lines at the start of `text`, up to the first blank line;
// lines that begin with white space go on the value before. `body` is where
// the rest begins.
std::map<QString, QString> header(const QString& text, qsizetype* body = nullptr);

// The paragraphs' text, one line each.
QString plainText(const std::vector<Paragraph>& paragraphs);

// The words of the texts and of the names they give the chapters and scenes.
int wordsOf(const std::vector<ChapterDraft>& chapters);

// Bounds no real project comes near.
inline constexpr int MaxFiles = 20'000;
inline constexpr qint64 MaxTextBytes = 64LL << 20;
inline constexpr qint64 MaxProjectBytes = 512LL << 20;

}  // namespace importer::peer
