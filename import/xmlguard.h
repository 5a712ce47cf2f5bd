#pragma once

#include <QXmlStreamReader>

#include "import/source.h"

namespace importer {

// QXmlStreamReader with the bounds a file from elsewhere needs. It never
// loads external entities, and word processors write no document type
// declarations at all, so any DTD (the carrier of entity bombs) or entity
// reference ends the read. Elements are counted and their nesting capped, so
// a deep or huge document costs its size and no more.
class XmlGuard {
public:
    static constexpr int MaxDepth = 256;
    static constexpr qint64 MaxElements = 40'000'000;

    XmlGuard(const QByteArray& xml, QString part);

    // The next token, throwing ImportError for anything refused or malformed.
    QXmlStreamReader::TokenType next();
    QXmlStreamReader& reader() { return reader_; }
    bool atEnd() const { return reader_.atEnd(); }
    int depth() const { return depth_; }
    // The text of the element just started, up to its end.
    QString text();
    // Skips the rest of the current element.
    void skip();
    // Steps to the next element that starts inside the one open at depth
    // `level`; false once that one ends.
    bool nextWithin(int level);

private:
    [[noreturn]] void refuse(const QString& why) const;

    QXmlStreamReader reader_;
    QString part_;
    int depth_ = 0;
    qint64 elements_ = 0;
};

// What the XML readers did since the program started: for tests that bound
// the work a hostile file costs.
qint64 xmlElementsRead();

// A length such as "12pt", "0.5in", "1.27cm", "10mm" in points; 0 for
// anything else.
double lengthPoints(QStringView text);

}  // namespace importer
