/*
 * Keeps a settings file as a list of text entries and classifies them again on each read or write,
 * so lines that are not written to keep their text. Loading decodes the bytes and splits them into
 * header lines, key lines and runs of other lines, noting the first line end for lines added
 * later. A value is found by its section header first and then by its key; typed reads convert the
 * text they find. Writes change the entries in memory only, and save() joins them and replaces the
 * file.
 */
#include "platform/inifile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>

#include "platform/durablefile.h"
#include "platform/errors.h"

namespace platform {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Returns a view into the caller's text, valid only as long as that text. Just space and tab count
// as blanks here; other whitespace is content. All-blank input gives an empty view, since the
// second loop stops at b.
QStringView trimBlanks(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.sliced(b, e - b);
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

enum class LineKind { Other, Comment, Section, Key };

// The views point into the line given to classify(), so a Parsed must not outlive that string or
// be used after the string changes.
struct Parsed {
    LineKind kind = LineKind::Other;
    QStringView name;
    QStringView value;  // blanks and one pair of outer quotes removed
};

// Decides by the first non-blank character, then by the first '='. The line " a = 'x y' " is a Key
// with the name "a" and the value "x y"; "=5" is a Key with an empty name; "abc" is Other.
Parsed classify(QStringView line) {
    const QStringView t = trimBlanks(line);
    if (t.isEmpty()) return {};
    if (t.front() == u';') return {LineKind::Comment, {}, {}};
    if (t.front() == u'[') {
        QStringView inside = t.sliced(1);
        const qsizetype close = inside.indexOf(u']');
        // A header without its closing bracket still counts, with the rest of the line as its
        // name. Text after the bracket is ignored.
        if (close >= 0) inside = inside.first(close);
        return {LineKind::Section, trimBlanks(inside), {}};
    }
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0) return {};
    // Only the first '=' separates: "a=b=c" has the value "b=c".
    QStringView value = trimBlanks(t.sliced(eq + 1));
    // A lone quote is both the first and the last character, hence the size check. Blanks inside
    // the removed pair stay, which storedForm() relies on to keep outer blanks.
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == u'"' || value.front() == u'\''))
        value = value.sliced(1, value.size() - 2);
    return {LineKind::Key, trimBlanks(t.first(eq)), value};
}

QString cutToMax(QStringView value) {
    // The limit applies to reading; the stored line keeps its full text. With a surrogate pair at
    // indexes 2046 and 2047 the result has 2046 characters instead of 2047.
    qsizetype n = std::min<qsizetype>(value.size(), IniFile::MaxValueLength);
    // Never leave half of a surrogate pair behind.
    if (n < value.size() && n > 0 && value[n - 1].isHighSurrogate()) --n;
    return value.first(n).toString();
}

// The value up to its first line break: a break in a value would start a
// new line of the file, and with it possibly a new key or section.
QString firstLine(const QString& value) {
    for (qsizetype i = 0; i < value.size(); ++i)
        if (value[i] == u'\r' || value[i] == u'\n') return value.left(i);
    return value;
}

// The form a (single-line) value is stored in, so that reading gives it
// back: quoted when blanks or quotes at its ends would otherwise be lost.
QString storedForm(QString v) {
    const bool outerBlank = !v.isEmpty() && (isBlank(v.front()) || isBlank(v.back()));
    const bool outerQuotes =
        v.size() >= 2 && v.front() == v.back() && (v.front() == u'"' || v.front() == u'\'');
    // This adds the one pair that classify() takes off again. A value that is itself quoted gets a
    // second pair around it, so its own quotes survive the next read.
    if (outerBlank || outerQuotes) v = u'"' + v + u'"';
    return v;
}

// Windows-1252 at 0x80..0x9F; the five unassigned bytes map to the C1
// controls of the same number, as the system's own conversion does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each byte gives exactly one UTF-16 unit, so the string is sized up front and the loop fills
// every place of it. Outside 0x80 to 0x9F the byte's number is the character's own; byte 0x80
// takes table entry 0, U+20AC.
QString fromCp1252(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *d++ = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

// Unpaired surrogates cannot be written as UTF-8; make them U+FFFD now so a
// value reads the same before and after a save.
void replaceLoneSurrogates(QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A valid pair is stepped over as a whole; otherwise its low half would be taken for a
        // lone one in the next round.
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            ++i;
        } else if (s[i].isSurrogate()) {
            s[i] = QChar::ReplacementCharacter;
        }
    }
}

