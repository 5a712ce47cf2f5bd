#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// A section/key settings file in the classic INI form.
//
// Reading: section and key names match ignoring case; blanks around names and
// values are ignored; one pair of matching outer quotes around a value is
// removed; a line is a comment only when its first non-blank character is ';';
// the first of duplicate sections and of duplicate keys wins; values are cut
// to MaxValueLength characters. UTF-8 (with or without BOM), UTF-16LE with its
// BOM and, for anything that is not valid UTF-8, Windows-1252 all read.
//
// Writing changes only the lines of the keys written (a new key goes after the
// last key of its section, a new section at the end) and saves UTF-8 without a
// BOM, keeping the file's line-end style. save() replaces the file atomically
// and durably.
class IniFile {
public:
    static constexpr int MaxValueLength = 2047;
    // A settings file is a few kilobytes. Of a larger file only this much is
    // read, up to its last whole line, so a runaway file (another program's
    // log, gigabytes of a sparse file) costs bounded time and memory while the
    // keys in that part still read. The rest counts as unreadable: saving
    // over the file is refused, so nothing past the limit is ever lost.
    static constexpr qint64 MaxReadBytes = 4 * 1024 * 1024;

    // Reads the file now if it exists; no file stays open afterwards.
    explicit IniFile(const QString& path);
    // A file held only in memory (path empty), read whatever its size; for
    // tests and fuzzing.
    static IniFile fromBytes(const QByteArray& bytes);

    QString path() const { return path_; }
    // True when a file exists at the path but could not be read, or not all
    // of it (larger than MaxReadBytes). Saving over it is refused, as it
    // would drop whatever was not read.
    bool unreadable() const { return unreadable_; }

    QString readString(QStringView section, QStringView key, const QString& def) const;
    int readInteger(QStringView section, QStringView key, int def) const;
    bool readBool(QStringView section, QStringView key, bool def) const;
    // The colour stored under the key; nothing when the key is missing or
    // holds neither a colour identifier nor a number.
    std::optional<quint32> readColor(QStringView section, QStringView key) const;

    // Values are stored in a form that reads back as written: a value is cut
    // at its first line break (so it cannot add keys or sections) and quoted
    // when it has outer blanks or outer quotes. Returns false when it was cut.
    bool writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void writeColor(const QString& section, const QString& key, quint32 color);

    // The names of the sections and of the keys of one section, first
    // occurrences only, in file order.
    QStringList sections() const;
    QStringList keys(QStringView section) const;

    // The whole file as it would be saved.
    QByteArray toBytes() const;
    // Writes through writeFileDurably(): a failure, a failed sync included,
    // leaves the previous file whole; a read-only file or folder (that of the
    // file a link leads to) is honoured even for a privileged user. Throws
    // platform::Error("Unable to write to <path>") on failure.
    void save() const;

private:
    IniFile() = default;
    void parse(const QByteArray& bytes);

    enum class Kind : quint8 { Other, Section, Key };
    enum class Eol : quint8 { None, Lf, CrLf, Cr };
    // One entry per section header and per key line. A run of other lines
    // (blank, comment, anything else) is one entry holding the run's text
    // with its inner line ends, so a file of countless blank lines stays
    // small. `eol` ends the entry's last line.
    struct Line {
        QString text;
        Kind kind = Kind::Other;
        Eol eol = Eol::None;
    };
    static Line makeLine(QString text, Eol eol);
#ifdef Q_OS_WIN
    static constexpr Eol PlatformEol = Eol::CrLf;
#else
    static constexpr Eol PlatformEol = Eol::Lf;
#endif
    // Index of the first section header with that name, or -1.
    int findSection(QStringView section) const;
    // Index of the key line within the section starting at `header`, or -1.
    int findKey(int header, QStringView key) const;
    std::optional<QString> rawValue(QStringView section, QStringView key) const;

    QString path_;
    std::vector<Line> lines_;
    Eol eol_ = PlatformEol;  // for new lines: the file's first line end, else the platform's
    bool unreadable_ = false;
};

// The file's text from its bytes, by the encoding rules above.
QString decodeIniText(const QByteArray& bytes);

// Decimal with an optional sign, or hexadecimal after "$", "0x" or "0X" (at
// most eight digits, wrapping to a signed 32-bit value); leading blanks are
// skipped. Nothing for anything else, including out-of-range decimals.
std::optional<int> parseInteger(QStringView text);

// Colours are 32-bit: 0x00BBGGRR for an ordinary colour, 0xFF000000 plus an
// index for a colour of the desktop's scheme, and two special values.
struct NamedColor {
    const char* name;
    quint32 value;
};
// The 52 colour identifiers, in their fixed order.
std::span<const NamedColor> colorTable();
// An identifier of the table (ignoring case), else a number by parseInteger.
std::optional<quint32> colorFromText(QStringView text);
// The first identifier with that value, else "$" and eight upper-case hex digits.
QString colorToText(quint32 color);

}  // namespace platform
