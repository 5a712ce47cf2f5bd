/*
 * Reads the export options straight from the settings file, so an export can start without a
 * TConfigForm object; only that class's static path functions are used.
 */
#include "config/exportoptions.h"

#include <algorithm>

#include "config/configform.h"
#include "platform/inifile.h"

exporter::ExportOptions settingsExportOptions() {
    const platform::IniFile ini(TConfigForm::settingsFolder() + TConfigForm::settingsFileName());
    const QString output = QStringLiteral("Output");
    const QString fonts = QStringLiteral("Fonts");
    exporter::ExportOptions o;
    o.chapterNumbers = ini.readBool(output, QStringLiteral("ChapterShow"), false);
    o.sceneNumbers = ini.readBool(output, QStringLiteral("SceneShow"), false);
    o.unusedChapters = ini.readBool(output, QStringLiteral("ChapterUnused"), false);
    o.unusedScenes = ini.readBool(output, QStringLiteral("SceneUnused"), false);
    // Sizes are forced into 6 to 50: a stored 72 becomes 50, a stored 2 becomes 6.
    const auto font = [&](const char* family, const char* size, int def) {
        return exporter::FontChoice{
            ini.readString(fonts, QString::fromLatin1(family), QStringLiteral("Tahoma")),
            std::clamp(ini.readInteger(fonts, QString::fromLatin1(size), def), 6, 50)};
    };
    // These defaults repeat those of the Fonts rows in config/settings.cpp; change both together.
    o.heading1 = font("H1Font", "H1Size", 16);
    o.heading2 = font("H2Font", "H2Size", 12);
    o.normal = font("NormalFont", "NormalSize", 8);
    return o;
}
