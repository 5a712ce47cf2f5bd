/*
 * Turns a QTextDocument into RTF bytes. RtfWriter::append() walks the blocks once, writing
 * paragraphs into a body buffer while it collects the fonts, colours and lists they use; toRtf()
 * then writes the tables from those collections and puts the body after them. append() must
 * therefore run before toRtf(), and book information must be set before either. Text and control
 * words share one flag, afterWord_, which records whether the next plain character needs a
 * separating space. Character formatting is written as differences from the last state written,
 * and that state carries over from paragraph to paragraph.
 */
#include "formats/rtfwriter.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <cmath>
#include <unordered_map>

#include "formats/paragraphmodel.h"
#include "formats/rtfcodepages.h"

namespace formats {

namespace {

// Limits of common word processors; values beyond them are clamped.
constexpr int MaxTwips = 31680;  // 22 inches
// In half points, so the largest size written is 1638 pt.
constexpr int MaxHalfPoints = 3276;

// A point is 1/72 inch and a twip 1/1440 inch.
constexpr double TwipsPerPoint = 20.0;
constexpr double TwipsPerPixel = TwipsPerPoint / PixelsPerPoint;  // 15 at 96 dpi

// Converts to whole twips, limited in both directions. The finite check has to come before the
// cast, because converting NaN to int is undefined; NaN and infinity both give 0.
int twips(double value, double perUnit) {
    const double t = std::round(value * perUnit);
    if (!std::isfinite(t)) return 0;
    return int(std::clamp(t, double(-MaxTwips), double(MaxTwips)));
}

const char HexDigits[] = "0123456789abcdef";

}  // namespace

// The flag makes writeText() put a space before plain text. Without it, the word \b followed by
// the text "old" would be read as the unknown word \bold. Another control word needs no space,
// since its backslash ends this one.
void RtfWriter::writeWord(const char* word) {
    body_ += word;
    afterWord_ = true;
}

void RtfWriter::writeWord(const char* word, int parameter) {
    body_ += word;
    body_ += QByteArray::number(parameter);
    afterWord_ = true;
}

// Returns the zero-based position in fonts_, adding the family on first use. toRtf() writes the
// font table in the same order, so the number is valid as the N of \fN; entries must not be
// reordered or removed once handed out.
int RtfWriter::fontIndex(const QString& family) {
    const auto it = fontIndex_.constFind(family);
    if (it != fontIndex_.constEnd()) return *it;
    fonts_.append(family);
    return fontIndex_[family] = int(fonts_.size()) - 1;
}

// Alpha is dropped first, so colours that differ only in transparency share one entry. The result
// is one-based: the first colour added gets 1.
int RtfWriter::colorIndex(QRgb color) {
    color = qRgb(qRed(color), qGreen(color), qBlue(color));
    const auto it = colorIndex_.constFind(color);
    if (it != colorIndex_.constEnd()) return *it;
    colors_.append(color);
    // Entry 0 is the automatic colour.
    return colorIndex_[color] = int(colors_.size());
}

// Writes only what differs from current_, then makes props the new state. This relies on \pard
// resetting paragraph properties but not character ones, and on nothing else changing formatting
// in the body outside a group.
void RtfWriter::writeCharProps(const CharProps& props) {
    if (props.font != current_.font) writeWord("\\f", props.font);
    if (props.halfPoints != current_.halfPoints) writeWord("\\fs", props.halfPoints);
    if (props.bold != current_.bold) writeWord(props.bold ? "\\b" : "\\b0");
    if (props.italic != current_.italic) writeWord(props.italic ? "\\i" : "\\i0");
    if (props.underline != current_.underline) writeWord(props.underline ? "\\ul" : "\\ulnone");
    if (props.strike != current_.strike) writeWord(props.strike ? "\\strike" : "\\strike0");
    if (props.color != current_.color) writeWord("\\cf", props.color);
    if (props.script != current_.script)
        writeWord(props.script == 1 ? "\\super" : props.script == 2 ? "\\sub" : "\\nosupersub");
    // Highlight for Word, which draws \\highlight and ignores \\cb; the same
    // colour as character shading for readers that know that instead.
    if (props.highlight != current_.highlight) writeWord("\\highlight", props.highlight);
    current_ = props;
}

// Appends text with RTF escaping, leaving the body pure ASCII. It works on UTF-16 units, so a
// surrogate pair passes through as two separate units.
void RtfWriter::writeText(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x20 && u < 0x7F) {
            // A reader swallows one space after a control word. Text that itself starts with a
            // space thus gets two: the first ends the word, the second is kept.
            if (afterWord_) body_ += ' ';
            afterWord_ = false;
            if (u == '\\' || u == '{' || u == '}') {
                body_ += '\\';
                body_ += char(u);
                continue;
            }
            // The run of plain ASCII that starts here, in one go.
            qsizetype end = i + 1;
            // Stops at anything that needs escaping, which the outer loop then handles.
            while (end < text.size()) {
                const char16_t v = text[end].unicode();
                if (v < 0x20 || v >= 0x7F || v == '\\' || v == '{' || v == '}') break;
                ++end;
            }
            const qsizetype at = body_.size();
            body_.resize(at + (end - i));
            char* out = body_.data() + at;
            for (qsizetype k = i; k < end; ++k) *out++ = char(text[k].unicode());
            // The loop's ++i then lands on end, the first character not copied.
            i = end - 1;
            continue;
        }
        switch (u) {
            case u'\t':
                writeWord("\\tab");
                continue;
            case 0x2028:
                writeWord("\\line");
                continue;
            case 0x00A0:
                // Control symbols such as \~ end by themselves; a space after one would show up as
                // text, so the flag is cleared.
                body_ += "\\~";
                afterWord_ = false;
                continue;
            case 0x00AD:
                body_ += "\\-";
                afterWord_ = false;
                continue;
            case 0x2011:
                body_ += "\\_";
                afterWord_ = false;
                continue;
            // Object replacement (pictures) and frame markers carry no text.
            case 0xFFFC:
            case 0xFDD0:
            case 0xFDD1:
                continue;
            default:
                break;
        }
        // Tab was handled above; the remaining control characters have no place in the text and
        // are dropped.
        if (u < 0x20 || u == 0x7F) continue;
        // \uN takes a signed 16-bit number; characters beyond the BMP are
        // written as their two surrogates.
        writeWord("\\u", u > 0x7FFF ? int(u) - 0x10000 : int(u));
        if (const char b = rtf::windows1252Byte(u)) {
            body_ += "\\'";
            body_ += HexDigits[uchar(b) >> 4];
            body_ += HexDigits[uchar(b) & 0xF];
            afterWord_ = false;
        } else {
            body_ += afterWord_ ? " ?" : "?";
            afterWord_ = false;
        }
    }
}

