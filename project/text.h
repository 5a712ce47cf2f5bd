#pragma once

#include <QByteArray>
#include <QStringList>
#include <QStringView>

class QTextDocument;

namespace project {

// Fills `document` with a text file's content: RTF through the formats
// reader, anything else as plain text (UTF-8, or Windows-1252 when it is not
// valid UTF-8). Returns what the reader noted, for the author.
QStringList readText(const QByteArray& bytes, QTextDocument* document);

// The text alone, as readText() would show it.
QString plainText(const QByteArray& bytes);

// The same text, its paragraphs joined by "\n", read without making a
// document: for the command line, which runs without the GUI application.
QString plainTextOfParagraphs(const QByteArray& bytes);

// Words as a writer counts them: runs of characters between white space
// that hold at least one letter or digit ("--" and a lone "*" are none).
int countWords(QStringView text);
// The words of a text file: countWords(plainText(bytes)), without making a
// document of it.
int countWordsIn(const QByteArray& bytes);

}  // namespace project
