/*
 * Turns RTF bytes into a QTextDocument, or into plain paragraph strings for a callback, in one
 * forward pass. A loop splits the input into braces, control sequences and plain bytes. Braces
 * save and restore a state holding the current destination, character and paragraph properties,
 * and that destination decides whether text goes to the page, a table, a side buffer or nowhere.
 * Bytes wait in a buffer until their target or code page changes, then join a run of equally
 * formatted text, which is cleaned and inserted. A paragraph's block and list format are set when
 * its mark is read, because the properties in force at the mark count. Fonts, colours, lists and
 * styles have to come before the text that refers to them.
 */
#include "formats/rtfreader.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "formats/paragraphmodel.h"
#include "formats/rtfcodepages.h"

namespace formats {

namespace {

// Groups nested deeper are skipped: no document needs them, and a bound keeps
// hostile input from growing the stack.
constexpr size_t MaxDepth = 200;
// Repeated messages are dropped before this limit applies, so it counts distinct warnings.
constexpr int MaxWarnings = 20;
// Limits of common word processors; larger values are clamped.
constexpr int MaxTwips = 31680;  // 22 inches
// In half points as \fs gives them, so the largest size is 1638 points.
constexpr int MaxHalfPoints = 3276;
constexpr int MaxSkip = 16;  // \uc
// Levels run from 0 to 8; \ilvl is clamped to that range.
constexpr int MaxListLevels = 9;
// Bounds on table entries, so a hostile table cannot eat memory.
constexpr size_t MaxTableEntries = 32768;
// Counted in UTF-16 units, after the name has been trimmed.
constexpr qsizetype MaxFontName = 256;
// Qt hashes character formats without their font family, so each distinct
// family costs every later lookup of a format; real documents use a handful.
constexpr size_t MaxFonts = 256;
// Qt touches every paragraph of a list when one joins it; bullets beyond
// this count start a new list, which looks the same.
constexpr int MaxListItems = 256;
constexpr int BulletLevel = 23;  // \levelnfc of a bullet level
// A paragraph on such a level joins no list; finishBlock keeps its number text as ordinary text.
constexpr int NoNumberLevel = 255;
constexpr double TwipsPerPoint = 20.0;
// 20 / (96 / 72) = 15 twips per pixel, so a spacing of 240 twips becomes 16 pixels.
constexpr double TwipsPerPixel = TwipsPerPoint / PixelsPerPoint;

// Where the text of the current group goes. It is part of State, so a group's end brings back the
// outer destination, and closeGroup compares the two to see whether a destination has just ended.
enum class Dest : quint8 {
    Text,
    Skip,
    FontTable,
    ColorTable,
    ListTable,
    ListOverrides,
    ListText,   // \listtext or \pntext: the list's number or bullet as text
    Numbering,  // \pn: old-style paragraph numbering
    // The ANSI text of an \upr group, kept aside: its \ud alternative is
    // read instead, and it only when the group has none.
    Alternative,
    StyleSheet,  // each entry's formatting, for the text that names the style
    // A footnote's text, gathered to go into the text in brackets where
    // the note is referenced.
    Note,
};

enum class Align : quint8 { Left, Centre, Right, Justify };
// What an old-style \pn group asks for: anything but a bullet is Other, which finishBlock turns
// into a numbered list.
enum class Numbering : quint8 { None, Bullet, Other };
enum class ListKind : quint8 { None, Bullet, Numbered };

// The defaults have two uses: \plain resets to them, and applyStyle takes a style value equal to
// its default as not set. Changing a default therefore changes how styles combine with text.
struct CharProps {
    int font = -1;  // -1: the document's default font
    // 24 half points are 12 points.
    int halfPoints = 24;
    int color = 0;
    int highlight = 0;  // colour table entry of the background; 0 for none
    int script = 0;     // 1 raised, 2 lowered
    bool bold = false, italic = false, underline = false, strike = false;
    bool hidden = false;  // hidden text and deleted revisions are not shown
    bool operator==(const CharProps&) const = default;
};

// Reset as a whole by \pard, lists and heading included. As with CharProps, applyStyle compares
// against these defaults.
struct ParaProps {
    Align align = Align::Left;
    Numbering numbering = Numbering::None;
    bool pageBreakBefore = false;
    // first is relative to left, so a hanging indent has a negative first.
    int left = 0, first = 0, before = 0, after = 0;  // twips
    // listOverride is the \ls number, with 0 for no list; listLevel counts from 0.
    int listOverride = 0, listLevel = 0;
    int heading = 0;  // outline level + 1; 0 for body text
};

// A style sheet entry: what it sets, applied where the text names it.
struct StyleDef {
    CharProps chars;
    ParaProps para;
};

// Paragraph properties live in groups as character properties do: a group's
// end restores both.
struct State {
    // The text of a group inherits this whole state from the group around it, since openGroup
    // saves a copy and leaves the current one as it is.
    Dest dest = Dest::Text;
    Dest resume = Dest::Text;  // where an \upr group's \ud text goes
    int uc = 1;
    CharProps chars;
    ParaProps para;
};

// clang-format off
enum class Kw : quint8 {
    // Several spellings may share one kind, as the many underline words do; controlWord acts on
    // the kind alone.
    Ansi, Mac, Pc, Pca, Ansicpg, Deff, Uc, U, Bin,                          // document, text
    Fonttbl, F, Fcharset, Cpg, Colortbl, Red, Green, Blue,                   // tables
    Listtable, List, Listlevel, Levelnfc, Listid, Listoverridetable, Listoverride, Ls, Ilvl,
    Listtext, Pn, PnBullet, PnNumbered,                                      // lists
    Plain, B, I, Ul, Ulnone, Strike, Fs, Cf, Hidden,                         // characters
    Super, Sub, NoSuperSub, Up, Dn, Highlight,
    Stylesheet, Style, CharStyle,                                            // styles
    Pard, Ql, Qc, Qr, Qj, Li, Fi, Sb, Sa, Pagebb, Outlinelevel,              // paragraphs
    Par, Sect, Page, Line, Char,                                             // breaks, symbols
    Skip, Picture, Note, Footnote,                                           // skipped groups, notes
    Upr, Ud,                                                                 // ANSI and Unicode
};
// clang-format on

struct Keyword {
    Kw kind;
    char16_t ch = 0;  // for Kw::Char
};

// Built once, on the first call. The keys are views of string literals, so they stay valid and a
// lookup by string_view allocates nothing. Matching is case-sensitive. The skipped names are added
// last with emplace, which leaves an entry already in the table unchanged.
const std::unordered_map<std::string_view, Keyword>& keywords() {
    static const std::unordered_map<std::string_view, Keyword> table = [] {
        // clang-format off
        std::unordered_map<std::string_view, Keyword> t = {
            {"ansi", {Kw::Ansi}}, {"mac", {Kw::Mac}}, {"pc", {Kw::Pc}}, {"pca", {Kw::Pca}},
            {"ansicpg", {Kw::Ansicpg}}, {"deff", {Kw::Deff}}, {"uc", {Kw::Uc}}, {"u", {Kw::U}},
            {"bin", {Kw::Bin}},
            {"fonttbl", {Kw::Fonttbl}}, {"f", {Kw::F}}, {"fcharset", {Kw::Fcharset}},
            {"cpg", {Kw::Cpg}}, {"colortbl", {Kw::Colortbl}}, {"red", {Kw::Red}},
            {"green", {Kw::Green}}, {"blue", {Kw::Blue}},
            {"listtable", {Kw::Listtable}}, {"list", {Kw::List}}, {"listlevel", {Kw::Listlevel}},
            {"levelnfc", {Kw::Levelnfc}}, {"levelnfcn", {Kw::Levelnfc}}, {"listid", {Kw::Listid}},
            {"listoverridetable", {Kw::Listoverridetable}}, {"listoverride", {Kw::Listoverride}},
            {"ls", {Kw::Ls}}, {"ilvl", {Kw::Ilvl}},
            {"listtext", {Kw::Listtext}}, {"pntext", {Kw::Listtext}}, {"pn", {Kw::Pn}},
            {"pnlvlblt", {Kw::PnBullet}}, {"pnlvlbody", {Kw::PnNumbered}},
            {"pnlvlcont", {Kw::PnNumbered}}, {"pnlvl", {Kw::PnNumbered}},
            {"plain", {Kw::Plain}}, {"b", {Kw::B}}, {"i", {Kw::I}},
            {"ul", {Kw::Ul}}, {"uld", {Kw::Ul}}, {"uldash", {Kw::Ul}}, {"uldashd", {Kw::Ul}},
            {"uldashdd", {Kw::Ul}}, {"uldb", {Kw::Ul}}, {"ulhwave", {Kw::Ul}},
            {"ulldash", {Kw::Ul}}, {"ulth", {Kw::Ul}}, {"ulthd", {Kw::Ul}},
            {"ulthdash", {Kw::Ul}}, {"ulthdashd", {Kw::Ul}}, {"ulthdashdd", {Kw::Ul}},
            {"ulthldash", {Kw::Ul}}, {"ululdbwave", {Kw::Ul}}, {"ulw", {Kw::Ul}},
            {"ulwave", {Kw::Ul}}, {"ulnone", {Kw::Ulnone}},
            {"strike", {Kw::Strike}}, {"striked", {Kw::Strike}}, {"fs", {Kw::Fs}}, {"cf", {Kw::Cf}},
            {"v", {Kw::Hidden}}, {"deleted", {Kw::Hidden}},
            {"super", {Kw::Super}}, {"sub", {Kw::Sub}}, {"nosupersub", {Kw::NoSuperSub}},
            {"up", {Kw::Up}}, {"dn", {Kw::Dn}}, {"highlight", {Kw::Highlight}},
            {"cb", {Kw::Highlight}}, {"chcbpat", {Kw::Highlight}},
            {"stylesheet", {Kw::Stylesheet}}, {"s", {Kw::Style}}, {"cs", {Kw::CharStyle}},
            {"pard", {Kw::Pard}}, {"ql", {Kw::Ql}}, {"qc", {Kw::Qc}}, {"qr", {Kw::Qr}},
            {"qj", {Kw::Qj}}, {"qd", {Kw::Qj}}, {"li", {Kw::Li}}, {"lin", {Kw::Li}},
            {"fi", {Kw::Fi}}, {"sb", {Kw::Sb}}, {"sa", {Kw::Sa}}, {"pagebb", {Kw::Pagebb}},
            {"outlinelevel", {Kw::Outlinelevel}},
            {"par", {Kw::Par}}, {"cell", {Kw::Par}}, {"nestcell", {Kw::Par}},
            {"sect", {Kw::Sect}}, {"page", {Kw::Page}}, {"line", {Kw::Line}},
            {"tab", {Kw::Char, u'\t'}}, {"emdash", {Kw::Char, 0x2014}},
            {"endash", {Kw::Char, 0x2013}}, {"emspace", {Kw::Char, 0x2003}},
            {"enspace", {Kw::Char, 0x2002}}, {"qmspace", {Kw::Char, 0x2005}},
            {"bullet", {Kw::Char, 0x2022}}, {"lquote", {Kw::Char, 0x2018}},
            {"rquote", {Kw::Char, 0x2019}}, {"ldblquote", {Kw::Char, 0x201C}},
            {"rdblquote", {Kw::Char, 0x201D}}, {"zwj", {Kw::Char, 0x200D}},
            {"zwnj", {Kw::Char, 0x200C}}, {"ltrmark", {Kw::Char, 0x200E}},
            {"rtlmark", {Kw::Char, 0x200F}}, {"zwbo", {Kw::Char, 0x200B}},
            {"pict", {Kw::Picture}}, {"shppict", {Kw::Picture}}, {"object", {Kw::Picture}},
            {"footnote", {Kw::Footnote}}, {"annotation", {Kw::Note}},
            {"upr", {Kw::Upr}}, {"ud", {Kw::Ud}},
        };
        // clang-format on
        // Destinations whose content is no text of the document.
        for (const char* name : {"aftncn",
                                 "aftnsep",
                                 "aftnsepc",
                                 "atnauthor",
                                 "atndate",
                                 "atnicn",
                                 "atnid",
                                 "atnparent",
                                 "atnref",
                                 "atntime",
                                 "atrfend",
                                 "atrfstart",
                                 "author",
                                 "bkmkend",
                                 "bkmkstart",
                                 "buptim",
                                 "category",
                                 "colorschememapping",
                                 "comment",
                                 "company",
                                 "creatim",
                                 "datafield",
                                 "datastore",
                                 "do",
                                 "doccomm",
                                 "docvar",
                                 "falt",
                                 "fchars",
                                 "ffdeftext",
                                 "ffentrymcr",
                                 "ffexitmcr",
                                 "ffformat",
                                 "ffhelptext",
                                 "ffl",
                                 "ffname",
                                 "ffstattext",
                                 "filetbl",
                                 "fldinst",
                                 "fontemb",
                                 "fontfile",
                                 "footer",
                                 "footerf",
                                 "footerl",
                                 "footerr",
                                 "ftncn",
                                 "ftnsep",
                                 "ftnsepc",
                                 "generator",
                                 "header",
                                 "headerf",
                                 "headerl",
                                 "headerr",
                                 "hlinkbase",
                                 "info",
                                 "keywords",
                                 "latentstyles",
                                 "lchars",
                                 "levelnumbers",
                                 "leveltext",
                                 "listname",
                                 "listpicture",
                                 "manager",
                                 "mhtmltag",
                                 "mmathPr",
                                 "nextfile",
                                 "nonshppict",
                                 "objalias",
                                 "objclass",
                                 "objdata",
                                 "objname",
                                 "objsect",
                                 "objtime",
                                 "oldcprops",
                                 "oldpprops",
                                 "oldsprops",
                                 "oldtprops",
                                 "operator",
                                 "panose",
                                 "pgdsctbl",
                                 "pnseclvl",
                                 "pntxta",
                                 "pntxtb",
                                 "printim",
                                 "private",
                                 "propname",
                                 "protusertbl",
                                 "revtbl",
                                 "revtim",
                                 "rsidtbl",
                                 "rxe",
                                 "shp",
                                 "shpinst",
                                 "sn",
                                 "sp",
                                 "subject",
                                 "sv",
                                 "tc",
                                 "template",
                                 "themedata",
                                 "title",
                                 "txe",
                                 "userprops",
                                 "wgrffmtfilter",
                                 "windowcaption",
                                 "writereservation",
                                 "writereservhash",
                                 "xe",
                                 "xform",
                                 "xmlattrname",
                                 "xmlattrvalue",
                                 "xmlclose",
                                 "xmlname",
                                 "xmlnstbl",
                                 "xmlopen"})
            t.emplace(name, Keyword{Kw::Skip});
        return t;
    }();
    return table;
}

// The bytes that stop a stretch of plain text in run(); the line breaks are among them because RTF
// does not count them as text.
bool isSpecial(char c) {
    return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n';
}

// ASCII letters whatever the locale, as control words are made of nothing else.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a hexadecimal digit in either case, or -1 for any other character.
int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Removes what QTextDocument would take for structure (paragraph and frame
// separators, object markers) and other control characters; lone surrogates
// and undecodable bytes become U+FFFD.
void sanitize(QString& text) {
    // Most text has nothing to remove: it is only looked at.
    const qsizetype size = text.size();
    // constData keeps a shared string shared; the non-const data() below would copy it.
    const QChar* look = text.constData();
    qsizetype out = 0;
    while (out < size) {
        const char16_t u = look[out].unicode();
        // Ranges that surely need no change. A character outside them merely ends this quick look:
        // Chinese text, for example, goes through the loop below and comes out as it was. U+2028
        // lies inside, so the line breaks written for \line are kept.
        if (!((u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < 0x2029) || u == u'\t')) break;
        ++out;
    }
    if (out == size) return;
    QChar* data = text.data();
    // Compacts in place. out never passes i, so a write cannot destroy a unit still to be read.
    // With "ab", a 0x01 and "c", the look stops at 2, the control character is left out, "c" moves
    // to index 2 and the length becomes 3.
    for (qsizetype i = out; i < size; ++i) {
        char16_t u = data[i].unicode();
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 < size && QChar::isLowSurrogate(data[i + 1].unicode())) {
                // Both halves of a valid pair are copied together and i moves past the second,
                // which would otherwise be taken for a lone surrogate.
                data[out++] = data[i];
                data[out++] = data[++i];
                continue;
            }
            u = 0xFFFD;
        } else if (QChar::isLowSurrogate(u) || u == 0x1A) {
            u = 0xFFFD;
        } else if ((u < 0x20 && u != u'\t') || u == 0x7F || u == 0x2029 || u == 0xFDD0 ||
                   u == 0xFDD1 || u == 0xFFFC) {
            continue;
        }
        data[out++] = QChar(u);
    }
    text.truncate(out);
}

// The text a word processor writes for a bullet (in its own font), as
// opposed to a number.
bool looksLikeBullet(const QString& text) {
    // Word processors put a tab or space after the mark, so the text is trimmed first. "o" with a
    // tab counts as a bullet; "1." has two characters and does not, and neither does empty text.
    const QString mark = text.trimmed();
    if (mark.size() != 1) return false;
    static const QString bullets = QStringLiteral(
        "\u2022\u00B7\u25E6\u25AA\u25AB\u25A0\u25A1\u25CF\u25CB\u2023\u2043\u2013\u2014-*o"
        "\u00A7\u00D8\u00FC\u2666\u25BA\u27A2\u2713\uF0B7\uF0A7\uF076\uF0D8\uF0FC\uF06F");
    return bullets.contains(mark.front());
}

// Reads into a document, or, with a paragraph callback, hands over the text
// each paragraph of that document would hold and makes no document at all.
class Parser {
public:
    // Leaving paragraph_ null is what selects document mode in the methods below.
    Parser(QByteArrayView rtf, QTextDocument* document)
        : p_(rtf.data()), end_(rtf.data() + rtf.size()), cursor_(document) {}
    // Keeps the callback's address, so the function object has to outlive the parser. cursor_
    // stays a null cursor, and the code that uses it is kept to document mode.
    Parser(QByteArrayView rtf, const std::function<void(QStringView)>& paragraph)
        : p_(rtf.data()), end_(rtf.data() + rtf.size()), paragraph_(&paragraph) {}

