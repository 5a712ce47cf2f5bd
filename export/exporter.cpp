#include "export/exporter.h"

#include <QDir>
#include <QFileInfo>

#include "export/writers.h"
#include "project/diskio.h"
#include "project/files.h"
#include "project/ownfiles.h"

namespace exporter {

namespace {

struct Named {
    const char* name;
    Format format;
};

constexpr Named kNames[] = {{"rtf", Format::Rtf},   {"odt", Format::Odt},   {"docx", Format::Docx},
                            {"epub", Format::Epub}, {"pdf", Format::Pdf},   {"html", Format::Html},
                            {"txt", Format::Text},  {"text", Format::Text}, {"htm", Format::Html}};

}  // namespace

std::optional<Format> formatByName(const QString& name) {
    for (const Named& n : kNames)
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) return n.format;
    return std::nullopt;
}

QString formatName(Format format) {
    for (const Named& n : kNames)
        if (n.format == format) return QString::fromLatin1(n.name);
    return {};
}

QStringList formatNames() {
    QStringList names;
    for (const Named& n : kNames)
        if (formatName(n.format) == QLatin1String(n.name)) names << QString::fromLatin1(n.name);
    return names;
}

std::optional<Format> formatOfFile(const QString& path) {
    return formatByName(QFileInfo(path).suffix());
}

std::optional<QByteArray> render(const Book& book, Format format, const ExportOptions& options,
                                 const Progress& progress, int from, int to) {
    std::optional<QByteArray> bytes;
    switch (format) {
        case Format::Rtf:
            bytes = toRtf(book, options);
            break;
        case Format::Odt:
            bytes = toOdt(book, options);
            break;
        case Format::Docx:
            bytes = toDocx(book, options);
            break;
        case Format::Epub:
            bytes = toEpub(book, options);
            break;
        case Format::Pdf:
            return toPdf(book, options, progress, from, to);
        case Format::Html:
            bytes = toHtml(book, options);
            break;
        case Format::Text:
            bytes = toText(book);
            break;
    }
    if (!bytes)
        throw ExportError(
            QStringLiteral("The %1 file could not be made.").arg(formatName(format).toUpper()));
    return bytes;
}

namespace {

// `verb`: "export" or "print", for the messages.
void requireScenes(const project::IndexContent& content, const QString& verb) {
    int scenes = 0;
    for (const model::ChapterEntry& c : content.story.chapters) scenes += int(c.scenes.size());
    if (scenes == 0)
        throw ExportError(QStringLiteral("The project has no scenes to %1.").arg(verb));
}

// The book every export and the printout are made from; nothing when
// cancelled. Progress runs from 0 to `to` over the scenes.
std::optional<Book> bookOf(const project::ProjectFiles& files, const ExportOptions& options,
                           const QString& verb, const Progress& progress, int to,
                           ExportResult& result) {
    const auto texts = [&files](int id) -> std::optional<QByteArray> {
        const std::optional<project::TextFile> t = files.text(id);
        if (!t || t->unreadable) return std::nullopt;
        return t->bytes;
    };
    std::optional<Book> book = buildBook(files.content(), texts, options, progress, 0, to);
    if (!book) {
        result.cancelled = true;
        return book;
    }
    result.problems = files.problems() + book->problems;
    result.chapters = int(book->chapters.size());
    if (book->chapters.empty())
        throw ExportError(
            QStringLiteral("Every chapter is unused or empty; include unused or empty chapters "
                           "to %1 them.")
                .arg(verb));
    return book;
}

// Reading the scenes takes most of the time, except for the pages of PDF
// and print.
constexpr int kPagesFrom = 40;

}  // namespace

void checkOutput(const QString& projectFolder, const QString& output) {
    // Before the folder test: the project's own folders are refused by name.
    const QString own = project::ownFileAt(projectFolder, output);
    if (!own.isEmpty())
        throw ExportError(QStringLiteral("Cannot export to %1: it is %2. Choose a file outside the "
                                         "project's own files, for example beside the project "
                                         "folder.")
                              .arg(QDir::toNativeSeparators(output), own));
    const QFileInfo target(output);
    if (target.isDir())
        throw ExportError(QStringLiteral("%1 is a folder.").arg(QDir::toNativeSeparators(output)));
    if (!QFileInfo(target.absolutePath()).isDir())
        throw ExportError(QStringLiteral("The folder %1 does not exist.")
                              .arg(QDir::toNativeSeparators(target.absolutePath())));
}

ExportResult exportProject(const project::ProjectFiles& files, Format format, const QString& output,
                           const ExportOptions& options, const Progress& progress) {
    checkOutput(files.folder(), output);
    ExportResult result;
    const QString verb = QStringLiteral("export");
    requireScenes(files.content(), verb);

    const int split = format == Format::Pdf ? kPagesFrom : 80;
    const std::optional<Book> book = bookOf(files, options, verb, progress, split, result);
    if (!book) return result;

    const std::optional<QByteArray> bytes = render(*book, format, options, progress, split, 99);
    if (!bytes || (progress && !progress(99))) {
        result.cancelled = true;
        return result;
    }
    // Not QSaveFile: it renames its file into place even when the final
    // flush of its buffer failed (a full disk), replacing the previous file
    // with a truncated one.
    QString error;
    if (!project::writeFileAtomically(output, *bytes, &error)) throw ExportError(error);
    if (progress) progress(100);
    return result;
}

ExportResult printProject(const project::ProjectFiles& files, QPagedPaintDevice* device,
                          const ExportOptions& options, const Progress& progress) {
    ExportResult result;
    const QString verb = QStringLiteral("print");
    requireScenes(files.content(), verb);
    const std::optional<Book> book = bookOf(files, options, verb, progress, kPagesFrom, result);
    if (book && !paintBook(*book, options, device, progress, kPagesFrom, 100))
        result.cancelled = true;
    return result;
}

}  // namespace exporter
