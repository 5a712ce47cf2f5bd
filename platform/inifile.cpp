#include "platform/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <array>

#include "platform/errors.h"

namespace platform {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.sliced(b, e - b);
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

enum class Kind { Other, Comment, Section, Key };

struct Parsed {
    Kind kind = Kind::Other;
    QStringView name;
    QStringView value;  // blanks and one pair of outer quotes removed
};

Parsed classify(QStringView line) {
    const QStringView t = trimBlanks(line);
    if (t.isEmpty()) return {};
    if (t.front() == u';') return {Kind::Comment, {}, {}};
    if (t.front() == u'[') {
        QStringView inside = t.sliced(1);
        const qsizetype close = inside.indexOf(u']');
        if (close >= 0) inside = inside.first(close);
        return {Kind::Section, trimBlanks(inside), {}};
    }
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0) return {};
    QStringView value = trimBlanks(t.sliced(eq + 1));
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == u'"' || value.front() == u'\''))
        value = value.sliced(1, value.size() - 2);
    return {Kind::Key, trimBlanks(t.first(eq)), value};
}

QString cutToMax(QStringView value) {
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
    if (outerBlank || outerQuotes) v = u'"' + v + u'"';
    return v;
}

// Windows-1252 at 0x80..0x9F; the five unassigned bytes map to the C1
// controls of the same number, as the system's own conversion does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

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
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            ++i;
        } else if (s[i].isSurrogate()) {
            s[i] = QChar::ReplacementCharacter;
        }
    }
}

QString platformEol() {
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

// No write permission bit at all: read-only, whoever the user is.
bool readOnlyByMode(const QString& path) {
    const QFileDevice::Permissions p = QFile::permissions(path);
    return !(p & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

}  // namespace

namespace {
QString decodeBody(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder dec(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless |
                                                        QStringDecoder::Flag::ConvertInitialBom);
        QString s = dec(QByteArrayView(bytes).sliced(2));
        replaceLoneSurrogates(s);
        return s;
    }
    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF")) body = body.sliced(3);
    QStringDecoder dec(QStringDecoder::Utf8,
                       QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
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

IniFile::IniFile(const QString& path) : path_(path), eol_(platformEol()) {
    QFile file(path);
    if (!file.exists()) return;
    // Only a regular file is read: a device such as /dev/zero would never
    // end, and a folder cannot be read at all.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        unreadable_ = true;
        return;
    }
    parse(file.readAll());
}

IniFile IniFile::fromBytes(const QByteArray& bytes) {
    IniFile ini;
    ini.parse(bytes);
    return ini;
}

void IniFile::parse(const QByteArray& bytes) {
    const QString text = decodeIniText(bytes);
    lines_.clear();
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        const qsizetype eolLen = (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        lines_.push_back({text.mid(start, i - start), text.mid(i, eolLen)});
        i += eolLen - 1;
        start = i + 1;
    }
    if (start < n) lines_.push_back({text.mid(start), QString()});
    eol_ = lines_.empty() || lines_.front().eol.isEmpty() ? platformEol() : lines_.front().eol;
}

int IniFile::findSection(QStringView section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Parsed p = classify(lines_[i].text);
        if (p.kind == Kind::Section && sameName(p.name, section)) return int(i);
    }
    return -1;
}

int IniFile::findKey(int header, QStringView key) const {
    for (size_t i = size_t(header) + 1; i < lines_.size(); ++i) {
        const Parsed p = classify(lines_[i].text);
        if (p.kind == Kind::Section) break;
        if (p.kind == Kind::Key && sameName(p.name, key)) return int(i);
    }
    return -1;
}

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

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    const QString clean = firstLine(value);
    const bool cut = clean.size() != value.size();
    const QString stored = storedForm(clean);
    const int header = findSection(section);
    if (header >= 0) {
        const int at = findKey(header, key);
        if (at >= 0) {
            Line& line = lines_[size_t(at)];
            const Parsed p = classify(line.text);
            // A line that already reads as this value stays as it is.
            if (p.value != clean) line.text = p.name.toString() + u'=' + stored;
            return !cut;
        }
        // After the last key line of the section, else right after its header.
        size_t insertAt = size_t(header) + 1;
        for (size_t i = size_t(header) + 1; i < lines_.size(); ++i) {
            const Parsed p = classify(lines_[i].text);
            if (p.kind == Kind::Section) break;
            if (p.kind == Kind::Key) insertAt = i + 1;
        }
        if (insertAt == lines_.size() && lines_.back().eol.isEmpty()) lines_.back().eol = eol_;
        lines_.insert(lines_.begin() + qsizetype(insertAt), Line{key + u'=' + stored, eol_});
        return !cut;
    }
    if (!lines_.empty()) {
        if (lines_.back().eol.isEmpty()) lines_.back().eol = eol_;
        if (!trimBlanks(lines_.back().text).isEmpty()) lines_.push_back({QString(), eol_});
    }
    lines_.push_back({u'[' + section + u']', eol_});
    lines_.push_back({key + u'=' + stored, eol_});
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
        const Parsed p = classify(line.text);
        if (p.kind != Kind::Section) continue;
        const QString name = p.name.toString();
        if (!out.contains(name, Qt::CaseInsensitive)) out.append(name);
    }
    return out;
}

QStringList IniFile::keys(QStringView section) const {
    QStringList out;
    const int header = findSection(section);
    if (header < 0) return out;
    for (size_t i = size_t(header) + 1; i < lines_.size(); ++i) {
        const Parsed p = classify(lines_[i].text);
        if (p.kind == Kind::Section) break;
        if (p.kind != Kind::Key) continue;
        const QString name = p.name.toString();
        if (!out.contains(name, Qt::CaseInsensitive)) out.append(name);
    }
    return out;
}

QByteArray IniFile::toBytes() const {
    QString text;
    for (const Line& line : lines_) {
        text += line.text;
        text += line.eol;
    }
    return text.toUtf8();
}

void IniFile::save() const {
    const auto fail = [this] { throw Error(QStringLiteral("Unable to write to ") + path_); };
    if (path_.isEmpty() || unreadable_) fail();
    const QFileInfo info(path_);
    if (info.exists() && (!info.isFile() || readOnlyByMode(path_))) fail();
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir() || readOnlyByMode(folder)) fail();
    QSaveFile file(path_);
    // Unbuffered, so a failing write (disk full) is seen here: a write that
    // fails only in the buffer flush of commit() still replaced the file
    // with its truncated copy.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fail();
    const QByteArray bytes = toBytes();
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        fail();
    }
    if (!file.commit()) fail();
}

namespace {
int hexDigit(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}
}  // namespace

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
    const QStringView t = trimBlanks(text);
    for (const NamedColor& c : kColors)
        if (t.compare(QLatin1StringView(c.name), Qt::CaseInsensitive) == 0) return c.value;
    const std::optional<int> n = parseInteger(t);
    if (!n) return std::nullopt;
    return static_cast<quint32>(*n);
}

QString colorToText(quint32 color) {
    for (const NamedColor& c : kColors)
        if (c.value == color) return QString::fromLatin1(c.name);
    return u'$' + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace platform