// May be called on a writer that already holds text: fonts, colours and list numbers carry on from
// where they were.
void RtfWriter::append(const QTextDocument& document) {
    const QFont defaultFont = document.defaultFont();
    // Registers the default font first, so that it gets index 0, the font \deff0 in the header
    // names.
    if (fonts_.isEmpty()) fontIndex(defaultFont.family());

    // The font as Qt draws it: the format's own properties over the
    // document's default font.
    auto charProps = [&](const QTextCharFormat& format) {
        const QFont font = format.font().resolve(defaultFont);
        CharProps props;
        const QStringList families = font.families();
        props.font = fontIndex(families.isEmpty() ? font.family() : families.first());
        // pointSizeF() is -1 for a font sized in pixels, so the size is then worked out from the
        // pixel size.
        double points = font.pointSizeF();
        if (points <= 0) points = font.pixelSize() / PixelsPerPoint;
        // Rounds to the nearest half point: 11.5 pt gives 23. The lower limit keeps a tiny or
        // missing size from becoming 0.
        props.halfPoints = std::clamp(int(std::lround(points * 2)), 1, MaxHalfPoints);
        // RTF knows only bold or not: DemiBold and heavier count as bold, Medium does not.
        props.bold = font.weight() > QFont::Medium;
        props.italic = font.italic();
        props.underline = font.underline();
        props.strike = font.strikeOut();
        // A colour is taken only where the format sets a brush; otherwise the CharProps default
        // stands and no table entry is made.
        if (format.hasProperty(QTextFormat::ForegroundBrush) &&
            format.foreground().style() != Qt::NoBrush)
            props.color = colorIndex(format.foreground().color().rgb());
        if (format.hasProperty(QTextFormat::BackgroundBrush) &&
            format.background().style() != Qt::NoBrush)
            props.highlight = colorIndex(format.background().color().rgb());
        switch (format.verticalAlignment()) {
            case QTextCharFormat::AlignSuperScript:
                props.script = 1;
                break;
            case QTextCharFormat::AlignSubScript:
                props.script = 2;
                break;
            default:
                break;
        }
        return props;
    };

    // Fragments share their document's formats; each is resolved once.
    std::unordered_map<int, CharProps> resolved;
    // Format indexes mean something only within one document, which is why the cache is local to
    // this call. Fragments and block formats index the same collection, so both can use it.
    auto propsOf = [&](int formatIndex, const QTextCharFormat& format) {
        auto it = resolved.find(formatIndex);
        if (it == resolved.end()) it = resolved.emplace(formatIndex, charProps(format)).first;
        return it->second;
    };

    // Maps each list to its \ls number, its one-based position in listNumbered_, given at the
    // first item met.
    std::unordered_map<const QTextList*, int> lists;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        const bool section = book_ && format.boolProperty(SectionStartProperty);
        if (section) {
            // \sect closes the section before, and \sectd resets the properties of the new one, so
            // page numbering and the header or footer are stated again for each. The newline also
            // ends the last control word, hence the cleared flag.
            body_ += "\\sect\\sectd\\sbkpage\\pgnrestart\\pgnstarts1" + pageMarks() + '\n';
            afterWord_ = false;
        }
        // Resets the paragraph to defaults, so the code below can leave out left alignment and
        // zero values.
        writeWord("\\pard");
        const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            writeWord("\\qc");
        else if (align & Qt::AlignJustify)
            writeWord("\\qj");
        else if (align & Qt::AlignRight)
            writeWord("\\qr");
        // RTF keeps where following lines start (\li) and the first line
        // relative to them (\fi); our model keeps where the first line starts
        // and the following lines relative to it.
        const double indent = indentPoints(format);
        const double offset = offsetPoints(format);
        if (const int li = twips(indent + offset, TwipsPerPoint)) writeWord("\\li", li);
        if (const int fi = twips(-offset, TwipsPerPoint)) writeWord("\\fi", fi);
        // Qt's margins are in pixels: 10 px gives 150 twips at 96 dpi. Zero and negative margins
        // are not written.
        if (const int sb = twips(format.topMargin(), TwipsPerPixel); sb > 0) writeWord("\\sb", sb);
        if (const int sa = twips(format.bottomMargin(), TwipsPerPixel); sa > 0)
            writeWord("\\sa", sa);
        // A section already starts on a new page through \sbkpage, so it gets no second page
        // break.
        if ((format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) && !section)
            writeWord("\\pagebb");
        // Only levels 1 and 2 have entries in the style sheet toRtf() writes, and only for books.
        // Outline levels count from 0, so heading 1 is \s1\outlinelevel0.
        if (book_ && (format.headingLevel() == 1 || format.headingLevel() == 2)) {
            writeWord("\\s", format.headingLevel());
            writeWord("\\outlinelevel", format.headingLevel() - 1);
            writeWord("\\keepn");
        }
        if (book_ && format.layoutDirection() == Qt::RightToLeft) writeWord("\\rtlpar");
        if (book_ && format.lineHeightType() == QTextBlockFormat::ProportionalHeight &&
            format.lineHeight() != 100) {
            // With \slmult1, \sl counts in 240ths of a single line: 150 percent gives 360.
            writeWord("\\sl", int(std::lround(format.lineHeight() * 2.4)));
            writeWord("\\slmult1");
        }
        if (const QTextList* list = block.textList()) {
            const bool numbered = isNumberedList(list->format());
            auto it = lists.find(list);
            if (it == lists.end()) {
                listNumbered_.push_back(numbered);
                it = lists.emplace(list, int(listNumbered_.size())).first;
            }
            writeWord("\\ls", it->second);
            // The bullet or number as text, for readers that know no lists.
            if (numbered)
                body_ +=
                    "{\\listtext " + QByteArray::number(list->itemNumber(block) + 1) + ".\\tab}";
            else
                body_ += "{\\listtext\\u8226\\'95\\tab}";
            afterWord_ = false;
        }
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Images are skipped whole, before their format could add a font or colour to the
            // tables.
            if (!fragment.isValid() || fragment.charFormat().isImageFormat()) continue;
            writeCharProps(propsOf(fragment.charFormatIndex(), fragment.charFormat()));
            writeText(fragment.text());
        }
        // The paragraph mark's format: what an empty paragraph is drawn in.
        writeCharProps(propsOf(block.charFormatIndex(), block.charFormat()));
        body_ += "\\par\n";
        afterWord_ = false;
    }
}

