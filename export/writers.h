#pragma once

#include <QByteArray>
#include <optional>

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
// The book on the pages of `device` as it is set up (a PDF writer, a
// printer), page numbers at the foot, in black on white whatever the
// application's palette; progress over the pages. False when cancelled.
bool paintBook(const Book& book, const ExportOptions& options, QPagedPaintDevice* device,
               const Progress& progress = {}, int from = 0, int to = 100);

// The book as one rich-text document (chapters start on a new page), the
// source of the RTF and PDF files and of the printout. For pages (PDF and
// print), text that needs no shaping is laid out without it, as the editor
// draws it: no kerning or ligatures, in a fraction of the time.
void fillDocument(const Book& book, const ExportOptions& options, QTextDocument* document,
                  bool forPages = false);

}  // namespace exporter
