// The settings file: where it lives, the table of its 47 keys, and the
// load, save and reset of the dialog's holders over that table.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <stdexcept>
#include <string>
#include <variant>

#include "config/configform.h"
#include "platform/colorbox.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "platform/spinedit.h"

namespace {

using EditHolder = QLineEdit* TConfigForm::*;
using FontHolder = QComboBox* TConfigForm::*;
using SpinHolder = platform::SpinEdit* TConfigForm::*;
using CheckHolder = QCheckBox* TConfigForm::*;
using ColorHolder = platform::ColorBox* TConfigForm::*;
using FieldHolder = int TConfigForm::*;
using TextHolder = QString TConfigForm::*;
using Holder = std::variant<EditHolder, FontHolder, SpinHolder, CheckHolder, ColorHolder,
                            FieldHolder, TextHolder>;

enum class Reset { Kept, ToDefault, ToValue };

// Marks a text whose default is the working directory at the time of use.
constexpr const char* kWorkingDir = nullptr;

struct Limits {
    int lo = 0, hi = 0;
};

struct SettingKey {
    const char* section;
    const char* key;
    Holder holder;
    Limits limits = {};     // of a spin holder
    const char* text = "";  // default of a text holder (kWorkingDir: the working directory)
    int number = 0;         // default of a number, Boolean or colour holder
    Reset reset = Reset::ToDefault;
    int resetNumber = 0;  // for Reset::ToValue
};

constexpr quint32 kBlack = 0x000000;

// File order. "Reset To Defaults" puts all seven View check boxes to false,
// ChapterShow, ChapterDesc and ColorShow included, so that after a reset no
// header line or colour option is left on from before.
// clang-format off
const SettingKey kKeys[] = {
    {.section = "General", .key = "ParentDir", .holder = &TConfigForm::Edit2, .text = kWorkingDir},
    {.section = "General", .key = "ProjectDir", .holder = &TConfigForm::Edit3, .text = kWorkingDir},
    {.section = "General", .key = "LastOpenDir", .holder = &TConfigForm::LastOpenDir,
     .reset = Reset::Kept},
    {.section = "General", .key = "LastSaveDir", .holder = &TConfigForm::LastSaveDir,
     .reset = Reset::Kept},
    {.section = "Backups", .key = "BackupProject", .holder = &TConfigForm::SpinEdit5,
     .limits = {1, 60}, .number = 60, .reset = Reset::ToValue, .resetNumber = 1},
    {.section = "Backups", .key = "BackupScene", .holder = &TConfigForm::SpinEdit6,
     .limits = {1, 60}, .number = 1, .reset = Reset::ToValue, .resetNumber = 60},
    {.section = "Backups", .key = "KeepScenes", .holder = &TConfigForm::SpinEdit12,
     .limits = {1, 60}, .number = 1},
    {.section = "Fonts", .key = "H1Font", .holder = &TConfigForm::ComboBox1, .text = "Tahoma"},
    {.section = "Fonts", .key = "H1Size", .holder = &TConfigForm::SpinEdit1,
     .limits = {6, 50}, .number = 16},
    {.section = "Fonts", .key = "H2Font", .holder = &TConfigForm::ComboBox2, .text = "Tahoma"},
    {.section = "Fonts", .key = "H2Size", .holder = &TConfigForm::SpinEdit2,
     .limits = {6, 50}, .number = 12},
    {.section = "Fonts", .key = "H3Font", .holder = &TConfigForm::ComboBox3, .text = "Tahoma"},
    {.section = "Fonts", .key = "H3Size", .holder = &TConfigForm::SpinEdit3,
     .limits = {6, 50}, .number = 10},
    {.section = "Fonts", .key = "NormalFont", .holder = &TConfigForm::ComboBox4, .text = "Tahoma"},
    {.section = "Fonts", .key = "NormalSize", .holder = &TConfigForm::SpinEdit4,
     .limits = {6, 50}, .number = 8},
    {.section = "NewProject", .key = "ProjectName", .holder = &TConfigForm::Edit4,
     .text = "ProjectName", .reset = Reset::Kept},
    {.section = "NewProject", .key = "ProjectAuthor", .holder = &TConfigForm::Edit5,
     .text = "ProjectAuthor", .reset = Reset::Kept},
    {.section = "NewProject", .key = "ProjectChapters", .holder = &TConfigForm::SpinEdit7,
     .limits = {1, 100}, .number = 3, .reset = Reset::Kept},
    {.section = "NewProject", .key = "ProjectScenes", .holder = &TConfigForm::SpinEdit8,
     .limits = {1, 500}, .number = 3, .reset = Reset::Kept},
    {.section = "NewProject", .key = "ProjectCharacters", .holder = &TConfigForm::SpinEdit9,
     .limits = {1, 500}, .number = 3, .reset = Reset::Kept},
    {.section = "NewProject", .key = "ProjectLocations", .holder = &TConfigForm::SpinEdit10,
     .limits = {1, 500}, .number = 3, .reset = Reset::Kept},
    {.section = "NewProject", .key = "ProjectItems", .holder = &TConfigForm::SpinEdit11,
     .limits = {1, 500}, .number = 3, .reset = Reset::Kept},
    {.section = "Output", .key = "SceneShow", .holder = &TConfigForm::CheckBox5},
    {.section = "Output", .key = "ChapterShow", .holder = &TConfigForm::CheckBox6},
    {.section = "Output", .key = "ChapterUnused", .holder = &TConfigForm::CheckBox7},
    {.section = "Output", .key = "SceneUnused", .holder = &TConfigForm::CheckBox8},
    {.section = "Theme", .key = "DefaultTheme", .holder = &TConfigForm::Edit1,
     .text = "Iceberg Classico"},
    {.section = "View", .key = "ChapterSize", .holder = &TConfigForm::CheckBox1},
    {.section = "View", .key = "CharacterSize", .holder = &TConfigForm::CheckBox4},
    {.section = "View", .key = "ChapterShow", .holder = &TConfigForm::CheckBox11},
    {.section = "View", .key = "ChapterDesc", .holder = &TConfigForm::CheckBox10},
    {.section = "View", .key = "SceneShow", .holder = &TConfigForm::CheckBox2},
    {.section = "View", .key = "SceneDesc", .holder = &TConfigForm::CheckBox3},
    {.section = "View", .key = "ColorShow", .holder = &TConfigForm::CheckBox9},
    {.section = "View", .key = "ColorCharacter", .holder = &TConfigForm::ColorBox1,
     .number = kBlack},
    {.section = "View", .key = "ColorLocation", .holder = &TConfigForm::ColorBox2,
     .number = kBlack},
    {.section = "View", .key = "ColorItem", .holder = &TConfigForm::ColorBox3, .number = kBlack},
    {.section = "View", .key = "ChapterHeight", .holder = &TConfigForm::ChapterHeight,
     .number = 300, .reset = Reset::Kept},
    {.section = "View", .key = "ChapterWidth", .holder = &TConfigForm::ChapterWidth,
     .number = 200, .reset = Reset::Kept},
    {.section = "View", .key = "SceneHeight", .holder = &TConfigForm::SceneHeight,
     .number = 300, .reset = Reset::Kept},
    {.section = "View", .key = "SceneWidth", .holder = &TConfigForm::SceneWidth,
     .number = 200, .reset = Reset::Kept},
    {.section = "View", .key = "CharacterHeight", .holder = &TConfigForm::CharacterHeight,
     .number = 150, .reset = Reset::Kept},
    {.section = "View", .key = "CharacterWidth", .holder = &TConfigForm::CharacterWidth,
     .number = 300, .reset = Reset::Kept},
    {.section = "View", .key = "LocationHeight", .holder = &TConfigForm::LocationHeight,
     .number = 300, .reset = Reset::Kept},
    {.section = "View", .key = "LocationWidth", .holder = &TConfigForm::LocationWidth,
     .number = 300, .reset = Reset::Kept},
    {.section = "View", .key = "ItemHeight", .holder = &TConfigForm::ItemHeight,
     .number = 300, .reset = Reset::Kept},
    {.section = "View", .key = "ItemWidth", .holder = &TConfigForm::ItemWidth,
     .number = 300, .reset = Reset::Kept},
};
// clang-format on
static_assert(std::size(kKeys) == 47);

template <class... F>
struct Visit : F... {
    using F::operator()...;
};

QString defaultText(const SettingKey& k) {
    return k.text == kWorkingDir ? QDir::currentPath() : QString::fromLatin1(k.text);
}

// Shows the text in a font box whether or not the font is installed.
void setFontText(QComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

// Puts a value (already decoded for the holder's type) into the holder.
void put(TConfigForm* form, const SettingKey& k, const QString& text, int number) {
    std::visit(Visit{
                   [&](EditHolder h) { (form->*h)->setText(text); },
                   [&](FontHolder h) { setFontText(form->*h, text); },
                   [&](SpinHolder h) { (form->*h)->setValue(number); },
                   [&](CheckHolder h) { (form->*h)->setChecked(number != 0); },
                   [&](ColorHolder h) { (form->*h)->setColor(quint32(number)); },
                   [&](FieldHolder h) { form->*h = number; },
                   [&](TextHolder h) { form->*h = text; },
               },
               k.holder);
}

}  // namespace

QString TConfigForm::settingsFolder() {
    QString base = qEnvironmentVariable("APPDATA");
    // Without APPDATA (the usual case outside Windows) use the per-user
    // configuration folder rather than a folder at the file-system root.
    if (base.isEmpty()) {
        base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // A fresh account may not have its configuration folder yet; it is
        // the desktop's to have, so make it (the Quillary folder below it is
        // still created one level only).
        QDir().mkpath(base);
    }
    return base + QDir::separator() + QStringLiteral("Quillary") + QDir::separator();
}

QString TConfigForm::settingsFileName() {
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    return name + QStringLiteral(".ini");
}

QString TConfigForm::prepareSettingsFile(bool reportEachTime) {
    const QString folder = settingsFolder();
    if (QFileInfo(folder).isDir() || QDir().mkdir(folder)) {
        missingFolderReported_.clear();
    } else if (reportEachTime || missingFolderReported_ != folder) {
        // The loads at start-up would each say the same; a save says it again,
        // as that save fails.
        missingFolderReported_ = folder;
        platform::Dialogs::error(QStringLiteral("Could not create configuration path ") + folder);
    }
    return folder + settingsFileName();
}

void TConfigForm::LoadConfig() {
    const platform::IniFile ini(prepareSettingsFile(false));
    for (const SettingKey& k : kKeys) {
        const QString section = QString::fromLatin1(k.section);
        const QString key = QString::fromLatin1(k.key);
        std::visit(
            Visit{
                [&](auto h) {
                    using H = decltype(h);
                    if constexpr (std::is_same_v<H, EditHolder> || std::is_same_v<H, FontHolder> ||
                                  std::is_same_v<H, TextHolder>) {
                        put(this, k, ini.readString(section, key, defaultText(k)), 0);
                    } else if constexpr (std::is_same_v<H, CheckHolder>) {
                        put(this, k, {}, ini.readBool(section, key, k.number != 0));
                    } else if constexpr (std::is_same_v<H, ColorHolder>) {
                        // An unreadable colour keeps the default (black).
                        const auto c = ini.readColor(section, key);
                        put(this, k, {}, int(c.value_or(quint32(k.number))));
                    } else {
                        put(this, k, {}, ini.readInteger(section, key, k.number));
                    }
                },
            },
            k.holder);
    }
    Q_EMIT applied();
}

void TConfigForm::SaveConfig() {
    platform::IniFile ini(prepareSettingsFile(true));
    for (const SettingKey& k : kKeys) {
        const QString section = QString::fromLatin1(k.section);
        const QString key = QString::fromLatin1(k.key);
        std::visit(
            Visit{
                [&](EditHolder h) { ini.writeString(section, key, (this->*h)->text()); },
                [&](FontHolder h) { ini.writeString(section, key, (this->*h)->currentText()); },
                [&](SpinHolder h) { ini.writeInteger(section, key, (this->*h)->value()); },
                [&](CheckHolder h) { ini.writeBool(section, key, (this->*h)->isChecked()); },
                [&](ColorHolder h) { ini.writeColor(section, key, (this->*h)->color()); },
                [&](FieldHolder h) { ini.writeInteger(section, key, this->*h); },
                [&](TextHolder h) { ini.writeString(section, key, this->*h); },
            },
            k.holder);
    }
    ini.save();
    Q_EMIT applied();
}

void TConfigForm::SaveProjectDir(const QString& folder) {
    Edit3->setText(folder);
    platform::IniFile ini(prepareSettingsFile(false));
    ini.writeString(QStringLiteral("General"), QStringLiteral("ProjectDir"), folder);
    ini.save();
}

void TConfigForm::SaveFolder(QString TConfigForm::*field, const QString& folder) {
    for (const SettingKey& k : kKeys) {
        const auto* h = std::get_if<TextHolder>(&k.holder);
        if (!h || *h != field) continue;
        this->*field = folder;
        platform::IniFile ini(prepareSettingsFile(false));
        ini.writeString(QString::fromLatin1(k.section), QString::fromLatin1(k.key), folder);
        ini.save();
        return;
    }
}

void TConfigForm::applySpinLimits() {
    for (const SettingKey& k : kKeys)
        if (const auto* h = std::get_if<SpinHolder>(&k.holder))
            (this->*(*h))->setRange(k.limits.lo, k.limits.hi);
}

void TConfigForm::putDefaults(const char* section) {
    for (const SettingKey& k : kKeys)
        if (qstrcmp(k.section, section) == 0) put(this, k, defaultText(k), k.number);
}

int TConfigForm::defaultNumber(const char* section, const char* key) {
    for (const SettingKey& k : kKeys)
        if (qstrcmp(k.section, section) == 0 && qstrcmp(k.key, key) == 0) return k.number;
    throw std::logic_error(std::string("no settings key ") + section + "/" + key);
}

void TConfigForm::ResetConfig() {
    for (const SettingKey& k : kKeys) {
        if (k.reset == Reset::Kept) continue;
        const int number = k.reset == Reset::ToValue ? k.resetNumber : k.number;
        put(this, k, defaultText(k), number);
    }
}