// The last line of an entry's text (all of it for a single line).
QStringView lastLine(QStringView text) {
    for (qsizetype i = text.size(); i > 0; --i)
        if (text[i - 1] == u'\r' || text[i - 1] == u'\n') return text.sliced(i);
    return text;
}

// The bytes up to the end of their last line break, so a cut through a line
// (or through a character's bytes) is never read as a shorter key or value.
QByteArrayView wholeLines(QByteArrayView bytes) {
    // The loop starts at the last complete 16-bit unit and stops short of the BOM: for 7 bytes it
    // begins at index 4 and ends at index 2.
    if (bytes.startsWith("\xFF\xFE")) {
        // UTF-16LE: a break is a whole 16-bit unit with a zero high byte.
        for (qsizetype i = (bytes.size() & ~qsizetype(1)) - 2; i >= 2; i -= 2)
            if ((bytes[i] == '\n' || bytes[i] == '\r') && bytes[i + 1] == '\0')
                return bytes.first(i + 2);
        // Without any line break just the BOM is left, which decodes to an empty text.
        return bytes.first(2);
    }
    // No byte of a multi-byte character is a CR or LF, in UTF-8 or Windows-1252.
    for (qsizetype i = bytes.size(); i > 0; --i)
        if (bytes[i - 1] == '\n' || bytes[i - 1] == '\r') return bytes.first(i);
    return bytes.first(0);
}

}  // namespace

namespace {
// Tries the encodings from the surest sign to the weakest: the UTF-16LE BOM, then UTF-8 that
// decodes without an error, then Windows-1252, which takes any byte. The choice holds for the
// whole text, so one invalid UTF-8 sequence sends all of it to Windows-1252.
QString decodeBody(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE")) {
        // The first BOM is cut off by hand, and ConvertInitialBom keeps the decoder from
        // swallowing a second one, so decodeIniText() gets to see and drop the repeats itself.
        QStringDecoder dec(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless |
                                                        QStringDecoder::Flag::ConvertInitialBom);
        QString s = dec(QByteArrayView(bytes).sliced(2));
        replaceLoneSurrogates(s);
        return s;
    }
    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF")) body = body.sliced(3);
    // Stateless makes a sequence broken off at the end of the data an error, instead of input
    // still to be completed, so such a text goes to Windows-1252 as well.
    QStringDecoder dec(QStringDecoder::Utf8,
                       QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // The call alone decodes nothing; the conversion to QString does. Holding the result as auto
    // would leave hasError() with nothing to report.
    QString s = dec(body);
    if (!dec.hasError()) return s;
    return fromCp1252(bytes);
}
}  // namespace

QString decodeIniText(const QByteArray& bytes) {
    QString s = decodeBody(bytes);
    // Byte-order marks repeated at the start would turn into the one BOM a
    // later reader skips; drop them all so a save reads back the same.
    qsizetype n = 0;
    while (n < s.size() && s[n] == QChar(0xFEFF)) ++n;
    if (n > 0) s.remove(0, n);
    return s;
}

IniFile::IniFile(const QString& path) : path_(path) {
    QFile file(path);
    // A missing file is no error: the object is empty, reads give their defaults, and unreadable_
    // stays false so that save() is not refused.
    if (!file.exists()) return;
    // Only a regular file is read: a device such as /dev/zero would never
    // end, and a folder cannot be read at all.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        unreadable_ = true;
        return;
    }
    // One byte past the limit tells a file that is larger.
    const QByteArray bytes = file.read(MaxReadBytes + 1);
    // After a read error nothing is parsed, so every read gives its default.
    if (file.error() != QFileDevice::NoError) {
        unreadable_ = true;
        return;
    }
    if (bytes.size() > MaxReadBytes) {
        unreadable_ = true;
        // The extra byte goes first, then the line that the limit cuts through.
        parse(bytes.first(wholeLines(QByteArrayView(bytes).first(MaxReadBytes)).size()));
        return;
    }
    parse(bytes);
}

// With its empty path such an object can be read, changed and turned into bytes, but save()
// throws.
IniFile IniFile::fromBytes(const QByteArray& bytes) {
    IniFile ini;
    ini.parse(bytes);
    return ini;
}

