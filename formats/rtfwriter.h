#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QStringList>

class QTextDocument;

namespace formats {

// Writes documents as RTF 1.9 that word processors read, and that readRtf()
// reads back to the same text and formats: font family, size in half points,
// bold, italic, underline, strike-out, text colour; alignment (left, centre,
// right, justified), the paragraph model's indent and offset (in twips, so
// any multiple of 1/20 point is kept exactly), space before and after, page
// break before, bullets; tabs, line breaks (U+2028) and any Unicode text as
// \uN with a Windows-1252 fallback. Pictures and other embedded objects are
// left out.
//
// Several documents may be appended to make one file (an export of many
// scenes); each continues with a new paragraph.
class RtfWriter {
public:
    void append(const QTextDocument& document);
    // The whole file: header with font, colour and list tables, then the
    // appended paragraphs.
    QByteArray toRtf() const;

private:
    struct CharProps {
        int font = 0;
        int halfPoints = 24;
        int color = 0;
        bool bold = false, italic = false, underline = false, strike = false;
    };

    int fontIndex(const QString& family);
    int colorIndex(QRgb color);
    void writeCharProps(const CharProps& props);
    void writeText(QStringView text);
    void writeWord(const char* word);
    void writeWord(const char* word, int parameter);

    QByteArray body_;
    QStringList fonts_;
    QList<QRgb> colors_;
    int listCount_ = 0;
    CharProps current_;
    // A control word was written last: text after it needs a delimiting space.
    bool afterWord_ = false;
};

// One document as a whole RTF file.
QByteArray writeRtf(const QTextDocument& document);

}  // namespace formats
