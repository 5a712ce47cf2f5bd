/*
 * Checks how IniFile turns bytes into sections, keys and values and back into bytes, along with
 * the free functions that parse integers and translate colours. Most tests are tables: a slot
 * ending in _data fills rows, and the slot of the same name runs once per row, fetching columns by
 * name. Parsing and writing are tested in memory through fromBytes and toBytes; the tests that
 * save work on files in a temporary folder. Tests build their own IniFile objects, so no parsed
 * state passes from one to the next.
 */
#include <QtTest>

#include "platform/errors.h"
#include "platform/inifile.h"
#include "tests/support/testsupport.h"

using platform::IniFile;

namespace {

// Passed as the fallback in reading(), so a key that was not found shows up as this text and
// cannot be confused with a key whose value is empty.
constexpr char kDefault[] = "<default>";

// Parses the bytes, applies the section, key and value triples in the order given, and returns the
// serialised result. Nothing touches the disk. The result of writeString is not looked at here, so
// a row sees only the bytes.
QByteArray afterWrites(const QByteArray& file,
                       const std::vector<std::array<const char*, 3>>& writes) {
    IniFile ini = IniFile::fromBytes(file);
    for (const auto& [section, key, value] : writes)
        ini.writeString(QString::fromUtf8(section), QString::fromUtf8(key),
                        QString::fromUtf8(value));
    return ini.toBytes();
}

}  // namespace