    // Consumes the input, so a parser is good for one run. Returns the warnings gathered on the
    // way.
    QStringList run();

private:
    void openGroup();
    void closeGroup();
    // Runs after st_ has gone back to the outer group; `closing` is the state the inner group
    // ended with.
    void leaveDestination(const State& closing);
    void controlSequence();
    void controlWord(std::string_view name, bool hasParam, int param);
    void controlSymbol(char c);
    void hexByte();
    void textBytes(const char* begin, const char* end);
    void literalByte(char b);
    void putUnit(char16_t unit);
    void putBytes(QString* target, int codePage, const char* begin, const char* end);
    void flushBytes();
    void beginText();
    void flushRun();
    void endParagraph();
    void finishBlock();
    void finishDocument();
    bool paragraphHasText();
    void finishFont();
    void finishColor();
    void putAlternative();
    void finishStyle(const State& state);
    void applyStyle(int number, bool characters);
    void putNote();
    void skipBinary(int count);
    int textCodePage() const;
    QTextCharFormat charFormat(const CharProps& props);
    void warn(const QString& text);

    // The next unread byte. It points into the caller's data, which is not copied and must stay
    // alive during run().
    const char* p_;
    const char* end_;

    State st_;
    // The saved states of the enclosing groups. Empty means that the first brace has not been
    // read, and text and control words are then ignored.
    std::vector<State> stack_;
    int overflow_ = 0;  // groups opened beyond MaxDepth
    // Set when the outermost group closes; run() then stops, leaving p_ at whatever follows.
    bool done_ = false;
    // A \* was just read and applies to the control word that comes next; a brace, text or another
    // symbol cancels it.
    bool starPending_ = false;
    int ucSkip_ = 0;

