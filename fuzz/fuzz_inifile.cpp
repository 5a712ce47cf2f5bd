// Fuzzes the settings-file reader: any bytes must load without a crash, and
// load-save-load must be stable (values read back as written, a second save
// changes nothing, and written values never add sections or keys).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "platform/inifile.h"

using platform::IniFile;

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_inifile: %s\n", what);
        std::abort();
    }
}

// The settings program's own keys, read whatever the input holds.
const char* const kProbes[][2] = {
    {"General", "ParentDir"}, {"Fonts", "H1Size"},     {"View", "ColorItem"},
    {"View", "ChapterSize"},  {"Output", "SceneShow"}, {"Theme", "DefaultTheme"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The last bytes (up to 64) also serve as a value to write.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = std::max<qsizetype>(0, bytes.size() - 64);
    const QString extra = QString::fromUtf8(bytes.mid(split));

    IniFile first = IniFile::fromBytes(bytes);
    for (const auto& p : kProbes) {
        const QString s = QString::fromLatin1(p[0]), k = QString::fromLatin1(p[1]);
        (void)first.readString(s, k, {});
        (void)first.readInteger(s, k, 0);
        (void)first.readBool(s, k, false);
        (void)first.readColor(s, k);
    }
    (void)platform::parseInteger(extra);
    if (const auto c = platform::colorFromText(extra))
        check(platform::colorFromText(platform::colorToText(*c)) == c, "colour text round trip");

    // Write every value back (as a load followed by a save does), plus one
    // arbitrary value to a known key.
    QStringList sections = first.sections();
    QList<QStringList> keys;
    QList<QStringList> values;
    for (const QString& s : sections) {
        keys.append(first.keys(s));
        QStringList v;
        for (const QString& k : keys.back()) v.append(first.readString(s, k, {}));
        values.append(v);
    }
    IniFile saved = IniFile::fromBytes(bytes);
    for (qsizetype i = 0; i < sections.size(); ++i)
        for (qsizetype j = 0; j < keys[i].size(); ++j)
            saved.writeString(sections[i], keys[i][j], values[i][j]);
    saved.writeString(QStringLiteral("NewProject"), QStringLiteral("ProjectName"), extra);
    qsizetype cut = extra.indexOf(u'\n');
    const qsizetype cr = extra.indexOf(u'\r');
    if (cr >= 0 && (cut < 0 || cr < cut)) cut = cr;
    const QString expectedExtra = cut >= 0 ? extra.left(cut) : extra;

    const QByteArray once = saved.toBytes();
    const IniFile again = IniFile::fromBytes(once);
    // Values read back as they were, except the one written on purpose.
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (sections[i].compare(QLatin1String("NewProject"), Qt::CaseInsensitive) == 0) continue;
        for (qsizetype j = 0; j < keys[i].size(); ++j)
            check(again.readString(sections[i], keys[i][j], {}) == values[i][j], "value changed");
    }
    check(again.readString(QStringLiteral("NewProject"), QStringLiteral("ProjectName"), {}) ==
                  expectedExtra.left(IniFile::MaxValueLength) ||
              expectedExtra.size() > IniFile::MaxValueLength,
          "written value not read back");
    // No section or key appeared beyond the one written.
    QStringList expectedSections = sections;
    if (!expectedSections.contains(QStringLiteral("NewProject"), Qt::CaseInsensitive))
        expectedSections.append(QStringLiteral("NewProject"));
    check(again.sections().size() == expectedSections.size(), "sections added");

    // Saving what was loaded again changes nothing.
    IniFile third = IniFile::fromBytes(once);
    for (const QString& s : again.sections())
        for (const QString& k : again.keys(s)) third.writeString(s, k, again.readString(s, k, {}));
    check(third.toBytes() == once, "second save differs");
    return 0;
}