namespace {
// Length of the line break at `at`, which must be the index of a CR or LF. CR LF counts as one
// break of 2; LF CR is two breaks of 1.
qsizetype eolSize(QStringView text, qsizetype at) {
    if (text[at] == u'\n') return 1;
    return at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
}
}  // namespace

// The kind comes from the text and not from the caller, so an entry made by a write is classed by
// the same rules as one made by parse().
IniFile::Line IniFile::makeLine(QString text, Eol eol) {
    Kind kind = Kind::Other;
    switch (classify(text).kind) {
        case LineKind::Section:
            kind = Kind::Section;
            break;
        case LineKind::Key:
            kind = Kind::Key;
            break;
        case LineKind::Other:
        case LineKind::Comment:
            break;
    }
    return {std::move(text), kind, eol};
}

// Replaces the entries with those of `bytes`. Lines between headers and keys are tracked by
// position alone and copied once, when their run ends. The text "; a\n\n[s]\nk=1" gives three
// entries: the run "; a\n" ended by Lf, the header "[s]" ended by Lf, and the key "k=1" with no
// end.
void IniFile::parse(const QByteArray& bytes) {
    const QString text = decodeIniText(bytes);
    lines_.clear();
    eol_ = PlatformEol;
    // The current run of other lines: from runStart to runEnd (the end of
    // its last line's text), ended by runEol.
    qsizetype runStart = -1, runEnd = 0;
    Eol runEol = Eol::None;
    const auto endRun = [&] {
        if (runStart < 0) return;
        lines_.push_back({text.mid(runStart, runEnd - runStart), Kind::Other, runEol});
        runStart = -1;
    };
    const qsizetype n = text.size();
    // A break at the very end closes the last entry and starts no empty one, so writing the
    // entries out adds no line.
    for (qsizetype start = 0; start < n;) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n') ++end;
        const qsizetype eolLen = end < n ? eolSize(text, end) : 0;
        const Eol eol = eolLen == 0          ? Eol::None
                        : eolLen == 2        ? Eol::CrLf
                        : text[end] == u'\n' ? Eol::Lf
                                             : Eol::Cr;
        // Only the first line sets the style for new lines. Each entry keeps its own end, so a
        // file with mixed line ends stays mixed.
        if (start == 0 && eol != Eol::None) eol_ = eol;
        const QStringView line = QStringView(text).sliced(start, end - start);
        const LineKind kind = classify(line).kind;
        if (kind == LineKind::Section || kind == LineKind::Key) {
            // The open run stands before this line in the file, so it has to be stored first.
            endRun();
            lines_.push_back(
                {line.toString(), kind == LineKind::Key ? Kind::Key : Kind::Section, eol});
        } else {
            if (runStart < 0) runStart = start;
            runEnd = end;
            runEol = eol;
        }
        start = end + eolLen;
    }
    // A text that ends in comments or blank lines still has its run open here.
    endRun();
}

// Scans from the top, so a later section of the same name is never reached and a key that stands
// only there is not found.
int IniFile::findSection(QStringView section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section && sameName(classify(lines_[i].text).name, section))
            return int(i);
    }
    return -1;
}

// Callers must rule out a header of -1 first: the scan would then start at entry 0, among the
// lines before any section.
int IniFile::findKey(int header, QStringView key) const {
    for (size_t i = size_t(header) + 1; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section) break;
        if (lines_[i].kind == Kind::Key && sameName(classify(lines_[i].text).name, key))
            return int(i);
    }
    return -1;
}

// No result means that the key is missing. A key with an empty value gives an empty string, so
// readString() returns that and not its default. The value is copied out, as the view would be
// tied to the entry.
std::optional<QString> IniFile::rawValue(QStringView section, QStringView key) const {
    const int header = findSection(section);
    if (header < 0) return std::nullopt;
    const int line = findKey(header, key);
    if (line < 0) return std::nullopt;
    return classify(lines_[size_t(line)].text).value.toString();
}

QString IniFile::readString(QStringView section, QStringView key, const QString& def) const {
    const std::optional<QString> v = rawValue(section, key);
    return v ? cutToMax(*v) : def;
}

int IniFile::readInteger(QStringView section, QStringView key, int def) const {
    const std::optional<QString> v = rawValue(section, key);
    if (!v) return def;
    return parseInteger(cutToMax(*v)).value_or(def);
}