// Header or footer for a section that append() opens; book_ must be set. A running header takes
// precedence and carries the page number itself, so the footer is used only without one. A
// separate writer escapes the text and leaves this one's body and state alone.
QByteArray RtfWriter::pageMarks() const {
    if (!book_->runningHeader.isEmpty()) {
        RtfWriter text;
        text.writeText(book_->runningHeader);
        return "{\\header\\pard\\qr " + text.body_ + "\\chpgn\\par}";
    }
    return book_->pageNumbers ? "{\\footer\\pard\\qc\\chpgn\\par}" : QByteArray();
}

QByteArray RtfWriter::toRtf() const {
    QByteArray out;
    out.reserve(body_.size() + 1024);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    RtfWriter names;  // escapes the font names the way text is escaped
    for (qsizetype i = 0; i < fonts_.size(); ++i) {
        names.body_.clear();
        names.afterWord_ = false;
        names.writeText(fonts_[i]);
        // A semicolon ends the name, so one inside it is written as a byte.
        names.body_.replace(";", "\\'3b");
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + names.body_ + ";}";
    }
    // The lone semicolon is the empty entry 0, which makes the first collected colour entry 1, as
    // colorIndex() returns.
    out += "}\n{\\colortbl;";
    for (const QRgb color : colors_)
        out += "\\red" + QByteArray::number(qRed(color)) + "\\green" +
               QByteArray::number(qGreen(color)) + "\\blue" + QByteArray::number(qBlue(color)) +
               ';';
    out += "}\n";
    // Heading styles by their usual names, which word processors map to their own.
    if (book_) {
        out +=
            "{\\stylesheet{\\s0 Normal;}{\\s1\\outlinelevel0\\keepn\\b heading 1;}"
            "{\\s2\\outlinelevel1\\keepn\\b heading 2;}}\n";
    }
    if (!listNumbered_.empty()) {
        // One bullet list, and a numbered list (1., 2., ...) for each of the
        // document's numbered lists, so that each counts from 1 in every
        // reader; each of the document's lists is an override of one of them.
        const auto numberedList = [](int id) {
            // The \'02 is the length of the label, which is the level's number, marked by \'00,
            // and a full stop; \levelnumbers says the number stands at position 1.
            return "{\\list\\listtemplateid" + QByteArray::number(id) +
                   "\\listsimple{\\listlevel\\levelnfc0\\levelnfcn0\\leveljc0\\leveljcn0"
                   "\\levelfollow0\\levelstartat1\\levelspace0\\levelindent0{\\leveltext\\'02\\'00."
                   ";}"
                   "{\\levelnumbers\\'01;}}{\\listname ;}\\listid" +
                   QByteArray::number(id) + '}';
        };
        out +=
            "{\\*\\listtable{\\list\\listtemplateid1\\listsimple{\\listlevel\\levelnfc23"
            "\\levelnfcn23\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1\\levelspace0"
            "\\levelindent0{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}}{\\listname ;}"
            "\\listid1}";
        // List id 1 is the shared bullet list, so numbered lists use i + 2. A bullet list followed
        // by two numbered ones gives ids 3 and 4, and the overrides below map \ls1 to 1, \ls2 to 3
        // and \ls3 to 4.
        for (size_t i = 0; i < listNumbered_.size(); ++i)
            if (listNumbered_[i]) out += numberedList(int(i) + 2);
        out += "}\n{\\*\\listoverridetable";
        for (size_t i = 0; i < listNumbered_.size(); ++i)
            out += "{\\listoverride\\listid" +
                   QByteArray::number(listNumbered_[i] ? qsizetype(i) + 2 : 1) +
                   "\\listoverridecount0\\ls" + QByteArray::number(qsizetype(i) + 1) + '}';
        out += "}\n";
    }
    out += "{\\*\\generator Quillary;}\n";
    if (book_) {
        RtfWriter text;
        // One writer is reused, so its buffer and flag are cleared before each value.
        const auto escaped = [&text](const QString& value) {
            text.body_.clear();
            text.afterWord_ = false;
            text.writeText(value);
            return text.body_;
        };
        out += "{\\info{\\title " + escaped(book_->title) + '}';
        if (!book_->author.isEmpty()) out += "{\\author " + escaped(book_->author) + '}';
        out += "}\n\\paperw" + QByteArray::number(book_->paperWidth) + "\\paperh" +
               QByteArray::number(book_->paperHeight) + "\\margl" +
               QByteArray::number(book_->margin) + "\\margr" + QByteArray::number(book_->margin) +
               "\\margt" + QByteArray::number(book_->margin) + "\\margb" +
               QByteArray::number(book_->margin) + '\n';
        out += "\\sectd";
        // Covers only the first section, which append() does not open with \sect. With a title
        // page it gets no page number; later sections get their marks from pageMarks().
        if (book_->pageNumbers && !book_->titlePage) out += "{\\footer\\pard\\qc\\chpgn\\par}";
        out += '\n';
    }
    out += body_;
    // Closes the group opened by {\rtf1.
    out += "}\n";
    return out;
}

QByteArray writeRtf(const QTextDocument& document) {
    RtfWriter writer;
    writer.append(document);
    return writer.toRtf();
}

QByteArray writeRtf(const QTextDocument& document, const RtfBookInfo& book) {
    RtfWriter writer;
    // Must precede append(), which consults the book for sections, headings, direction and line
    // spacing.
    writer.setBook(book);
    writer.append(document);
    return writer.toRtf();
}

}  // namespace formats
