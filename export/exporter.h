#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <vector>

#include "export/book.h"

class QPagedPaintDevice;

namespace project {
class ProjectFiles;
}

// Export of a project's story to the formats publishers and readers use.
// Runs on any thread that may use QTextDocument (PDF needs a
// QGuiApplication); touches no widget.
namespace exporter {

enum class Format { Rtf, Odt, Docx, Epub, Pdf, Html, Text };

// "rtf", "odt", "docx", "epub", "pdf", "html", "txt" (also "text").
std::optional<Format> formatByName(const QString& name);
QString formatName(Format format);  // the first of the names above
QStringList formatNames();          // one name a format, in the order of formats()
// Every format, in the order the Export dialog lists them.
std::vector<Format> formats();
// The Export dialog's entry: "Rich Text (*.rtf)".
QString formatCaption(Format format);
// The format a file name's suffix stands for.
std::optional<Format> formatOfFile(const QString& path);

// The export could not be made; nothing was written. For the author.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

struct ExportResult {
    bool cancelled = false;  // nothing was written
    QStringList problems;    // what could not be read; exported as far as it could be
    int chapters = 0;
};

// The book in the format; nothing when cancelled.
std::optional<QByteArray> render(const Book& book, Format format, const ExportOptions& options,
                                 const Progress& progress = {}, int from = 0, int to = 100);

// Throws ExportError when the book cannot go to `output`: a folder, a file
// in a folder that does not exist, or one of the files and folders of the
// project in `projectFolder` (however the path is spelt).
void checkOutput(const QString& projectFolder, const QString& output);

// Writes the project's story to `output` (replacing a file there), or with
// `options.bible` its story bible; an EPUB of the story gets the project's
// cover image, if it has one (one that cannot be read is a problem). The file
// appears whole or not at all: a cancelled or failed export leaves what was
// there before. Throws ExportError when checkOutput() refuses the file, when
// the project has no scene (for the bible: no character, location or item),
// when the options leave no chapter, or when the file cannot be written.
ExportResult exportProject(const project::ProjectFiles& files, Format format, const QString& output,
                           const ExportOptions& options, const Progress& progress = {});

// The margins of the book's pages, the PDF's as a printer's.
void setBookMargins(QPagedPaintDevice* device);

// Prints the project's story on `device` (a printer set up by the caller):
// the book the PDF export makes with these options, on the device's pages.
// Throws ExportError when the project has no scene or the options leave no
// chapter.
ExportResult printProject(const project::ProjectFiles& files, QPagedPaintDevice* device,
                          const ExportOptions& options, const Progress& progress = {});

}  // namespace exporter