// Any number but 0 is true. A word such as "true" is no number and gives the default.
bool IniFile::readBool(QStringView section, QStringView key, bool def) const {
    const std::optional<QString> v = rawValue(section, key);
    if (!v) return def;
    const std::optional<int> n = parseInteger(cutToMax(*v));
    return n ? *n != 0 : def;
}

std::optional<quint32> IniFile::readColor(QStringView section, QStringView key) const {
    const std::optional<QString> v = rawValue(section, key);
    if (!v) return std::nullopt;
    return colorFromText(cutToMax(*v));
}

// Handles three cases: a known key has its line replaced, a new key goes into its section, and a
// new section is added with its key. The file itself is untouched until save().
bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    const QString clean = firstLine(value);
    const bool cut = clean.size() != value.size();
    const QString stored = storedForm(clean);
    const int header = findSection(section);
    if (header >= 0) {
        const int at = findKey(header, key);
        if (at >= 0) {
            Line& line = lines_[size_t(at)];
            // The views in p point into line.text, so the new text is built from them in full
            // before the assignment replaces it. The key keeps the spelling it has in the file,
            // and the line its own line end.
            const Parsed p = classify(line.text);
            // A line that already reads as this value stays as it is.
            if (p.value != clean) line = makeLine(p.name.toString() + u'=' + stored, line.eol);
            return !cut;
        }
        // After the last key line of the section, else right after its header.
        size_t insertAt = size_t(header) + 1;
        // With the header at 0, a key at 1, a blank run at 2 and the next header at 3, the new key
        // goes to index 2, and the blank line still parts the two sections.
        for (size_t i = size_t(header) + 1; i < lines_.size(); ++i) {
            if (lines_[i].kind == Kind::Section) break;
            if (lines_[i].kind == Kind::Key) insertAt = i + 1;
        }
        // The file's last line may have no line end; without one the new key would be glued to its
        // text.
        if (insertAt == lines_.size() && lines_.back().eol == Eol::None) lines_.back().eol = eol_;
        lines_.insert(lines_.begin() + qsizetype(insertAt), makeLine(key + u'=' + stored, eol_));
        return !cut;
    }
    if (!lines_.empty()) {
        if (lines_.back().eol == Eol::None) lines_.back().eol = eol_;
        // The last entry may be a run of several lines, so only its final line tells whether a
        // blank line already stands before the new section.
        if (!trimBlanks(lastLine(lines_.back().text)).isEmpty())
            lines_.push_back({QString(), Kind::Other, eol_});
    }
    lines_.push_back(makeLine(u'[' + section + u']', eol_));
    lines_.push_back(makeLine(key + u'=' + stored, eol_));
    return !cut;
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeColor(const QString& section, const QString& key, quint32 color) {
    writeString(section, key, colorToText(color));
}

QStringList IniFile::sections() const {
    QStringList out;
    for (const Line& line : lines_) {
        if (line.kind != Kind::Section) continue;
        const QString name = classify(line.text).name.toString();
        // Names that differ only in case are listed once, since a lookup by either would reach the
        // first of them.
        if (!out.contains(name, Qt::CaseInsensitive)) out.append(name);
    }
    return out;
}

QStringList IniFile::keys(QStringView section) const {
    QStringList out;
    // Lists the first section of that name alone, the same one that reads and writes use.
    const int header = findSection(section);
    if (header < 0) return out;
    for (size_t i = size_t(header) + 1; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section) break;
        if (lines_[i].kind != Kind::Key) continue;
        const QString name = classify(lines_[i].text).name.toString();
        if (!out.contains(name, Qt::CaseInsensitive)) out.append(name);
    }
    return out;
}

// A run's text already holds its inner line breaks, so only the end of each entry is added. If
// nothing was written, this gives back the decoded text as UTF-8.
QByteArray IniFile::toBytes() const {
    QString text;
    for (const Line& line : lines_) {
        text += line.text;
        switch (line.eol) {
            case Eol::None:
                break;
            case Eol::Lf:
                text += u'\n';
                break;
            case Eol::CrLf:
                text += QLatin1StringView("\r\n");
                break;
            case Eol::Cr:
                text += u'\r';
                break;
        }
    }
    return text.toUtf8();
}

void IniFile::save() const {
    // The tests run from left to right, so a refused save never starts a write. Any non-empty
    // result of writeFileDurably() counts as a failure.
    if (path_.isEmpty() || unreadable_ || !writeFileDurably(path_, toBytes()).isEmpty())
        throw Error(QCoreApplication::translate("IniFile", "Unable to write to ") + path_);
}

