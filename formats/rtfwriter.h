#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRgb>
#include <QStringList>
#include <QTextFormat>
#include <optional>
#include <vector>

class QTextDocument;

namespace formats {

// Writes documents as RTF 1.9 that word processors read, and that readRtf()
// reads back to the same text and formats: font family, size in half points,
// bold, italic, underline, strike-out, text colour, superscript and
// subscript, highlight (background colour); alignment (left, centre,
// right, justified), the paragraph model's indent and offset (in twips, so
// any multiple of 1/20 point is kept exactly), space before and after, page
// break before, bulleted and numbered lists; tabs, line breaks (U+2028) and any Unicode text as
// \uN with a Windows-1252 fallback. Pictures and other embedded objects are
// left out.
//
// Several documents may be appended to make one file (an export of many
// scenes); each continues with a new paragraph. Touches no widget.
// What a whole book's file adds to the text: the information block, a style
// sheet whose heading styles the blocks of heading level 1 and 2 take, the
// paper, margins and page numbers. Scene files carry none of it.
struct RtfBookInfo {
    QString title;
    QString author;
    int paperWidth = 11906;  // twips
    int paperHeight = 16838;
    int margin = 1134;
    bool pageNumbers = true;
    bool titlePage = false;  // a section of its own without a page number
    // Text before the page number at the head of the numbered pages, which
    // then have no number at the foot; empty for none.
    QString runningHeader;
};

// On the block that starts the book's numbered pages after its title page.
inline constexpr int SectionStartProperty = QTextFormat::UserProperty + 0x5102;

class RtfWriter {
public:
    void setBook(const RtfBookInfo& info) { book_ = info; }
    void append(const QTextDocument& document);
    // The whole file: header with font, colour and list tables, then the
    // appended paragraphs.
    QByteArray toRtf() const;

private:
    struct CharProps {
        int font = 0;
        int halfPoints = 24;
        int color = 0;
        int highlight = 0;  // colour table entry; 0 for none
        int script = 0;     // 1 raised, 2 lowered
        bool bold = false, italic = false, underline = false, strike = false;
    };

    int fontIndex(const QString& family);
    int colorIndex(QRgb color);
    void writeCharProps(const CharProps& props);
    void writeText(QStringView text);
    void writeWord(const char* word);
    void writeWord(const char* word, int parameter);
    // The book's header or footer group with the page number.
    QByteArray pageMarks() const;

    QByteArray body_;
    QStringList fonts_;
    QHash<QString, int> fontIndex_;
    QList<QRgb> colors_;
    QHash<QRgb, int> colorIndex_;
    // Whether each list (\\ls 1, 2, ...) is numbered rather than bulleted.
    std::vector<bool> listNumbered_;
    std::optional<RtfBookInfo> book_;
    CharProps current_;
    // A control word was written last: text after it needs a delimiting space.
    bool afterWord_ = false;
};

// One document as a whole RTF file.
QByteArray writeRtf(const QTextDocument& document);
QByteArray writeRtf(const QTextDocument& document, const RtfBookInfo& book);

}  // namespace formats
