#include "export/exporter.h"

#include <QDir>
#include <QFileInfo>

#include "export/writers.h"
#include "project/cover.h"
#include "project/diskio.h"
#include "project/files.h"
#include "project/ownfiles.h"

namespace exporter {

namespace {

using Writer = std::optional<QByteArray> (*)(const Book&, const ExportOptions&, const Progress&,
                                             int from, int to);

// Every format: its name (also the file suffix), the Export dialog's entry
// and its writer, in the order the dialog lists them. The command line's
// help and the dialog are made from this table.
struct FormatRow {
    Format format;
    const char* name;
    const char* caption;
    Writer write;
};

// clang-format off
const FormatRow kFormats[] = {
    {Format::Rtf, "rtf", "Rich Text (*.rtf)",
     [](const Book& b, const ExportOptions& o, const Progress&, int, int) -> std::optional<QByteArray> { return toRtf(b, o); }},
    {Format::Odt, "odt", "OpenDocument Text (*.odt)",
     [](const Book& b, const ExportOptions& o, const Progress&, int, int) { return toOdt(b, o); }},
    {Format::Docx, "docx", "Word document (*.docx)",
     [](const Book& b, const ExportOptions& o, const Progress&, int, int) { return toDocx(b, o); }},
    {Format::Epub, "epub", "EPUB 3 e-book (*.epub)",
     [](const Book& b, const ExportOptions& o, const Progress&, int, int) { return toEpub(b, o); }},
    {Format::Pdf, "pdf", "PDF (*.pdf)",
     [](const Book& b, const ExportOptions& o, const Progress& p, int from, int to) { return toPdf(b, o, p, from, to); }},
    {Format::Html, "html", "Web page (*.html)",
     [](const Book& b, const ExportOptions& o, const Progress&, int, int) -> std::optional<QByteArray> { return toHtml(b, o); }},
    {Format::Text, "txt", "Plain text (*.txt)",
     [](const Book& b, const ExportOptions&, const Progress&, int, int) -> std::optional<QByteArray> { return toText(b); }},
};
// clang-format on

// Other names that are taken for a format, as words and as suffixes.
const std::pair<const char*, Format> kAliases[] = {{"text", Format::Text}, {"htm", Format::Html}};

const FormatRow& rowOf(Format format) {
    for (const FormatRow& row : kFormats)
        if (row.format == format) return row;
    throw std::logic_error("a format without a row");
}

}  // namespace

std::optional<Format> formatByName(const QString& name) {
    for (const FormatRow& row : kFormats)
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0) return row.format;
    for (const auto& [alias, format] : kAliases)
        if (name.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0) return format;
    return std::nullopt;
}

QString formatName(Format format) {
    return QString::fromLatin1(rowOf(format).name);
}

QString formatCaption(Format format) {
    return QString::fromLatin1(rowOf(format).caption);
}

std::vector<Format> formats() {
    std::vector<Format> all;
    for (const FormatRow& row : kFormats) all.push_back(row.format);
    return all;
}

QStringList formatNames() {
    QStringList names;
    for (const FormatRow& row : kFormats) names << QString::fromLatin1(row.name);
    return names;
}

std::optional<Format> formatOfFile(const QString& path) {
    return formatByName(QFileInfo(path).suffix());
}

std::optional<QByteArray> render(const Book& book, Format format, const ExportOptions& options,
                                 const Progress& progress, int from, int to) {
    const std::optional<QByteArray> bytes = rowOf(format).write(book, options, progress, from, to);
    // A cancelled PDF gives nothing; the other writers fail only when
    // their container cannot be made.
    if (format == Format::Pdf) return bytes;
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
    const int split = format == Format::Pdf ? kPagesFrom : 80;
    std::optional<Book> book;
    if (options.bible) {
        book = buildBible(files.content(), options);
        result.problems = files.problems();
        result.chapters = int(book->chapters.size());
        if (book->chapters.empty())
            throw ExportError(
                QStringLiteral("The project has no characters, locations or items to export."));
    } else {
        requireScenes(files.content(), verb);
        book = bookOf(files, options, verb, progress, split, result);
        if (!book) return result;
        const QString cover = files.content().settings.coverImage;
        if (format == Format::Epub && !cover.isEmpty()) {
            QString problem;
            if (const std::optional<QByteArray> image =
                    project::readCoverImage(files.folder(), cover, &problem))
                book->coverImage = *image;
            else
                result.problems << problem + QStringLiteral(" The book has no cover.");
        }
    }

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
