#pragma once

#include <QByteArray>
#include <QList>
#include <optional>
#include <utility>

#include "export/book.h"

class QPagedPaintDevice;
class QTextDocument;

// The book in each format, as the bytes of the whole file. The zipped
// formats give nothing when the archive could not be made; the PDF writer
// gives nothing when cancelled.
namespace exporter {

QByteArray toText(const Book& book);
QByteArray toHtml(const Book& book, const ExportOptions& options);
std::optional<QByteArray> toEpub(const Book& book, const ExportOptions& options);
std::optional<QByteArray> toOdt(const Book& book, const ExportOptions& options);
std::optional<QByteArray> toDocx(const Book& book, const ExportOptions& options);
QByteArray toRtf(const Book& book, const ExportOptions& options);
// Pages of A4 with 2 cm margins and page numbers; progress over the pages.
std::optional<QByteArray> toPdf(const Book& book, const ExportOptions& options,
                                const Progress& progress = {}, int from = 0, int to = 100);
// New versions of the ToUnicode maps of a PDF that QPdfWriter made of
// `book`, for the fonts whose map gives text the book does not hold (a
// radical for an ideograph, a ligature for its letters) or none (characters
// beyond U+FFFF): the object number and the whole object.
QList<std::pair<qint64, QByteArray>> correctedTextMaps(const QByteArray& pdf, const Book& book);

// The running header before its page number: "Surname / Title / ".
QString runningHeader(const Book& book);

// A PDF with the book's title, author and language in its document
// information, and a bookmark for each chapter at its first page (from 0);
// the PDF unchanged when it is not one QPdfWriter made.
QByteArray withDocumentInfo(const QByteArray& pdf, const Book& book,
                            const std::vector<int>& chapterPages = {});
// The book on the pages of `device` as it is set up (a PDF writer, a
// printer), page numbers at the foot, in black on white whatever the
// application's palette; progress over the pages. False when cancelled.
// `chapterPages`, when given, gets the page (from 0) each chapter starts on.
bool paintBook(const Book& book, const ExportOptions& options, QPagedPaintDevice* device,
               const Progress& progress = {}, int from = 0, int to = 100,
               std::vector<int>* chapterPages = nullptr);

// The book as one rich-text document (chapters start on a new page), the
// source of the RTF and PDF files and of the printout. `scale`: the layout
// device's pixels per 96-dpi pixel (1 for a document that is not drawn).
// With `forPages` (PDF and print), text that needs no shaping is laid out
// without it, as the editor draws it: no kerning or ligatures, in a fraction
// of the time.
void fillDocument(const Book& book, const ExportOptions& options, QTextDocument* document,
                  double scale = 1, bool forPages = false);

}  // namespace exporter