    QTextCursor cursor_;
    // Text only: the callback, and the text of the paragraph being read.
    const std::function<void(QStringView)>* paragraph_ = nullptr;
    // Stays empty in document mode, where the text goes to the cursor instead.
    QString block_;
    QStringList warnings_;

    int ansiCodePage_ = 1252;
    int defaultFont_ = 0;
    struct Font {
        QString name;
        // 0 means the font names no code page of its own and the document's applies.
        int codePage = 0;
    };
    std::unordered_map<int, Font> fonts_;
    // Indexed by position in the colour table; an invalid QColor stands for an entry that set no
    // component.
    std::vector<QColor> colors_;

    // The \f number of the font entry being read, or -1 between entries; name bytes read while it
    // is -1 are dropped.
    int tableFont_ = -1;
    int tableFontCodePage_ = 0;
    QString tableFontName_;
    int red_ = 0, green_ = 0, blue_ = 0;
    // Tells an empty entry from black: both leave the components at 0, but \red0\green0\blue0 sets
    // this flag.
    bool colorSet_ = false;

    std::unordered_map<int, std::vector<int>> listLevels_;  // \listid -> \levelnfc per level
    // Levels of the \list being read. They are copied into listLevels_ at \listid, so they count
    // if they come before it.
    std::vector<int> levels_;
    std::unordered_map<int, int> overrides_;  // \ls -> \listid
    // The \listid of the override entry being read, waiting for the \ls that names it.
    int overrideList_ = 0;

    std::unordered_map<int, StyleDef> paraStyles_;  // \s
    std::unordered_map<int, StyleDef> charStyles_;  // \cs
    int styleNumber_ = -1;                          // the entry being read, or -1
    bool charStyle_ = false;

    rtf::CodePageDecoder decoder_;
    // Bytes waiting to be decoded together (a multi-byte character may come
    // as several \'hh), with the text they belong to.
    QByteArray bytes_;
    // Points at one of the parser's own strings, such as run_ or note_. Before such a string is
    // read or cleared its pending bytes have to be flushed, or they would be added afterwards.
    QString* bytesTarget_ = nullptr;
    int bytesCodePage_ = 0;

