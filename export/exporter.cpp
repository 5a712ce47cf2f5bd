/*
 * Turns a project's story, or its story bible, into a file in one of the formats, or paints the
 * story on a print device. Control runs from a check of the target path, through building one book
 * from the project's content, to the writer that a constant table gives for the format, and last
 * to a single write of the finished bytes. The same table answers the lookups by name, suffix and
 * caption, so a format's row is the one place where these are set. Cancelling travels back as a
 * flag in the result, while a failure the author must hear about is thrown as an ExportError.
 */
#include "export/exporter.h"

#include <QCoreApplication>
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
    // The key that rowOf() searches by; the first row that holds it wins, so each format needs a
    // row of its own.
    Format format;
    // Latin-1 text that formatByName() compares without regard to case. It doubles as the suffix,
    // so it carries no dot.
    const char* name;
    // Marked for translation in the context "Export". formatCaption() looks it up in that same
    // context, and a row marked with another one would stay untranslated.
    const char* caption;
    // A plain function pointer, so a row's lambda can capture nothing and must return exactly
    // std::optional<QByteArray>. Only the PDF row passes on the progress callback and its range;
    // the others drop them.
    Writer write;
};

// clang-format off
const FormatRow kFormats[] = {
    {Format::Rtf, "rtf", QT_TRANSLATE_NOOP("Export", "Rich Text (*.rtf)"),
     [](const Book& b, const ExportOptions& o, const Progress&, int, int) -> std::optional<QByteArray> { return toRtf(b, o); }},
    {Format::Odt, "odt", QT_TRANSLATE_NOOP("Export", "OpenDocument Text (*.odt)"),
     [](const Book& b, const ExportOptions& o, const Progress&, int, int) { return toOdt(b, o); }},
    {Format::Docx, "docx", QT_TRANSLATE_NOOP("Export", "Word document (*.docx)"),
     [](const Book& b, const ExportOptions& o, const Progress&, int, int) { return toDocx(b, o); }},
    {Format::Epub, "epub", QT_TRANSLATE_NOOP("Export", "EPUB 3 e-book (*.epub)"),
     [](const Book& b, const ExportOptions& o, const Progress&, int, int) { return toEpub(b, o); }},
    {Format::Pdf, "pdf", QT_TRANSLATE_NOOP("Export", "PDF (*.pdf)"),
     [](const Book& b, const ExportOptions& o, const Progress& p, int from, int to) { return toPdf(b, o, p, from, to); }},
    {Format::Html, "html", QT_TRANSLATE_NOOP("Export", "Web page (*.html)"),
     [](const Book& b, const ExportOptions& o, const Progress&, int, int) -> std::optional<QByteArray> { return toHtml(b, o); }},
    {Format::Text, "txt", QT_TRANSLATE_NOOP("Export", "Plain text (*.txt)"),
     [](const Book& b, const ExportOptions&, const Progress&, int, int) -> std::optional<QByteArray> { return toText(b); }},
};
// clang-format on

// Other names that are taken for a format, as words and as suffixes.
const std::pair<const char*, Format> kAliases[] = {{"text", Format::Text}, {"htm", Format::Html}};

// The reference points into the constant table and stays valid for the whole run.
const FormatRow& rowOf(Format format) {
    for (const FormatRow& row : kFormats)
        if (row.format == format) return row;
    // Reached only when a Format has no row in kFormats, which is a mistake in the program and not
    // in the author's input, hence no ExportError.
    throw std::logic_error("a format without a row");
}

}  // namespace

// Tries the table first and the aliases after it, both without regard to case: "DOCX" finds its
// row, "htm" gets to Html through the aliases. An empty or unknown name matches neither and gives
// nothing.
std::optional<Format> formatByName(const QString& name) {
    for (const FormatRow& row : kFormats)
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0) return row.format;
    for (const auto& [alias, format] : kAliases)
        if (name.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0) return format;
    return std::nullopt;
}