namespace {
int hexDigit(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}
}  // namespace

// Only leading blanks are skipped; a trailing blank gives nothing, as does a sign before a
// hexadecimal prefix, such as "-$1".
std::optional<int> parseInteger(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    QStringView s = text.sliced(i);
    if (s.isEmpty()) return std::nullopt;
    qsizetype prefix = 0;
    if (s.front() == u'$')
        prefix = 1;
    else if (s.size() >= 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X'))
        prefix = 2;
    if (prefix > 0) {
        const QStringView hex = s.sliced(prefix);
        // Eight hexadecimal digits fill 32 bits exactly, so v loses no digit in the loop.
        if (hex.isEmpty() || hex.size() > 8) return std::nullopt;
        quint32 v = 0;
        for (const QChar c : hex) {
            const int d = hexDigit(c);
            if (d < 0) return std::nullopt;
            v = v * 16 + quint32(d);
        }
        return static_cast<int>(v);  // eight digits wrap: "$FFFFFFFF" is -1
    }
    bool negative = false;
    if (s.front() == u'+' || s.front() == u'-') {
        negative = s.front() == u'-';
        s = s.sliced(1);
    }
    if (s.isEmpty()) return std::nullopt;
    qint64 v = 0;
    for (const QChar c : s) {
        if (c < u'0' || c > u'9') return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
        // Testing after each digit keeps v from overflowing however long the text is. 2147483648
        // passes here because "-2147483648" is valid; without the minus the range test below
        // refuses it.
        if (v > qint64(1) << 31) return std::nullopt;
    }
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int>(v);
}

namespace {
constexpr quint32 sys(quint32 index) {
    return 0xFF000000u + index;
}

// Red is in the low byte: clRed is 0x0000FF and clBlue 0xFF0000. The order counts, since
// colorTable() hands it out and colorToText() takes the first entry with a given value.
constexpr NamedColor kColors[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", sys(10)},
    {"clActiveCaption", sys(2)},
    {"clAppWorkSpace", sys(12)},
    {"clBackground", sys(1)},
    {"clBtnFace", sys(15)},
    {"clBtnHighlight", sys(20)},
    {"clBtnShadow", sys(16)},
    {"clBtnText", sys(18)},
    {"clCaptionText", sys(9)},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", sys(27)},
    {"clGradientInactiveCaption", sys(28)},
    {"clGrayText", sys(17)},
    {"clHighlight", sys(13)},
    {"clHighlightText", sys(14)},
    {"clHotLight", sys(26)},
    {"clInactiveBorder", sys(11)},
    {"clInactiveCaption", sys(3)},
    {"clInactiveCaptionText", sys(19)},
    {"clInfoBk", sys(24)},
    {"clInfoText", sys(23)},
    {"clMenu", sys(4)},
    {"clMenuBar", sys(30)},
    {"clMenuHighlight", sys(29)},
    {"clMenuText", sys(7)},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", sys(0)},
    {"cl3DDkShadow", sys(21)},
    {"cl3DLight", sys(22)},
    {"clWindow", sys(5)},
    {"clWindowFrame", sys(6)},
    {"clWindowText", sys(8)},
};
static_assert(std::size(kColors) == 52);
}  // namespace

std::span<const NamedColor> colorTable() {
    return kColors;
}

std::optional<quint32> colorFromText(QStringView text) {
    // Trimmed at both ends because a quoted value may still carry blanks, and parseInteger()
    // accepts none at the end.
    const QStringView t = trimBlanks(text);
    for (const NamedColor& c : kColors)
        if (t.compare(QLatin1StringView(c.name), Qt::CaseInsensitive) == 0) return c.value;
    const std::optional<int> n = parseInteger(t);
    if (!n) return std::nullopt;
    // The cast undoes the wrap to a signed number: "$FF00000F" is negative as an int and comes out
    // as 0xFF00000F again, the value of clBtnFace.
    return static_cast<quint32>(*n);
}

QString colorToText(quint32 color) {
    for (const NamedColor& c : kColors)
        if (c.value == color) return QString::fromLatin1(c.name);
    // Padded to eight digits: 0x123456 gives "$00123456", which colorFromText() reads back as the
    // same number.
    return u'$' + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace platform
