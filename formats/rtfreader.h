#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <QStringView>
#include <functional>

class QTextDocument;

namespace formats {

struct RtfReadResult {
    // False when the bytes are not RTF at all; the document is then unchanged.
    bool isRtf = false;
    // What could not be read as it was, each said once, for the user.
    QStringList warnings;
};

// Whether `bytes` start like an RTF file ("{\rtf", after a UTF-8 byte-order
// mark and white space).
bool isRtf(QByteArrayView bytes);

// Reads RTF into `document`, replacing its text in one edit block. The
// document's default font and settings stay; its undo history is cleared and
// it is left unmodified. Touches no widget: it may run in a worker thread on
// a document that thread owns.
//
// Reads what writeRtf() writes, and the same features from other word
// processors: code pages (\ansicpg, a font's \fcharset or \cpg, \'hh),
// \uN with \uc fallbacks, \upr groups (their \ud Unicode text, else
// their ANSI text), \plain and \pard, tabs, line and paragraph breaks, page
// breaks (\page, \pagebb), outline levels (\outlinelevel) as heading levels,
// font and colour tables, superscript and subscript (\super, \sub, \up, \dn),
// highlight (\highlight, \cb, \chcbpat), the formatting of style sheet entries
// (\s, \cs) where the text names them, bulleted and numbered lists from list
// tables, \pn numbering or the \listtext / \pntext fallback (lists numbered in
// any style become lists numbered 1., 2., ...), hyperlink results, table cells as
// paragraphs, footnotes as their text in brackets where they are referenced.
// Destinations marked \* that it does not know, pictures, headers,
// footers, comments, hidden text and deleted revisions are left out; unknown
// control words are ignored. Malformed input never fails: unbalanced braces,
// huge numbers and deep nesting are read as far as they make sense and reported
// in the warnings. Input far beyond real documents is bounded (200 nested
// groups, 256 fonts, 256 paragraphs to one Qt list) so that reading stays
// linear in its size.
RtfReadResult readRtf(QByteArrayView rtf, QTextDocument* document);

// The text readRtf() would give the document, one paragraph at a time,
// without making a document:
// for counting or searching a file in a fraction of the time. False, and no
// call, when the bytes are not RTF.
bool readRtfParagraphs(QByteArrayView rtf, const std::function<void(QStringView)>& paragraph);

}  // namespace formats