// Gives the table's spelling whatever name was asked for: "text" leads to Format::Text, whose name
// here is "txt".
QString formatName(Format format) {
    return QString::fromLatin1(rowOf(format).name);
}

// Translated at each call and not when the table is set up, so the caption follows the translator
// installed at that moment.
QString formatCaption(Format format) {
    return QCoreApplication::translate("Export", rowOf(format).caption);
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

// QFileInfo::suffix() is what follows the last dot, so "draft.v2.docx" is a Word document. A name
// without a dot has an empty suffix and gives nothing.
std::optional<Format> formatOfFile(const QString& path) {
    return formatByName(QFileInfo(path).suffix());
}

std::optional<QByteArray> render(const Book& book, Format format, const ExportOptions& options,
                                 const Progress& progress, int from, int to) {
    const std::optional<QByteArray> bytes = rowOf(format).write(book, options, progress, from, to);
    // A cancelled PDF gives nothing; the other writers fail only when
    // their container cannot be made.
    if (format == Format::Pdf) return bytes;
    // From here on an empty result cannot mean a cancel, because these writers never see the
    // progress callback; it is reported as an error instead.
    if (!bytes)
        throw ExportError(QCoreApplication::translate("Export", "The %1 file could not be made.")
                              .arg(formatName(format).toUpper()));
    return bytes;
}

namespace {

// Whether the book is exported or printed, for the messages: whole
// sentences each, so that every language can word them.
enum class Verb { Export, Print };

// Counts the scenes listed in the chapters, whatever their status or text. A project whose scenes
// are all unused passes here and is caught in bookOf(), which can then tell the author which
// options to change.
void requireScenes(const project::IndexContent& content, Verb verb) {
    int scenes = 0;
    for (const model::ChapterEntry& c : content.story.chapters) scenes += int(c.scenes.size());
    if (scenes == 0)
        throw ExportError(
            verb == Verb::Export
                ? QCoreApplication::translate("Export", "The project has no scenes to export.")
                : QCoreApplication::translate("Export", "The project has no scenes to print."));
}

// The book every export and the printout are made from; nothing when
// cancelled. Progress runs from 0 to `to` over the scenes.
std::optional<Book> bookOf(const project::ProjectFiles& files, const ExportOptions& options,
                           Verb verb, const Progress& progress, int to, ExportResult& result) {
    // The reader that buildBook() calls with a scene's id. A missing and an unreadable file look
    // the same to it; the reason reaches the author through files.problems() below.
    const auto texts = [&files](int id) -> std::optional<QByteArray> {
        const std::optional<project::TextFile> t = files.text(id);
        if (!t || t->unreadable) return std::nullopt;
        return t->bytes;
    };
    // Captures `files` by reference in `texts`, which is fine as the reader is used only during
    // this call.
    std::optional<Book> book = buildBook(files.content(), texts, options, progress, 0, to);
    if (!book) {
        result.cancelled = true;
        return book;
    }
    // Assigned, not appended, so anything the caller adds to the problems has to come after this
    // call.
    result.problems = files.problems() + book->problems;
    result.chapters = int(book->chapters.size());
    if (book->chapters.empty())
        throw ExportError(verb == Verb::Export
                              ? QCoreApplication::translate(
                                    "Export",
                                    "Every chapter is unused or empty; include unused or empty "
                                    "chapters to export them.")
                              : QCoreApplication::translate(
                                    "Export",
                                    "Every chapter is unused or empty; include unused or empty "
                                    "chapters to print them."));
    return book;
}

// Reading the scenes takes most of the time, except for the pages of PDF
// and print.
constexpr int kPagesFrom = 40;

}  // namespace

// Three tests in order, each with a message of its own: the project's own files, a target that is
// a folder, a parent folder that does not exist. A relative path is taken from the current
// directory.
void checkOutput(const QString& projectFolder, const QString& output) {
    // Before the folder test: the project's own folders are refused by name.
    const QString own = project::ownFileAt(projectFolder, output);
    if (!own.isEmpty())
        throw ExportError(QCoreApplication::translate(
                              "Export",
                              "Cannot export to %1: it is %2. Choose a file outside the "
                              "project's own files, for example beside the project folder.")
                              .arg(QDir::toNativeSeparators(output), own));
    const QFileInfo target(output);
    if (target.isDir())
        throw ExportError(QCoreApplication::translate("Export", "%1 is a folder.")
                              .arg(QDir::toNativeSeparators(output)));
    if (!QFileInfo(target.absolutePath()).isDir())
        throw ExportError(QCoreApplication::translate("Export", "The folder %1 does not exist.")
                              .arg(QDir::toNativeSeparators(target.absolutePath())));
}

ExportResult exportProject(const project::ProjectFiles& files, Format format, const QString& output,
                           const ExportOptions& options, const Progress& progress) {
    // Comes before any scene is read, so that a refused path costs the author no waiting.
    checkOutput(files.folder(), output);
    ExportResult result;
    const Verb verb = Verb::Export;
    // The percentage where building ends and writing begins: 40 for PDF, whose pages take long to
    // lay out, 80 for the others.
    const int split = format == Format::Pdf ? kPagesFrom : 80;
    std::optional<Book> book;
    if (options.bible) {
        // The bible is built in one step without progress or cancelling, so the first callback
        // comes from the writer or from the check at 99.
        book = buildBible(files.content(), options);
        result.problems = files.problems();
        result.chapters = int(book->chapters.size());
        if (book->chapters.empty())
            throw ExportError(QCoreApplication::translate(
                "Export", "The project has no characters, locations or items to export."));
    } else {
        requireScenes(files.content(), verb);
        book = bookOf(files, options, verb, progress, split, result);
        // Cancelled while the scenes were read; bookOf() has already set the flag.
        if (!book) return result;
        const QString cover = files.content().settings.coverImage;
        // Only an e-book of the story asks for the cover. One that cannot be read adds a line to
        // the problems and the export goes on.
        if (format == Format::Epub && !cover.isEmpty()) {
            QString problem;
            if (const std::optional<QByteArray> image =
                    project::readCoverImage(files.folder(), cover, &problem))
                book->coverImage = *image;
            else
                result.problems << QCoreApplication::translate("Export",
                                                               "%1 The book has no cover.")
                                       .arg(problem);
        }
    }

    const std::optional<QByteArray> bytes = render(*book, format, options, progress, split, 99);
    // The last chance to cancel, just before the target is touched. An empty result gets here only
    // from a cancelled PDF, as render() throws for the other formats.
    if (!bytes || (progress && !progress(99))) {
        result.cancelled = true;
        return result;
    }
    // Not QSaveFile: it renames its file into place even when the final
    // flush of its buffer failed (a full disk), replacing the previous file
    // with a truncated one.
    QString error;
    if (!project::writeFileAtomically(output, *bytes, &error)) throw ExportError(error);
    // The file is in place by now, so the callback's answer is ignored.
    if (progress) progress(100);
    return result;
}

// Takes the same path as exportProject() without an output file: no path to check, and paintBook()
// draws on the device in place of a writer.
ExportResult printProject(const project::ProjectFiles& files, QPagedPaintDevice* device,
                          const ExportOptions& options, const Progress& progress) {
    ExportResult result;
    const Verb verb = Verb::Print;
    requireScenes(files.content(), verb);
    const std::optional<Book> book = bookOf(files, options, verb, progress, kPagesFrom, result);
    // An empty book means that bookOf() was cancelled and has set the flag; paintBook() returning
    // false is a cancel during the pages.
    if (book && !paintBook(*book, options, device, progress, kPagesFrom, 100))
        result.cancelled = true;
    return result;
}

}  // namespace exporter
