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
// BOM, keeping the file's line-end style. save() replaces the file atomically.
class IniFile {
public:
    static constexpr int MaxValueLength = 2047;

    // Reads the file now if it exists; no file stays open afterwards.
    explicit IniFile(const QString& path);
    // A file held only in memory (path empty); for tests and fuzzing.
    static IniFile fromBytes(const QByteArray& bytes);

    QString path() const { return path_; }
    // True when a file exists at the path but could not be read. Saving over
    // it is refused, as it would drop whatever the file holds.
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
    // Writes a temporary file beside the target and renames it over the
    // target, so a failure leaves the previous file whole. A read-only file
    // or folder is honoured even for a privileged user. Throws
    // platform::Error("Unable to write to <path>") on failure.
    void save() const;

private:
    IniFile() = default;
    void parse(const QByteArray& bytes);

    struct Line {
        QString text;
        QString eol;  // "\r\n", "\n", "\r" or empty for a last line without one
    };
    // Index of the first section header with that name, or -1.
    int findSection(QStringView section) const;
    // Index of the key line within the section starting at `header`, or -1.
    int findKey(int header, QStringView key) const;
    std::optional<QString> rawValue(QStringView section, QStringView key) const;

    QString path_;
    std::vector<Line> lines_;
    QString eol_;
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