// Qt Test runs the private slots in declared order, initTestCase first. A failed QCOMPARE or
// QVERIFY returns from the slot at once, so any cleanup a test needs must come before its checks
// or sit in a destructor.
class TestIniFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }

    void reading_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // Streams the values in the order the columns were added; the two must change together.
        // The file text is taken up to its first zero byte, which is why UTF-16 input has a test
        // of its own. The other arguments are decoded as UTF-8, so expected non-ASCII text is
        // spelled as UTF-8 bytes.
        const auto row = [](const char* name, const char* file, const char* section,
                            const char* key, const char* expected) {
            QTest::newRow(name) << QByteArray(file) << QString::fromUtf8(section)
                                << QString::fromUtf8(key) << QString::fromUtf8(expected);
        };
        row("names ignore case", "[general]\nPARENTDIR=x\n", "General", "ParentDir", "x");
        row("blanks around key and value", "[S]\n \tk \t=  v w \t\n", "S", "k", "v w");
        row("blanks inside brackets", "[ \tS  ]\nk=v\n", "S", "k", "v");
        row("double quotes removed", "[S]\nk=\"  v  \"\n", "S", "k", "  v  ");
        row("single quotes removed", "[S]\nk='v'\n", "S", "k", "v");
        // Only the outermost pair goes: ""v"" becomes "v", with one quote left on each side.
        row("only one pair of quotes", "[S]\nk=\"\"v\"\"\n", "S", "k", "\"v\"");
        row("unmatched quotes kept", "[S]\nk=\"v'\n", "S", "k", "\"v'");
        // A single quote character is both the first and the last of the value, yet it must not
        // count as a pair.
        row("lone quote kept", "[S]\nk=\"\n", "S", "k", "\"");
        row("semicolon line is a comment", "[S]\n;k=v\n", "S", "k", kDefault);
        row("indented comment", "[S]\n \t;k=v\n", "S", "k", kDefault);
        row("hash is ordinary in a key", "[S]\n#k=v\n", "S", "#k", "v");
        row("hash is ordinary in a value", "[S]\nk=v #c\n", "S", "k", "v #c");
        row("no inline comments", "[S]\nk=v ;c\n", "S", "k", "v ;c");
        row("value holds an equals sign", "[S]\nk=a=b\n", "S", "k", "a=b");
        row("section name ends at first ]", "[S]x]\nk=v\n", "S", "k", "v");
        row("first duplicate section wins", "[S]\nk=1\n[s]\nk=2\n", "S", "k", "1");
        // The lookup stops at the first [S] even though j is missing there; it does not go on to
        // the second one.
        row("keys of a later duplicate section unseen", "[S]\nk=1\n[S]\nj=3\n", "S", "j", kDefault);
        row("first duplicate key wins", "[S]\nk=1\nK=2\n", "S", "k", "1");
        row("key above first section belongs to none", "k=1\n[S]\n", "S", "k", kDefault);
        row("key of another section unseen", "[A]\nk=1\n[B]\n", "B", "k", kDefault);
        // Found but empty: the result is empty text, not the fallback.
        row("empty value is empty text", "[S]\nk=\n", "S", "k", "");
        row("missing key", "[S]\nj=1\n", "S", "k", kDefault);
        row("missing section", "[T]\nk=1\n", "S", "k", kDefault);
        row("line without equals sign is no key", "[S]\nk\n", "S", "k", kDefault);
        row("CRLF", "[S]\r\nj=0\r\nk=v\r\n", "S", "k", "v");
        row("CR", "[S]\rj=0\rk=v\r", "S", "k", "v");
        row("mixed line ends", "[S]\r\nj=0\rk=v\n", "S", "k", "v");
        row("no line end at the end", "[S]\nk=v", "S", "k", "v");
        // The mark has to be skipped before the first line is parsed, or that line would not begin
        // with a bracket and the section would be lost.
        row("UTF-8 BOM", "\xEF\xBB\xBF[S]\nk=\xC3\xA9\n", "S", "k", "\xC3\xA9");
        row("UTF-8 without BOM", "[S]\nk=\xE2\x82\xAC\n", "S", "k", "\xE2\x82\xAC");
        // E9 80 9F alone would be a valid three-byte UTF-8 character, but the stray 81 after it
        // makes the input invalid, so all four bytes are read singly: E9 as é, 80 as €, 9F as Ÿ.
        // Windows-1252 has no character for 81, which comes through as U+0081.
        row("invalid UTF-8 reads as Windows-1252", "[S]\nk=\xE9\x80\x9F\x81\n", "S", "k",
            "\xC3\xA9\xE2\x82\xAC\xC5\xB8\xC2\x81");
        // C0 AF is a two-byte spelling of the slash, 2F, which UTF-8 forbids. It must count as
        // invalid input and be read as two separate characters.
        row("overlong UTF-8 reads as Windows-1252", "[S]\nk=\xC0\xAF\n", "S", "k",
            "\xC3\x80\xC2\xAF");
    }
    void reading() {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const IniFile ini = IniFile::fromBytes(file);
        QCOMPARE(ini.readString(section, key, QString::fromLatin1(kDefault)), expected);
    }

    void utf16WithBom() {
        const QString text = QStringLiteral("[S]\r\nk=\u00e9\u20ac\U0001F600\r\n");
        // The length is given explicitly, and FF FE announces little-endian text. utf16() yields
        // the host's byte order, so mark and data agree on a little-endian machine.
        QByteArray bytes("\xFF\xFE", 2);
        // size() counts 16-bit units, not characters, hence the doubling to bytes; U+1F600 alone
        // takes two units, or four bytes.
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        IniFile ini = IniFile::fromBytes(bytes);
        QCOMPARE(ini.readString(u"S", u"k", {}), QStringLiteral("\u00e9\u20ac\U0001F600"));
        // Saved back as UTF-8 without a BOM, keeping the CRLF line ends.
        QCOMPARE(ini.toBytes(), text.toUtf8());
    }

    void longValueCut() {
        const QByteArray file = "[S]\nk=" + QByteArray(100000, 'x') + "\nj=1\n";
        const IniFile ini = IniFile::fromBytes(file);
        // Of 100000 characters the first 2047 are returned. The key on the following line must
        // still read, so the cut shortens the value without upsetting where the next line begins.
        QCOMPARE(ini.readString(u"S", u"k", {}), QString(2047, u'x'));
        QCOMPARE(ini.readInteger(u"S", u"j", 0), 1);
        // A cut never leaves half a surrogate pair.
        const QString pairs = QString(2046, u'x') + QStringLiteral("\U0001F600\U0001F600");
        const IniFile ini2 = IniFile::fromBytes("[S]\nk=" + pairs.toUtf8());
        // The text is 2046 + 2 + 2 = 2050 units long. Cutting at 2047 would keep the first half of
        // the first pair, so the result stops one unit earlier, at 2046.
        QCOMPARE(ini2.readString(u"S", u"k", {}), QString(2046, u'x'));
    }

    void integers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");  // -77: the default
        QTest::newRow("decimal") << "12" << 12;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("plus sign") << "+7" << 7;
        QTest::newRow("leading blanks") << " \t12" << 12;
        QTest::newRow("0x") << "0x0A" << 10;
        QTest::newRow("0X mixed case digits") << "0XfF" << 255;
        QTest::newRow("dollar") << "$A" << 10;
        // Up to eight hex digits are taken as a 32-bit pattern, so FFFFFFFF is -1 and 80000000 is
        // INT_MIN. Decimal text gets no such wrap: 2147483648 is rejected.
        QTest::newRow("eight digits wrap") << "$FFFFFFFF" << -1;
        QTest::newRow("most negative by hex") << "0x80000000" << INT_MIN;
        QTest::newRow("largest decimal") << "2147483647" << INT_MAX;
        QTest::newRow("smallest decimal") << "-2147483648" << INT_MIN;
        QTest::newRow("robustness: above 32 bits") << "2147483648" << -77;
        QTest::newRow("robustness: below 32 bits") << "-2147483649" << -77;
        QTest::newRow("robustness: huge") << "99999999999999999999999" << -77;
        // Rejected for its digit count, although the value itself would only be 1.
        QTest::newRow("robustness: nine hex digits") << "$000000001" << -77;
        QTest::newRow("robustness: empty") << "" << -77;
        QTest::newRow("robustness: trailing letters") << "12abc" << -77;
        QTest::newRow("robustness: fraction") << "1.5" << -77;
        QTest::newRow("robustness: 0x alone") << "0x" << -77;
        QTest::newRow("robustness: dollar alone") << "$" << -77;
        QTest::newRow("robustness: sign alone") << "-" << -77;
        QTest::newRow("robustness: hex with sign") << "0x-1" << -77;
        QTest::newRow("robustness: word") << "yes" << -77;
        // U+0663 is a digit to Unicode but not an ASCII one, and only ASCII digits are to be
        // accepted.
        QTest::newRow("robustness: non-ASCII digits") << QStringLiteral("\u0663") << -77;
    }
    void integers() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // No accepted row expects -77, so that result can only mean the text was refused. The same
        // number serves as the default for the read from a file below, which lets one column cover
        // both paths.
        QCOMPARE(platform::parseInteger(text).value_or(-77), expected);
        // Read from a file, trailing blanks are gone before the number is read.
        const IniFile ini = IniFile::fromBytes("[S]\nk=" + text.toUtf8() + " \n");
        QCOMPARE(ini.readInteger(u"S", u"k", -77), expected);
    }

    // In the numeric rows the default is the opposite of the expected result, so returning the
    // default by mistake fails the row. The word yes is tried with both defaults to show that it
    // is not read as true.
    void booleans_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("def");
        QTest::addColumn<bool>("expected");
        QTest::newRow("2 is true") << QByteArray("2") << false << true;
        QTest::newRow("-1 is true") << QByteArray("-1") << false << true;
        QTest::newRow("hex is a number") << QByteArray("$10") << false << true;
        QTest::newRow("0 is false") << QByteArray("0") << true << false;
        QTest::newRow("yes gives the default (false)") << QByteArray("yes") << false << false;
        QTest::newRow("yes gives the default (true)") << QByteArray("yes") << true << true;
        QTest::newRow("empty gives the default") << QByteArray("") << true << true;
    }
    void booleans() {
        QFETCH(QByteArray, text);
        QFETCH(bool, def);
        QFETCH(bool, expected);
        QCOMPARE(IniFile::fromBytes("[S]\nk=" + text).readBool(u"S", u"k", def), expected);
    }

    void colors_data() {
        QTest::addColumn<QString>("text");
        // Wider than the 32-bit colour so that -1 stays free as a marker: the text -1 is a valid
        // colour and arrives here as 0xFFFFFFFF, which a 32-bit column could not tell from a
        // failure.
        QTest::addColumn<qlonglong>("expected");  // -1: unreadable
        QTest::addColumn<QString>("written");
        // The last column is what colorToText gives for the parsed value. It depends on the number
        // alone, so clred, $000000FF and 255 all come back as clRed.
        QTest::newRow("identifier") << "clRed" << 0xFFLL << "clRed";
        QTest::newRow("identifier ignoring case") << "clred" << 0xFFLL << "clRed";
        QTest::newRow("dollar number") << "$000000FF" << 0xFFLL << "clRed";
        QTest::newRow("decimal number") << "255" << 0xFFLL << "clRed";
        QTest::newRow("extended colour") << "CLMONEYGREEN" << 0xC0DCC0LL << "clMoneyGreen";
        QTest::newRow("system colour") << "cl3DDkShadow" << 0xFF000015LL << "cl3DDkShadow";
        QTest::newRow("system colour by number") << "$FF000005" << 0xFF000005LL << "clWindow";
        QTest::newRow("clDefault") << "clDefault" << 0x20000000LL << "clDefault";
        QTest::newRow("clNone") << "clnone" << 0x1FFFFFFFLL << "clNone";
        // A value with no name is written as a dollar sign and eight hex digits, padded with
        // zeros, whatever form it was read from.
        QTest::newRow("unnamed colour") << "0x123456" << 0x123456LL << "$00123456";
        QTest::newRow("unnamed high value") << "-1" << 0xFFFFFFFFLL << "$FFFFFFFF";
        QTest::newRow("robustness: unknown identifier") << "clFoo" << -1LL << "";
        QTest::newRow("robustness: empty") << "" << -1LL << "";
    }
    void colors() {
        QFETCH(QString, text);
        QFETCH(qlonglong, expected);
        QFETCH(QString, written);
        const std::optional<quint32> c = platform::colorFromText(text);
        QCOMPARE(c ? qlonglong(*c) : -1LL, expected);
        if (c) QCOMPARE(platform::colorToText(*c), written);
    }

    // Lookups run both ways, so a repeated value would make the name for it ambiguous, and a
    // repeated name the value. Sets drop duplicates, so either would leave fewer than 52 entries.
    // Names are lowercased first because colorFromText ignores case: two that differ only in case
    // would clash.
    void colorTableIsOneToOne() {
        const auto table = platform::colorTable();
        QCOMPARE(table.size(), size_t(52));
        QSet<quint32> values;
        QSet<QString> names;
        for (const platform::NamedColor& c : table) {
            values.insert(c.value);
            names.insert(QString::fromLatin1(c.name).toLower());
        }
        QCOMPARE(values.size(), 52);
        QCOMPARE(names.size(), 52);
        QCOMPARE(QString::fromLatin1(table.front().name), QStringLiteral("clBlack"));
        QCOMPARE(QString::fromLatin1(table.back().name), QStringLiteral("clWindowText"));
    }

    // The writes happen while the rows are being built, inside afterWrites; writing() then only
    // compares two byte arrays.
    void writing_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("expected");
        // The whole line is rebuilt as key=value: the file's parentdir is kept over the caller's
        // ParentDir, while the indent and the blanks around the equals sign go. The CRLF stays.
        QTest::newRow("present key keeps the file's spelling")
            << afterWrites("[general]\r\n  parentdir = old \r\n", {{"General", "ParentDir", "new"}})
            << QByteArray("[general]\r\nparentdir=new\r\n");
        // The comparison is with the value as read, here v without quotes or blanks, so the line
        // keeps its own layout.
        QTest::newRow("unchanged value leaves its line alone")
            << afterWrites("[S]\n  k = \"v\" \n", {{"S", "k", "v"}})
            << QByteArray("[S]\n  k = \"v\" \n");
        QTest::newRow("new key after the last key line, not after comments")
            << afterWrites("[S]\nk=1\n;c=3\n\n[T]\n", {{"S", "j", "2"}})
            << QByteArray("[S]\nk=1\nj=2\n;c=3\n\n[T]\n");
        QTest::newRow("new key in a section without keys")
            << afterWrites("[S]\n;c\n[T]\n", {{"S", "j", "2"}})
            << QByteArray("[S]\nj=2\n;c\n[T]\n");
        QTest::newRow("new key after a last line without line end")
            << afterWrites("[S]\nk=1", {{"S", "j", "2"}})
            << QByteArray("[S]\nk=1\nj=2\n");
        // Three things are added: the line end missing after k=1, an empty line before the new
        // section, and the section itself, all using the CR found in the file.
        QTest::newRow("new section at the end, CR line ends kept")
            << afterWrites("[S]\rk=1", {{"T", "j", "2"}})
            << QByteArray("[S]\rk=1\r\r[T]\rj=2\r");
        // Writing z after B was created still puts it under A, behind x. With no line ends to
        // copy, LF is used.
        QTest::newRow("new file: sections and keys in writing order")
            << afterWrites("", {{"A", "x", "1"}, {"B", "y", "2"}, {"A", "z", "3"}})
            << QByteArray("[A]\nx=1\nz=3\n\n[B]\ny=2\n");
        // Reads look only in the first [S], so a value written to the second would never be read
        // back.
        QTest::newRow("written to the first of duplicate sections")
            << afterWrites("[S]\n[S]\nk=1\n", {{"S", "k", "2"}})
            << QByteArray("[S]\nk=2\n[S]\nk=1\n");
        QTest::newRow("Windows-1252 file saved as UTF-8")
            << afterWrites("[S]\nj=\xE9\n", {{"S", "k", "1"}})
            << QByteArray("[S]\nj=\xC3\xA9\nk=1\n");
        // The value written equals the stored one, yet the output still lacks the mark: dropping
        // it does not depend on a change.
        QTest::newRow("UTF-8 BOM dropped")
            << afterWrites("\xEF\xBB\xBF[S]\nk=1\n", {{"S", "k", "1"}})
            << QByteArray("[S]\nk=1\n");
        // Without the quotes the reader would trim the blanks; with them it removes one pair and
        // returns the text intact.
        QTest::newRow("value with outer blanks is quoted")
            << afterWrites("", {{"S", "k", " a "}})
            << QByteArray("[S]\nk=\" a \"\n");
        // clang-format on
    }
    void writing() {
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, expected);
        QCOMPARE(after, expected);
    }

    // A file edited by hand survives a save with only the written values changed.
    void handMadeFileSurvives() {
        const QByteArray before =
            "; my settings\r\n"
            "stray=above all sections\r\n"
            "\r\n"
            "[ Fonts ]\r\n"
            "  h1font =  Georgia  \r\n"
            "H1Size=16\r\n"
            "Unknown = keep me\r\n"
            "; trailing comment\r\n"
            "\r\n"
            "[Plugins]\r\n"
            "Enabled=yes\r\n"
            "#notes=hash is text\r\n"
            "\r\n"
            "[View]\r\n"
            "ChapterHeight=  300\r\n";
        IniFile ini = IniFile::fromBytes(before);
        // Matches the h1font line under "[ Fonts ]" despite the different case and the blanks in
        // the brackets.
        ini.writeString(QStringLiteral("Fonts"), QStringLiteral("H1Font"), QStringLiteral("Arial"));
        // Already 16, so this line is left as it was.
        ini.writeInteger(QStringLiteral("Fonts"), QStringLiteral("H1Size"), 16);
        // H2Size is new and goes after the section's last key line, Unknown, and so ahead of the
        // trailing comment.
        ini.writeInteger(QStringLiteral("Fonts"), QStringLiteral("H2Size"), 12);
        ini.writeInteger(QStringLiteral("View"), QStringLiteral("ChapterHeight"), 320);
        // The section does not exist yet: it is appended after an empty line, and true is stored
        // as 1.
        ini.writeBool(QStringLiteral("Output"), QStringLiteral("SceneShow"), true);
        QCOMPARE(ini.toBytes(), QByteArray("; my settings\r\n"
                                           "stray=above all sections\r\n"
                                           "\r\n"
                                           "[ Fonts ]\r\n"
                                           "h1font=Arial\r\n"
                                           "H1Size=16\r\n"
                                           "Unknown = keep me\r\n"
                                           "H2Size=12\r\n"
                                           "; trailing comment\r\n"
                                           "\r\n"
                                           "[Plugins]\r\n"
                                           "Enabled=yes\r\n"
                                           "#notes=hash is text\r\n"
                                           "\r\n"
                                           "[View]\r\n"
                                           "ChapterHeight=320\r\n"
                                           "\r\n"
                                           "[Output]\r\n"
                                           "SceneShow=1\r\n"));
    }

    // A line break in a value must not be able to add keys or sections.
    void lineBreakCannotAddKeys_data() {
        // The stored column is the part of the value before its first line break, whichever kind
        // of break it is; a break at the very start leaves empty text.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("LF") << QStringLiteral("a\n[Evil]\nx=1") << QStringLiteral("a");
        QTest::newRow("CRLF") << QStringLiteral("a\r\nk2=1") << QStringLiteral("a");
        QTest::newRow("CR") << QStringLiteral("a b\rk2=1") << QStringLiteral("a b");
        QTest::newRow("leading break") << QStringLiteral("\n[Evil]") << QString();
    }
    void lineBreakCannotAddKeys() {
        QFETCH(QString, value);
        QFETCH(QString, stored);
        IniFile ini = IniFile::fromBytes("[S]\nk=old\n");
        // False reports that the value was shortened, not that nothing was written: k=old is still
        // replaced by the part that was kept.
        QVERIFY(!ini.writeString(QStringLiteral("S"), QStringLiteral("k"), value));
        // Parsing the output again shows what a later load would see; an injected line would
        // appear as an extra section or key.
        const IniFile back = IniFile::fromBytes(ini.toBytes());
        QCOMPARE(back.sections(), QStringList{QStringLiteral("S")});
        QCOMPARE(back.keys(u"S"), QStringList{QStringLiteral("k")});
        QCOMPARE(back.readString(u"S", u"k", {}), stored);
    }

    // Whatever text is written reads back the same (line breaks aside).
    void valuesReadBackAsWritten_data() {
        // These are values the reader could alter or misread: it trims outer blanks, strips a
        // matching pair of quotes, and gives semicolons, brackets and equals signs a meaning
        // elsewhere in a line.
        QTest::addColumn<QString>("value");
        QTest::newRow("outer blanks") << QStringLiteral(" a\t");
        QTest::newRow("outer double quotes") << QStringLiteral("\"q\"");
        QTest::newRow("outer single quotes") << QStringLiteral("'q'");
        QTest::newRow("lone quote") << QStringLiteral("\"");
        QTest::newRow("quote and blank") << QStringLiteral("\" ");
        QTest::newRow("semicolon first") << QStringLiteral(";x");
        QTest::newRow("brackets") << QStringLiteral("[x]");
        QTest::newRow("equals signs") << QStringLiteral("=a=");
        QTest::newRow("non-ASCII") << QStringLiteral("Caf\u00e9 \u20ac \U0001F600");
    }
    void valuesReadBackAsWritten() {
        QFETCH(QString, value);
        IniFile ini = IniFile::fromBytes({});
        QVERIFY(ini.writeString(QStringLiteral("S"), QStringLiteral("k"), value));
        QCOMPARE(IniFile::fromBytes(ini.toBytes()).readString(u"S", u"k", {}), value);
    }

    void saveReplacesTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ini"));
        {
            // The path does not exist yet, so this save creates the file, while the later one
            // replaces it. The block ends this object's life before the file is read again.
            IniFile ini(path);
            ini.writeInteger(QStringLiteral("S"), QStringLiteral("k"), 5);
            ini.save();
        }
        IniFile ini(path);
        QCOMPARE(ini.readInteger(u"S", u"k", 0), 5);
        ini.writeInteger(QStringLiteral("S"), QStringLiteral("k"), 6);
        ini.save();
        QCOMPARE(IniFile(path).readInteger(u"S", u"k", 0), 6);
        // Hidden files are listed too, so a temporary file left behind by a save would be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("a.ini")});
    }

    // A save that cannot write fails with a message naming the file and leaves
    // the previous file whole (read-only is honoured even for root).
    void saveFailure_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only file") << "file";
        QTest::newRow("read-only folder") << "folder";
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("path is a folder") << "isdir";
    }
    void saveFailure() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("a.ini"));
        const QByteArray previous = "[S]\nk=1\n";
        if (kind == u"missing") path = dir.filePath(QStringLiteral("no/a.ini"));
        if (kind == u"isdir") QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a.ini")));
        if (kind == u"file" || kind == u"folder") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(previous);
        }
        if (kind == u"file") QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        // Taken before the folder is made read-only, so that the exact permissions can be put
        // back.
        const auto folderPerms = QFile::permissions(dir.path());
        // This has to follow the writing of a.ini above. Read and execute rights keep the file
        // reachable, but no entry can be added to or replaced in the folder.
        if (kind == u"folder")
            QVERIFY(
                QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

        // Opening and writing stay outside the try block: for all four kinds only save() is
        // expected to throw, even when the path is a folder or does not exist.
        IniFile ini(path);
        ini.writeInteger(QStringLiteral("S"), QStringLiteral("k"), 2);
        QString message;
        try {
            ini.save();
        } catch (const platform::Error& e) {
            message = e.text();
        }
        // Restored before the first comparison, since a failing one leaves the function and the
        // temporary folder could then not be emptied by its destructor.
        QFile::setPermissions(dir.path(), folderPerms);
        // If save() did not throw, message is still empty and this fails, so no separate check for
        // the exception is needed.
        QCOMPARE(message, QStringLiteral("Unable to write to ") + path);
        // Only these two kinds started with a file whose content can be compared.
        if (kind == u"file" || kind == u"folder") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), previous);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{QStringLiteral("a.ini")});
        }
    }
};

// Supplies main(). The class is declared in a .cpp file, so the moc output has to be included
// after it for its meta-object code to be built.
QTEST_MAIN(TestIniFile)
#include "test_inifile.moc"
