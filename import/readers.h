#pragma once

#include <QByteArray>
#include <QString>
#include <map>

#include "import/source.h"

// One reader per kind of manuscript, each turning a file into a Source.
// Every reader throws ImportError for a file it cannot read or that passes
// the bounds, and never for one it merely reads imperfectly (that goes into
// the Source's losses and notes).
namespace importer {

Source readDocx(const QString& path);
Source readOdt(const QString& path);
Source readRtf(const QByteArray& bytes);
Source readMarkdown(const QByteArray& bytes);
Source readHtml(const QByteArray& bytes);
// UTF-8, UTF-16 or UTF-32 with a byte-order mark, else `encoding` when
// given ("utf-8", "windows-1251", "cp1250", "latin1"), else UTF-8 when the
// bytes are valid UTF-8, else the legacy code page the bytes look like.
Source readPlainText(const QByteArray& bytes, const QString& encoding = {});

// The entries `wanted` of a zipped document, checked against the bounds of
// a manuscript's archive before anything is unpacked. The first is the one
// the format cannot do without; an archive without it is not `kind` ("a DOCX
// document").
std::map<QString, QByteArray> unpack(const QString& path, const QStringList& wanted,
                                     const QString& kind);

// The number text of a list item in a list numbered "decimal",
// "lowerLetter", "upperLetter", "lowerRoman" or "upperRoman".
QString listLabel(const QString& format, int number);

}  // namespace importer