    // Decoded text that shares the formatting in runProps_ and has not been inserted yet.
    QString run_;
    CharProps runProps_;
    // Whether format_ still matches formatProps_. Finishing a font or colour entry clears it,
    // since the same properties may then mean another family or colour.
    bool haveFormat_ = false;
    CharProps formatProps_;
    QTextCharFormat format_;
    // A paragraph mark was read: the next text starts a new block.
    bool needBlock_ = false;
    // The number or bullet text of the paragraph being read. It guides finishBlock's choice of
    // list and is dropped once that paragraph is finished.
    QString fallback_;
    QString note_;  // the text of the footnote being read
    CharProps fallbackProps_;
    bool hasFallback_ = false;
    // Set by \page and used up by the next paragraph that finishBlock handles.
    bool pageBreakPending_ = false;
    QString alternative_;           // the ANSI text of the last \upr
    bool alternativeUsed_ = false;  // its \ud came, or it went into the text
    // The list of each \ls (or -1: bullets of other kinds), so paragraphs of
    // one list stay in it even when other paragraphs come between them.
    struct List {
        // The list that takes further paragraphs for its key, and how many it has; once full or of
        // another style, it is replaced by a new one.
        QTextList* list = nullptr;
        int items = 0;
    };
    std::unordered_map<int, List> lists_;
};

void Parser::warn(const QString& text) {
    // Checking for duplicates here lets callers warn at each occurrence, for instance at every
    // picture.
    if (warnings_.size() < MaxWarnings && !warnings_.contains(text)) warnings_.append(text);
}

QStringList Parser::run() {
    while (p_ < end_ && !done_) {
        const char c = *p_;
        switch (c) {
            case '{':
                ++p_;
                openGroup();
                break;
            case '}':
                ++p_;
                closeGroup();
                break;
            case '\\':
                ++p_;
                controlSequence();
                break;
            // Raw line breaks merely wrap the file; paragraphs come from \par and its relatives.
            case '\r':
            case '\n':
                ++p_;
                break;
            default: {
                // Ordinary bytes are passed on as one stretch, so long text costs one call and not
                // one per character.
                const char* begin = p_;
                while (p_ < end_ && !isSpecial(*p_)) ++p_;
                // Anything before the first opening brace is ignored.
                if (!stack_.empty()) textBytes(begin, p_);
            }
        }
    }
    // The input ran out before the document's group closed. What was read so far is still finished
    // and kept.
    if (!done_) {
        if (!stack_.empty())
            warn(QCoreApplication::translate(
                "RtfReader", "The file ends before its last group closes: it may be cut short."));
        finishDocument();
    } else if (std::any_of(p_, end_, [](char c) { return uchar(c) > ' '; })) {
        // Bytes up to the space character, NUL and line breaks included, may pad the end without a
        // warning.
        warn(QCoreApplication::translate("RtfReader",
                                         "Text after the end of the document was ignored."));
    }
    return warnings_;
}

void Parser::openGroup() {
    // Fallback text cannot reach across a brace, so what is left of the skip count is dropped here
    // and in closeGroup.
    ucSkip_ = 0;
    starPending_ = false;
    // Too deep: the group is counted but not saved. The count pairs the closing braces, so two
    // groups beyond the limit raise overflow_ to 2 and their two closings bring it back to 0
    // before a real group is popped. While it is above 0, text and control words are ignored.
    if (overflow_ > 0 || stack_.size() >= MaxDepth) {
        ++overflow_;
        warn(QCoreApplication::translate("RtfReader",
                                         "Groups nested more than %1 deep were left out.")
                 .arg(MaxDepth));
        return;
    }
    stack_.push_back(st_);
}

void Parser::closeGroup() {
    ucSkip_ = 0;
    starPending_ = false;
    if (overflow_ > 0) {
        --overflow_;
        return;
    }
    if (stack_.empty()) return;  // a stray brace before the document
    // st_ is deliberately not popped here: finishDocument still needs the paragraph and character
    // properties that were in force at the end of the text.
    if (stack_.size() == 1) {
        // The document's own group: its end is the end of the text.
        finishDocument();
        done_ = true;
        return;
    }
    // Copied before the outer state overwrites it, as the ending destination may need the inner
    // properties.
    const State closing = st_;
    st_ = stack_.back();
    stack_.pop_back();
    // A different outer destination means that this group opened the destination and it ends now.
    // With equal destinations the group was nested inside, which matters for the font table and
    // style sheet, where a nested group usually holds one entry.
    if (closing.dest != st_.dest)
        leaveDestination(closing);
    else if (closing.dest == Dest::FontTable)
        finishFont();  // a font's own group ends its entry
    else if (closing.dest == Dest::StyleSheet)
        finishStyle(closing);  // an entry's group ends it
}

void Parser::leaveDestination(const State& closing) {
    switch (closing.dest) {
        case Dest::FontTable:
            // Stores a last entry that no semicolon ended; does nothing if none is open.
            finishFont();
            break;
        case Dest::ColorTable:
            // A last colour without its semicolon counts if it set a component; otherwise the
            // table's end would add an empty entry.
            if (colorSet_) finishColor();
            break;
        case Dest::ListText:
            flushBytes();
            // The formatting at the end of the list text, used if that text is inserted as
            // ordinary text.
            fallbackProps_ = closing.chars;
            hasFallback_ = true;
            break;
        case Dest::Numbering:
            // The \pn group set this in its own state, which has just been dropped, so it is
            // carried over to the paragraph around it.
            st_.para.numbering = closing.para.numbering;
            break;
        case Dest::Alternative:
            putAlternative();
            break;
        case Dest::StyleSheet:
            finishStyle(closing);
            break;
        case Dest::Note:
            putNote();
            break;
        default:
            break;
    }
}

void Parser::controlSequence() {
    // A lone backslash at the end of the input has nothing to introduce.
    if (p_ >= end_) return;
    const char c = *p_;
    if (!isLetter(c)) {
        ++p_;
        controlSymbol(c);
        return;
    }
    const char* nameBegin = p_;
    while (p_ < end_ && isLetter(*p_)) ++p_;
    const std::string_view name(nameBegin, size_t(p_ - nameBegin));
    bool negative = false;
    // A hyphen is a sign when a digit follows it. In "\b-x" it stays in the input and becomes
    // text.
    if (p_ + 1 < end_ && *p_ == '-' && isDigit(p_[1])) {
        negative = true;
        ++p_;
    }
    bool hasParam = false;
    long long value = 0;
    while (p_ < end_ && isDigit(*p_)) {
        hasParam = true;
        // Huge numbers are read to their end but saturate.
        if (value < 100'000'000'000LL) value = value * 10 + (*p_ - '0');
        ++p_;
    }
    // One space ends the control word and belongs to it; a second one is text, so "\b  x" gives a
    // space and "x".
    if (p_ < end_ && *p_ == ' ') ++p_;
    if (negative) value = -value;
    // The digits loop can leave a value far beyond int, so it is narrowed by clamping:
    // \fs99999999999 arrives as 2000000000, and its handler limits it further.
    const int param = int(std::clamp<long long>(value, -2'000'000'000LL, 2'000'000'000LL));
    // An overlong name becomes the empty name, which the table does not hold, so it is treated as
    // an unknown word.
    controlWord(name.size() <= 32 ? name : std::string_view(), hasParam, param);
}

void Parser::skipBinary(int count) {
    // Zero and negative counts skip nothing, and a count beyond the input stops at its end.
    if (count > 0) p_ += std::min<qsizetype>(count, end_ - p_);
}

// The checks run in a fixed order: \bin first, as its bytes must be jumped over in every state,
// then fallback text, then ignored groups, then unknown or starred words. What passes acts on st_
// or on the table entry being read.
void Parser::controlWord(std::string_view name, bool hasParam, int param) {
    const bool star = starPending_;
    starPending_ = false;
    const auto& table = keywords();
    const auto found = table.find(name);
    const Keyword* keyword = found == table.end() ? nullptr : &found->second;
    if (keyword && keyword->kind == Kw::Bin) {
        // Binary data is skipped whatever the state; it may hold braces.
        skipBinary(hasParam ? param : 0);
        // The word and its data together count as one item of fallback text.
        if (ucSkip_ > 0) --ucSkip_;
        return;
    }
    // A control word inside fallback text is dropped whole and has no effect.
    if (ucSkip_ > 0) {
        --ucSkip_;
        return;
    }
    // Within a skipped group no word may change the state, or a nested destination could bring its
    // text back.
    if (overflow_ > 0 || st_.dest == Dest::Skip || stack_.empty()) return;
    const Dest dest = st_.dest;
    // An unknown word alone is ignored and the text of its group is kept; with \* before it, the
    // rest of the group is skipped.
    if (!keyword) {
        if (star) st_.dest = Dest::Skip;
        return;
    }
    const Kw kind = keyword->kind;
    // A destination marked \* is skipped unless it is one this reader knows.
    if (star && kind != Kw::Listtable && kind != Kw::Listoverridetable && kind != Kw::Pn &&
        kind != Kw::Ud && kind != Kw::CharStyle && kind != Kw::Footnote) {
        st_.dest = Dest::Skip;
        return;
    }
    const bool text = dest == Dest::Text;
    // A toggle without a number switches on: \b and \b1 give bold, \b0 ends it.
    auto flag = [&] { return !hasParam || param != 0; };
    // Clamps a measure to the limit, so \li99999 becomes 31680. A missing number counts as 0.
    auto twips = [&](int min) { return std::clamp(param, min, MaxTwips); };
    switch (kind) {
        case Kw::Ansi:
            ansiCodePage_ = 1252;
            break;
        case Kw::Mac:
            ansiCodePage_ = 10000;
            break;
        case Kw::Pc:
            ansiCodePage_ = 437;
            break;
        case Kw::Pca:
            ansiCodePage_ = 850;
            break;
        case Kw::Ansicpg:
            if (hasParam && param != 0) {
                if (decoder_.supports(param))
                    ansiCodePage_ = param;
                else
                    warn(
                        QCoreApplication::translate(
                            "RtfReader", "Unknown code page %1: its text was read as Windows-1252.")
                            .arg(param));
            }
            break;
        case Kw::Deff:
            defaultFont_ = param;
            break;
        case Kw::Uc:
            st_.uc = std::clamp(param, 0, MaxSkip);
            break;
        case Kw::U: {
            long long code = param;
            if (code < 0) code += 0x10000;
            if (code < 0 || code > 0x10FFFF) {
                putUnit(0xFFFD);
            } else if (code > 0xFFFF) {
                // A code above U+FFFF needs two UTF-16 units, and the high one has to come first.
                putUnit(QChar::highSurrogate(char32_t(code)));
                putUnit(QChar::lowSurrogate(char32_t(code)));
            } else {
                putUnit(char16_t(code));
            }
            ucSkip_ = st_.uc;
            break;
        }
        case Kw::Bin:
            break;
        case Kw::Fonttbl:
            flushBytes();
            st_.dest = Dest::FontTable;
            tableFont_ = -1;
            break;
        case Kw::F:
            if (dest == Dest::FontTable) {
                // Another \f begins a new entry, so the one before it is stored first, while
                // tableFont_ still holds its number.
                finishFont();
                tableFont_ = param;
                tableFontCodePage_ = 0;
            } else if (hasParam) {
                // Without a number the word names no font, and the current one stays.
                st_.chars.font = param;
            }
            break;
        case Kw::Fcharset:
            // \cpg wins over \fcharset in either order: this branch leaves a code page already set
            // alone, while \cpg overwrites one.
            if (dest == Dest::FontTable && tableFontCodePage_ == 0)
                tableFontCodePage_ = rtf::codePageForCharset(param);
            break;
        case Kw::Cpg:
            if (dest == Dest::FontTable && decoder_.supports(param)) tableFontCodePage_ = param;
            break;
        case Kw::Colortbl:
            st_.dest = Dest::ColorTable;
            colorSet_ = false;
            red_ = green_ = blue_ = 0;
            break;
        case Kw::Red:
        case Kw::Green:
        case Kw::Blue:
            if (dest == Dest::ColorTable) {
                const int value = std::clamp(param, 0, 255);
                (kind == Kw::Red ? red_ : kind == Kw::Green ? green_ : blue_) = value;
                colorSet_ = true;
            }
            break;
        case Kw::Listtable:
            st_.dest = Dest::ListTable;
            break;
        case Kw::List:
            // Starts the levels afresh, so that a list does not take over those of the list before
            // it.
            if (dest == Dest::ListTable) levels_.clear();
            break;
        case Kw::Listlevel:
            // -1 holds the level's place until its \levelnfc arrives; if none does, finishBlock
            // counts the level as numbered.
            if (dest == Dest::ListTable && levels_.size() < MaxListLevels) levels_.push_back(-1);
            break;
        case Kw::Levelnfc:
            if (dest == Dest::ListTable && !levels_.empty()) levels_.back() = param;
            break;
        case Kw::Listid:
            if (dest == Dest::ListTable && listLevels_.size() < MaxTableEntries)
                listLevels_[param] = levels_;
            else if (dest == Dest::ListOverrides)
                overrideList_ = param;
            break;
        case Kw::Listoverridetable:
            st_.dest = Dest::ListOverrides;
            break;
        case Kw::Listoverride:
            // Forgets the previous entry's list, so an entry without a \listid is not tied to it.
            overrideList_ = 0;
            break;
        case Kw::Ls:
            // In the override table this records which list the number stands for, so \listid has
            // to come first; in the text it puts the paragraph into that list, and \ls0 takes it
            // out.
            if (dest == Dest::ListOverrides && overrides_.size() < MaxTableEntries)
                overrides_[param] = overrideList_;
            else if (text)
                st_.para.listOverride = std::max(0, param);
            break;
        case Kw::Ilvl:
            st_.para.listLevel = std::clamp(param, 0, MaxListLevels - 1);
            break;
        case Kw::Listtext:
            // Outside the document's text a list number belongs to no paragraph, so the group is
            // skipped.
            if (text) {
                flushBytes();
                st_.dest = Dest::ListText;
                fallback_.clear();
                hasFallback_ = false;
            } else {
                st_.dest = Dest::Skip;
            }
            break;
        case Kw::Pn:
            // The bullet or number choice is gathered in this group's state and handed to the
            // paragraph when the group ends.
            st_.dest = text ? Dest::Numbering : Dest::Skip;
            break;
        case Kw::PnBullet:
            if (dest == Dest::Numbering) st_.para.numbering = Numbering::Bullet;
            break;
        case Kw::PnNumbered:
            if (dest == Dest::Numbering) st_.para.numbering = Numbering::Other;
            break;
        case Kw::Plain:
            st_.chars = CharProps();
            break;
        case Kw::B:
            st_.chars.bold = flag();
            break;
        case Kw::I:
            st_.chars.italic = flag();
            break;
        case Kw::Ul:
            st_.chars.underline = flag();
            break;
        case Kw::Ulnone:
            st_.chars.underline = false;
            break;
        case Kw::Strike:
            st_.chars.strike = flag();
            break;
        case Kw::Fs:
            // A missing, zero or negative size leaves the current one in place.
            if (hasParam && param > 0) st_.chars.halfPoints = std::min(param, MaxHalfPoints);
            break;
        case Kw::Cf:
            st_.chars.color = std::max(0, param);
            break;
        case Kw::Hidden:
            st_.chars.hidden = flag();
            break;
        case Kw::Super:
            st_.chars.script = 1;
            break;
        case Kw::Sub:
            st_.chars.script = 2;
            break;
        case Kw::NoSuperSub:
            st_.chars.script = 0;
            break;
        case Kw::Up:
        case Kw::Dn:
            // Raised or lowered by some half points: drawn as a superscript or subscript.
            st_.chars.script = hasParam && param == 0 ? 0 : kind == Kw::Up ? 1 : 2;
            break;
        case Kw::Highlight:
            st_.chars.highlight = std::max(0, param);
            break;
        case Kw::Stylesheet:
            st_.dest = Dest::StyleSheet;
            styleNumber_ = -1;
            break;
        case Kw::Style:
        case Kw::CharStyle:
            // The same word defines an entry inside the style sheet and applies it in the text. An
            // entry that gives no number leaves styleNumber_ at -1 and is not stored.
            if (dest == Dest::StyleSheet) {
                styleNumber_ = std::max(0, param);
                charStyle_ = kind == Kw::CharStyle;
            } else if (text) {
                applyStyle(std::max(0, param), kind == Kw::CharStyle);
            }
            break;
        case Kw::Pard:
            st_.para = ParaProps();
            break;
        case Kw::Ql:
            st_.para.align = Align::Left;
            break;
        case Kw::Qc:
            st_.para.align = Align::Centre;
            break;
        case Kw::Qr:
            st_.para.align = Align::Right;
            break;
        case Kw::Qj:
            st_.para.align = Align::Justify;
            break;
        case Kw::Li:
            // Indents may be negative, unlike the spacing before and after a paragraph, which
            // starts at 0.
            st_.para.left = twips(-MaxTwips);
            break;
        case Kw::Fi:
            st_.para.first = twips(-MaxTwips);
            break;
        case Kw::Sb:
            st_.para.before = twips(0);
            break;
        case Kw::Sa:
            st_.para.after = twips(0);
            break;
        case Kw::Pagebb:
            st_.para.pageBreakBefore = flag();
            break;
        case Kw::Outlinelevel:
            // \outlinelevel0 is heading 1 and \outlinelevel8 is heading 9; other values mean body
            // text.
            st_.para.heading = hasParam && param >= 0 && param < 9 ? param + 1 : 0;
            break;
        case Kw::Par:
            if (text) endParagraph();
            // A footnote becomes a single bracketed text, so its paragraph marks turn into spaces,
            // which putNote then collapses.
            if (dest == Dest::Note) putUnit(u' ');
            break;
        case Kw::Sect:
            // After \par the paragraph has already ended; without this test the section break
            // would add an empty one.
            if (text && paragraphHasText()) endParagraph();
            break;
        case Kw::Page:
            if (text) {
                // The paragraph before the break must be finished first, because finishBlock uses
                // up the flag. Set earlier, it would put the break before that paragraph instead
                // of after it.
                if (paragraphHasText()) endParagraph();
                pageBreakPending_ = true;
            }
            break;
        case Kw::Line:
            // Breaks the line inside the block, so the text stays one paragraph.
            putUnit(QChar::LineSeparator);
            break;
        case Kw::Char:
            putUnit(keyword->ch);
            break;
        case Kw::Skip:
            st_.dest = Dest::Skip;
            break;
        case Kw::Picture:
            st_.dest = Dest::Skip;
            warn(QCoreApplication::translate("RtfReader",
                                             "Pictures and embedded objects were left out."));
            break;
        case Kw::Note:
            st_.dest = Dest::Skip;
            warn(QCoreApplication::translate("RtfReader", "Comments were left out."));
            break;
        case Kw::Footnote:
            // Kept as text in brackets where it is referenced; a note
            // inside a note or outside the text has nowhere to go.
            if (text) {
                flushBytes();
                note_.clear();
                st_.dest = Dest::Note;
            } else {
                st_.dest = Dest::Skip;
            }
            break;
        case Kw::Upr:
            // {\upr{ANSI text}{\*\ud{Unicode text}}}: one text in two forms.
            // In a font table both are entries for one font and the later
            // wins; an \upr inside the ANSI part is dropped with it.
            if (text || dest == Dest::ListText || dest == Dest::Note) {
                flushBytes();
                st_.resume = dest;
                st_.dest = Dest::Alternative;
                alternative_.clear();
                alternativeUsed_ = false;
            } else if (dest == Dest::Alternative) {
                st_.dest = Dest::Skip;
            }
            break;
        case Kw::Ud:
            if (dest == Dest::Alternative) {
                // Flushed before clearing, or pending ANSI bytes would be decoded into the cleared
                // string later. The flag makes putAlternative drop the ANSI form when the group
                // ends.
                flushBytes();
                alternative_.clear();
                alternativeUsed_ = true;
                st_.dest = st_.resume;
            } else if (dest != Dest::FontTable) {
                st_.dest = Dest::Skip;
            }
            break;
    }
}

void Parser::controlSymbol(char c) {
    if (c == '\'') {
        // Called before the skip count is looked at, because hexByte has to read its digits in any
        // case.
        hexByte();
        return;
    }
    if (c == '*') {
        starPending_ = true;
        return;
    }
    starPending_ = false;
    if (ucSkip_ > 0) {
        --ucSkip_;
        return;
    }
    if (overflow_ > 0 || stack_.empty()) return;
    switch (c) {
        case '\\':
        case '{':
        case '}':
            // Passed on as a byte so that it can complete a multi-byte character: in Shift-JIS
            // these three values also occur as second bytes.
            literalByte(c);
            break;
        case '~':
            // These three symbols are the no-break space, the soft hyphen and the non-breaking
            // hyphen.
            putUnit(0x00A0);
            break;
        case '-':
            putUnit(0x00AD);
            break;
        case '_':
            putUnit(0x2011);
            break;
        case '\t':
            putUnit(u'\t');
            break;
        case '\r':
        case '\n':
            // A backslash before a raw line break means \par. With a CR LF pair the CR ends the
            // paragraph, and run() then passes over the LF.
            if (st_.dest == Dest::Text) endParagraph();
            if (st_.dest == Dest::Note) putUnit(u' ');
            break;
        default:
            break;
    }
}

void Parser::hexByte() {
    int value = 0;
    for (int i = 0; i < 2; ++i) {
        const int digit = p_ < end_ ? hexValue(*p_) : -1;
        if (digit < 0) return;  // malformed: the byte is dropped
        // \'e9 gives 14 * 16 + 9 = 233. The result is a byte of the current code page, not yet a
        // character.
        value = value * 16 + digit;
        ++p_;
    }
    // Checked after the digits are read; otherwise a skipped \'hh would leave them behind as text.
    // All four characters count as one item.
    if (ucSkip_ > 0) {
        --ucSkip_;
        return;
    }
    if (overflow_ > 0 || stack_.empty()) return;
    literalByte(char(value));
}

// A byte of text that is never a table separator (it came escaped).
void Parser::literalByte(char b) {
    switch (st_.dest) {
        case Dest::Text:
            if (st_.chars.hidden) break;
            beginText();
            // The address of the parameter is enough here, as putBytes copies the byte.
            putBytes(&run_, textCodePage(), &b, &b + 1);
            break;
        case Dest::ListText:
            putBytes(&fallback_, textCodePage(), &b, &b + 1);
            break;
        case Dest::Note:
            if (!st_.chars.hidden) putBytes(&note_, textCodePage(), &b, &b + 1);
            break;
        case Dest::Alternative:
            putBytes(&alternative_, textCodePage(), &b, &b + 1);
            break;
        case Dest::FontTable:
            // An escaped semicolon comes this way and becomes part of the font's name, whereas
            // textBytes takes a plain one as the end of the entry.
            if (tableFont_ >= 0)
                putBytes(&tableFontName_, tableFontCodePage_ ? tableFontCodePage_ : ansiCodePage_,
                         &b, &b + 1);
            break;
        default:
            break;
    }
}

void Parser::textBytes(const char* begin, const char* end) {
    starPending_ = false;
    if (ucSkip_ > 0) {
        // Plain bytes count one by one: with two items left and "ab c" to read, "ab" is dropped
        // and the text goes on at the space.
        const qsizetype skipped = std::min<qsizetype>(ucSkip_, end - begin);
        ucSkip_ -= int(skipped);
        begin += skipped;
    }
    if (begin == end || overflow_ > 0) return;
    switch (st_.dest) {
        case Dest::Text:
            if (st_.chars.hidden) break;
            // Has to come before the bytes are queued: it opens a due paragraph and closes the run
            // of the previous formatting, which these bytes must not join.
            beginText();
            putBytes(&run_, textCodePage(), begin, end);
            break;
        case Dest::ListText:
            putBytes(&fallback_, textCodePage(), begin, end);
            break;
        case Dest::Note:
            if (!st_.chars.hidden) putBytes(&note_, textCodePage(), begin, end);
            break;
        case Dest::Alternative:
            putBytes(&alternative_, textCodePage(), begin, end);
            break;
        case Dest::FontTable:
            // Looked at byte by byte because one stretch may hold the end of a name, a semicolon
            // and more.
            for (const char* b = begin; b < end; ++b) {
                if (*b == ';')
                    finishFont();
                else if (tableFont_ >= 0)
                    putBytes(&tableFontName_,
                             tableFontCodePage_ ? tableFontCodePage_ : ansiCodePage_, b, b + 1);
            }
            break;
        case Dest::ColorTable:
            // The semicolons alone matter here; the components came as control words, and other
            // bytes between entries are ignored.
            for (const char* b = begin; b < end; ++b)
                if (*b == ';') finishColor();
            break;
        case Dest::StyleSheet:
            // The semicolon after a style's name ends its entry with the properties in force at
            // that point. The name itself is not kept.
            if (std::find(begin, end, ';') != end) finishStyle(st_);
            break;
        default:
            break;
    }
}

// Adds a UTF-16 unit that needs no decoding, to the same destinations that take bytes; elsewhere
// it is dropped.
void Parser::putUnit(char16_t unit) {
    QString* target = nullptr;
    switch (st_.dest) {
        case Dest::Text:
            if (st_.chars.hidden) break;
            beginText();
            target = &run_;
            break;
        case Dest::ListText:
            target = &fallback_;
            break;
        case Dest::Note:
            if (!st_.chars.hidden) target = &note_;
            break;
        case Dest::Alternative:
            target = &alternative_;
            break;
        case Dest::FontTable:
            if (tableFont_ >= 0) target = &tableFontName_;
            break;
        default:
            break;
    }
    if (!target) return;
    // Waiting bytes were read earlier than this unit, so they are decoded first to keep the order
    // of the text.
    flushBytes();
    target->append(QChar(unit));
}

void Parser::putBytes(QString* target, int codePage, const char* begin, const char* end) {
    // Bytes for the same text and code page pile up, so the two halves of a Shift-JIS character
    // written as \'82\'a0 are decoded as one. A change of either means that what waits has to be
    // decoded under the old settings.
    if (target != bytesTarget_ || codePage != bytesCodePage_) {
        flushBytes();
        bytesTarget_ = target;
        bytesCodePage_ = codePage;
    }
    bytes_.append(begin, end - begin);
}

void Parser::flushBytes() {
    // Cheap to call when nothing waits, so callers flush without asking. The target and code page
    // stay set for the bytes that follow.
    if (bytes_.isEmpty() || !bytesTarget_) return;
    bytesTarget_->append(decoder_.decode(bytes_, bytesCodePage_));
    bytes_.clear();
}

// Looks at the text's own font, or the default font if none was named, and falls back to the
// document's code page when that font is unknown or names none.
int Parser::textCodePage() const {
    const auto it = fonts_.find(st_.chars.font >= 0 ? st_.chars.font : defaultFont_);
    if (it != fonts_.end() && it->second.codePage) return it->second.codePage;
    return ansiCodePage_;
}

QTextCharFormat Parser::charFormat(const CharProps& props) {
    // Neighbouring runs and paragraph marks often share their properties, so the last format built
    // is kept and returned again.
    if (haveFormat_ && props == formatProps_) return format_;
    QTextCharFormat format;
    const auto it = fonts_.find(props.font >= 0 ? props.font : defaultFont_);
    if (it != fonts_.end() && !it->second.name.isEmpty())
        format.setFontFamilies(QStringList{it->second.name});
    // Odd numbers give half sizes: 25 half points are 12.5 points.
    format.setFontPointSize(props.halfPoints / 2.0);
    format.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(props.italic);
    format.setFontUnderline(props.underline);
    format.setFontStrikeOut(props.strike);
    // Entry 0 is the automatic colour (the text colour of the view).
    if (props.color > 0 && size_t(props.color) < colors_.size() && colors_[props.color].isValid())
        format.setForeground(colors_[props.color]);
    // A number outside the colour table, or one of an empty entry, leaves the background unset.
    if (props.highlight > 0 && size_t(props.highlight) < colors_.size() &&
        colors_[props.highlight].isValid())
        format.setBackground(colors_[props.highlight]);
    if (props.script != 0)
        format.setVerticalAlignment(props.script == 1 ? QTextCharFormat::AlignSuperScript
                                                      : QTextCharFormat::AlignSubScript);
    haveFormat_ = true;
    formatProps_ = props;
    format_ = format;
    return format;
}

// Called before visible text is added to run_. Opening the block here, and not at the paragraph
// mark, is what keeps a final \par from leaving an empty paragraph at the end.
void Parser::beginText() {
    if (needBlock_) {
        flushRun();
        // Empty formats are passed because the cursor would otherwise repeat the previous
        // paragraph's format and list; finishBlock sets the real ones.
        if (!paragraph_) cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
        needBlock_ = false;
    }
    // Formatting is compared when text arrives, so changes that cancel out before the next
    // character do not split the run.
    if (!(st_.chars == runProps_)) {
        flushRun();
        runProps_ = st_.chars;
    }
}

void Parser::flushRun() {
    // The last bytes of the run may still be waiting; they have to be in it before it is cleaned
    // and inserted.
    flushBytes();
    if (run_.isEmpty()) return;
    sanitize(run_);
    if (paragraph_)
        block_ += run_;
    else if (!run_.isEmpty())
        cursor_.insertText(run_, charFormat(runProps_));
    run_.clear();
}

bool Parser::paragraphHasText() {
    // Text still in the run counts too, so it is written out before looking.
    flushRun();
    // A Qt block's length includes its separator, so an empty one has length 1. With needBlock_
    // set, the current block belongs to the paragraph already finished.
    return !needBlock_ && (paragraph_ ? !block_.isEmpty() : cursor_.block().length() > 1);
}

void Parser::endParagraph() {
    flushRun();
    // needBlock_ still set means that no text came since the last mark, so this is an empty
    // paragraph and gets its own block. In "a\par\par b" the second mark inserts one; without it,
    // that mark would format the paragraph of "a" again.
    if (needBlock_ && !paragraph_) cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
    finishBlock();
    needBlock_ = true;
}

void Parser::finishDocument() {
    // Must run while the last group's state is current. A document without any text still finishes
    // one empty paragraph, since needBlock_ starts out false.
    flushRun();
    // Text after the last paragraph mark is a paragraph of its own; a mark at
    // the end opens none.
    if (!needBlock_) finishBlock();
    needBlock_ = true;
}

// Gives the current block the paragraph's format, its mark's character
// format and its list.
void Parser::finishBlock() {
    flushBytes();
    // The state at the paragraph mark governs the whole paragraph, wherever in it the properties
    // were set.
    const ParaProps& para = st_.para;
    ListKind kind = ListKind::None;
    // Lists without a number of their own: one for bullets, one for numbers.
    int key = -1;
    // Judges by the list's own text: none at all or a bullet mark gives a bullet list, "1." a
    // numbered one.
    const auto byFallback = [&] {
        return !hasFallback_ || looksLikeBullet(fallback_) ? ListKind::Bullet : ListKind::Numbered;
    };
    // Three sources in falling order: an \ls number, then \pn, then the mere presence of list
    // text.
    if (para.listOverride > 0) {
        key = para.listOverride;
        const std::vector<int>* levels = nullptr;
        if (const auto o = overrides_.find(para.listOverride); o != overrides_.end())
            if (const auto l = listLevels_.find(o->second); l != listLevels_.end())
                levels = &l->second;
        if (levels && !levels->empty()) {
            // A level deeper than the list defines uses its last one: level 4 of a list with one
            // level reads entry 0.
            const int nfc = (*levels)[std::min<size_t>(size_t(para.listLevel), levels->size() - 1)];
            // 255: a level without a number, whose text (if any) stays as text.
            kind = nfc == BulletLevel     ? ListKind::Bullet
                   : nfc == NoNumberLevel ? ListKind::None
                                          : ListKind::Numbered;
        } else {
            // The \ls number leads to no levels in the tables, so the text of the list decides.
            kind = byFallback();
        }
    } else if (para.numbering != Numbering::None) {
        kind = para.numbering == Numbering::Bullet ? ListKind::Bullet : ListKind::Numbered;
    } else if (hasFallback_) {
        kind = byFallback();
    }
    // Keys from \ls are positive, -1 is for bullets and -2 for numbers, so the kinds without an
    // \ls number do not share a list.
    if (kind == ListKind::Numbered && key < 0) key = -2;

    if (paragraph_) {
        // The document would put the text of a list without a number before
        // the paragraph's text.
        if (kind == ListKind::None && hasFallback_) {
            sanitize(fallback_);
            block_.prepend(fallback_);
        }
        (*paragraph_)(block_);
        block_.clear();
        // The flags and list text belong to the paragraph just handed over and must not reach the
        // next one.
        pageBreakPending_ = false;
        fallback_.clear();
        hasFallback_ = false;
        return;
    }

    QTextBlockFormat format;
    // With \li720\fi-360 the indent is (720 - 360) / 20 = 18 points and the offset 360 / 20 = 18,
    // so following lines start at 36 points, which is 48 pixels.
    format.setProperty(IndentProperty, (para.left + para.first) / TwipsPerPoint);
    format.setProperty(OffsetProperty, -para.first / TwipsPerPoint);
    switch (para.align) {
        case Align::Left:
            break;
        case Align::Centre:
            format.setAlignment(Qt::AlignHCenter);
            break;
        case Align::Right:
            format.setAlignment(Qt::AlignRight);
            break;
        case Align::Justify:
            format.setAlignment(Qt::AlignJustify);
            break;
    }
    if (para.before > 0) format.setTopMargin(para.before / TwipsPerPixel);
    if (para.after > 0) format.setBottomMargin(para.after / TwipsPerPixel);
    if (para.pageBreakBefore || pageBreakPending_)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (para.heading > 0) format.setHeadingLevel(para.heading);
    pageBreakPending_ = false;
    // Reads the two properties set above, so it comes after them. It also needs to know whether a
    // list mark will be drawn, which is why the kind is settled first.
    deriveMargins(format, kind != ListKind::None);
    // Replaces the block's whole format. Qt records list membership in that format, so the
    // paragraph joins its list below, after this call.
    cursor_.setBlockFormat(format);
    cursor_.setBlockCharFormat(charFormat(st_.chars));

    if (kind != ListKind::None) {
        const QTextListFormat::Style style =
            kind == ListKind::Numbered ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
        // A key seen for the first time gets an empty entry, whose null list leads to the branch
        // that creates one.
        List& list = lists_[key];
        // The style is compared as well, because levels of one \ls list can differ between bullets
        // and numbers.
        if (list.list && list.items < MaxListItems && list.list->format().style() == style) {
            list.list->add(cursor_.block());
            ++list.items;
        } else {
            QTextListFormat listFormat;
            listFormat.setStyle(style);
            // The block's own margins already place the text; a list indent would be added to
            // them.
            listFormat.setIndent(0);
            // createList makes the current block the first item, hence the count of 1.
            list = List{cursor_.createList(listFormat), 1};
        }
    } else {
        // The text of a list level without a number stays as text.
        sanitize(fallback_);
        // A new cursor on the block stands at its start, so the number goes in front of text that
        // was inserted before the mark was read.
        if (hasFallback_ && !fallback_.isEmpty())
            QTextCursor(cursor_.block()).insertText(fallback_, charFormat(fallbackProps_));
    }
    fallback_.clear();
    hasFallback_ = false;
}

void Parser::finishFont() {
    // Several places may try to end the same entry: a semicolon, the next \f, the entry's group
    // and the table's end. The first one stores it, and the others stop here.
    if (tableFont_ < 0) return;
    // The name may still be waiting as bytes and is read just below.
    flushBytes();
    sanitize(tableFontName_);
    QString name = tableFontName_.trimmed();
    if (name.size() > MaxFontName) {
        // Cut as the name will read back from our own file: not inside a
        // surrogate pair, and without the spaces the cut may leave at its end.
        name.truncate(MaxFontName);
        // After the cut a high surrogate at the end has lost its partner, so it goes as well.
        if (name.back().isHighSurrogate()) name.chop(1);
        name = name.trimmed();
    }
    // At the limit a number already in the table can still be defined again, as that adds no
    // entry.
    if (fonts_.size() < MaxFonts || fonts_.count(tableFont_))
        fonts_[tableFont_] = Font{name, tableFontCodePage_};
    else
        warn(QCoreApplication::translate("RtfReader", "Only the first %1 fonts were used.")
                 .arg(MaxFonts));
    haveFormat_ = false;
    tableFont_ = -1;
    tableFontName_.clear();
}

// An \upr group ends: its ANSI text goes where the group stood unless its
// \ud alternative was read.
void Parser::putAlternative() {
    // st_ is the outer state again, so the text goes to the place around the group and takes the
    // formatting found there.
    flushBytes();
    const QString text = std::exchange(alternative_, QString());
    // Reads the flag and sets it in one step, so an alternative is put into the text at most once.
    if (std::exchange(alternativeUsed_, true)) return;
    for (const QChar c : text) putUnit(c.unicode());
}

void Parser::finishStyle(const State& state) {
    if (styleNumber_ < 0) return;
    auto& styles = charStyle_ ? charStyles_ : paraStyles_;
    // Copies the entry's complete state. Properties the style did not set keep their inherited
    // values, normally the defaults that applyStyle passes over.
    if (styles.size() < MaxTableEntries || styles.count(styleNumber_))
        styles[styleNumber_] = StyleDef{state.chars, state.para};
    // Marks the entry as stored, so the end of its group does nothing after a semicolon has ended
    // it.
    styleNumber_ = -1;
}

// Text that names a style takes what the style sets; what it leaves at the
// defaults stays as the text has it, so explicit formatting written before
// the style's name is kept.
void Parser::applyStyle(int number, bool characters) {
    const auto& styles = characters ? charStyles_ : paraStyles_;
    const auto found = styles.find(number);
    // A number missing from the style sheet changes nothing.
    if (found == styles.end()) return;
    const CharProps& c = found->second.chars;
    const CharProps none;
    CharProps& to = st_.chars;
    if (c.font != none.font) to.font = c.font;
    // A style of 28 half points replaces the text's size, while one of 24 equals the default and
    // leaves an earlier \fs40 in place.
    if (c.halfPoints != none.halfPoints) to.halfPoints = c.halfPoints;
    if (c.color != none.color) to.color = c.color;
    if (c.highlight != none.highlight) to.highlight = c.highlight;
    if (c.script != none.script) to.script = c.script;
    // Styles can switch these on but not off, because false cannot be told from not set.
    to.bold = to.bold || c.bold;
    to.italic = to.italic || c.italic;
    to.underline = to.underline || c.underline;
    to.strike = to.strike || c.strike;
    to.hidden = to.hidden || c.hidden;
    if (characters) return;
    // Alignment, indents, spacing, heading and page break are taken from the style; its list and
    // numbering fields are not.
    const ParaProps& p = found->second.para;
    const ParaProps plain;
    ParaProps& para = st_.para;
    if (p.align != plain.align) para.align = p.align;
    if (p.left != plain.left) para.left = p.left;
    if (p.first != plain.first) para.first = p.first;
    if (p.before != plain.before) para.before = p.before;
    if (p.after != plain.after) para.after = p.after;
    if (p.heading != plain.heading) para.heading = p.heading;
    para.pageBreakBefore = para.pageBreakBefore || p.pageBreakBefore;
}

void Parser::putNote() {
    flushBytes();
    // simplified() trims the note and turns each stretch of white space into one space.
    const QString note = std::exchange(note_, QString()).simplified();
    // The outer state decides: a note is dropped if it is blank, or if the text at its reference
    // is hidden or is not the document's own.
    if (note.isEmpty() || st_.dest != Dest::Text || st_.chars.hidden) return;
    beginText();
    // Goes straight into the run with the formatting of the surrounding text, so a word with a
    // note reads "word [see above]".
    run_ += QStringLiteral(" [") + note + u']';
}

void Parser::finishColor() {
    // An entry's number is its position, so an empty entry is stored too. In
    // "\colortbl;\red255\green0\blue0;" the first semicolon makes the invalid entry 0, and red
    // becomes entry 1, which \cf1 names.
    if (colors_.size() < MaxTableEntries)
        colors_.push_back(colorSet_ ? QColor(red_, green_, blue_) : QColor());
    haveFormat_ = false;
    colorSet_ = false;
    // Components do not carry over: an entry with \red255 alone has green and blue at 0.
    red_ = green_ = blue_ = 0;
}

}  // namespace

// Looks at the start alone: an optional UTF-8 byte order mark, then blanks and line breaks, then
// the opening of an RTF group. A true result says nothing about the rest of the data.
bool isRtf(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    while (!bytes.isEmpty() && (bytes.front() == ' ' || bytes.front() == '\t' ||
                                bytes.front() == '\r' || bytes.front() == '\n'))
        bytes = bytes.sliced(1);
    return bytes.startsWith("{\\rtf");
}

// Calls back once per paragraph in document order, empty ones included. Input that is not RTF
// gives false without a call, and the parser's warnings are not passed on.
bool readRtfParagraphs(QByteArrayView rtf, const std::function<void(QStringView)>& paragraph) {
    if (!isRtf(rtf)) return false;
    Parser(rtf, paragraph).run();
    return true;
}

RtfReadResult readRtf(QByteArrayView rtf, QTextDocument* document) {
    RtfReadResult result;
    // Returns before the document is touched, so its old content survives input that is not RTF.
    if (!document || !isRtf(rtf)) return result;
    result.isRtf = true;
    const bool undo = document->isUndoRedoEnabled();
    // Turned off before clearing, so the load records no undo steps; the caller's setting is put
    // back at the end.
    document->setUndoRedoEnabled(false);
    document->clear();
    {
        Parser parser(rtf, document);
        QTextCursor batch(document);
        // Groups all insertions into one edit, so that the layout is updated once at the end and
        // not after each run of text.
        batch.beginEditBlock();
        result.warnings = parser.run();
        batch.endEditBlock();
    }
    document->setUndoRedoEnabled(undo);
    // Filling the document marks it as modified; a freshly read one should count as unchanged.
    document->setModified(false);
    return result;
}

}  // namespace formats
