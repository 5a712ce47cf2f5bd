// The settings file: where it lives, the table of its 44 keys, and the
// load, save and reset of the dialog's holders over that table.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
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
using Holder =
    std::variant<EditHolder, FontHolder, SpinHolder, CheckHolder, ColorHolder, FieldHolder>;

enum class Reset { Kept, ToDefault, ToValue };

// Marks a text whose default is the working directory at the time of use.
constexpr const char* kWorkingDir = nullptr;

struct Limits {
    int lo, hi;
};

struct SettingKey {
    const char* section;
    const char* key;
    Holder holder;
    Limits limits;     // of a spin holder; {0, 0} for the others
    const char* text;  // default of a text holder (kWorkingDir: the working directory)
    int number;        // default of a number, Boolean or colour holder
    Reset reset;
    int resetNumber = 0;  // for Reset::ToValue
};

constexpr quint32 kBlack = 0x000000;

// File order. The three View check boxes that the original left open on a
// reset (ChapterShow, ChapterDesc, ColorShow) are reset to false as well.
const SettingKey kKeys[] = {
    {"General", "ParentDir", &TConfigForm::Edit2, {0, 0}, kWorkingDir, 0, Reset::ToDefault},
    {"General", "ProjectDir", &TConfigForm::Edit3, {0, 0}, kWorkingDir, 0, Reset::ToDefault},
    {"Backups", "BackupProject", &TConfigForm::SpinEdit5, {1, 60}, "", 60, Reset::ToValue, 1},
    {"Backups", "BackupScene", &TConfigForm::SpinEdit6, {1, 60}, "", 1, Reset::ToValue, 60},
    {"Fonts", "H1Font", &TConfigForm::ComboBox1, {0, 0}, "Tahoma", 0, Reset::ToDefault},
    {"Fonts", "H1Size", &TConfigForm::SpinEdit1, {6, 50}, "", 16, Reset::ToDefault},
    {"Fonts", "H2Font", &TConfigForm::ComboBox2, {0, 0}, "Tahoma", 0, Reset::ToDefault},
    {"Fonts", "H2Size", &TConfigForm::SpinEdit2, {6, 50}, "", 12, Reset::ToDefault},
    {"Fonts", "H3Font", &TConfigForm::ComboBox3, {0, 0}, "Tahoma", 0, Reset::ToDefault},
    {"Fonts", "H3Size", &TConfigForm::SpinEdit3, {6, 50}, "", 10, Reset::ToDefault},
    {"Fonts", "NormalFont", &TConfigForm::ComboBox4, {0, 0}, "Tahoma", 0, Reset::ToDefault},
    {"Fonts", "NormalSize", &TConfigForm::SpinEdit4, {6, 50}, "", 8, Reset::ToDefault},
    {"NewProject", "ProjectName", &TConfigForm::Edit4, {0, 0}, "ProjectName", 0, Reset::Kept},
    {"NewProject", "ProjectAuthor", &TConfigForm::Edit5, {0, 0}, "ProjectAuthor", 0, Reset::Kept},
    {"NewProject", "ProjectChapters", &TConfigForm::SpinEdit7, {1, 100}, "", 3, Reset::Kept},
    {"NewProject", "ProjectScenes", &TConfigForm::SpinEdit8, {1, 500}, "", 3, Reset::Kept},
    {"NewProject", "ProjectCharacters", &TConfigForm::SpinEdit9, {1, 500}, "", 3, Reset::Kept},
    {"NewProject", "ProjectLocations", &TConfigForm::SpinEdit10, {1, 500}, "", 3, Reset::Kept},
    {"NewProject", "ProjectItems", &TConfigForm::SpinEdit11, {1, 500}, "", 3, Reset::Kept},
    {"Output", "SceneShow", &TConfigForm::CheckBox5, {0, 0}, "", 0, Reset::ToDefault},
    {"Output", "ChapterShow", &TConfigForm::CheckBox6, {0, 0}, "", 0, Reset::ToDefault},
    {"Output", "ChapterUnused", &TConfigForm::CheckBox7, {0, 0}, "", 0, Reset::ToDefault},
    {"Output", "SceneUnused", &TConfigForm::CheckBox8, {0, 0}, "", 0, Reset::ToDefault},
    {"Theme", "DefaultTheme", &TConfigForm::Edit1, {0, 0}, "Iceberg Classico", 0, Reset::ToDefault},
    {"View", "ChapterSize", &TConfigForm::CheckBox1, {0, 0}, "", 0, Reset::ToDefault},
    {"View", "CharacterSize", &TConfigForm::CheckBox4, {0, 0}, "", 0, Reset::ToDefault},
    {"View", "ChapterShow", &TConfigForm::CheckBox11, {0, 0}, "", 0, Reset::ToDefault},
    {"View", "ChapterDesc", &TConfigForm::CheckBox10, {0, 0}, "", 0, Reset::ToDefault},
    {"View", "SceneShow", &TConfigForm::CheckBox2, {0, 0}, "", 0, Reset::ToDefault},
    {"View", "SceneDesc", &TConfigForm::CheckBox3, {0, 0}, "", 0, Reset::ToDefault},
    {"View", "ColorShow", &TConfigForm::CheckBox9, {0, 0}, "", 0, Reset::ToDefault},
    {"View", "ColorCharacter", &TConfigForm::ColorBox1, {0, 0}, "", kBlack, Reset::ToDefault},
    {"View", "ColorLocation", &TConfigForm::ColorBox2, {0, 0}, "", kBlack, Reset::ToDefault},
    {"View", "ColorItem", &TConfigForm::ColorBox3, {0, 0}, "", kBlack, Reset::ToDefault},
    {"View", "ChapterHeight", &TConfigForm::ChapterHeight, {0, 0}, "", 300, Reset::Kept},
    {"View", "ChapterWidth", &TConfigForm::ChapterWidth, {0, 0}, "", 200, Reset::Kept},
    {"View", "SceneHeight", &TConfigForm::SceneHeight, {0, 0}, "", 300, Reset::Kept},
    {"View", "SceneWidth", &TConfigForm::SceneWidth, {0, 0}, "", 200, Reset::Kept},
    {"View", "CharacterHeight", &TConfigForm::CharacterHeight, {0, 0}, "", 150, Reset::Kept},
    {"View", "CharacterWidth", &TConfigForm::CharacterWidth, {0, 0}, "", 300, Reset::Kept},
    {"View", "LocationHeight", &TConfigForm::LocationHeight, {0, 0}, "", 300, Reset::Kept},
    {"View", "LocationWidth", &TConfigForm::LocationWidth, {0, 0}, "", 300, Reset::Kept},
    {"View", "ItemHeight", &TConfigForm::ItemHeight, {0, 0}, "", 300, Reset::Kept},
    {"View", "ItemWidth", &TConfigForm::ItemWidth, {0, 0}, "", 300, Reset::Kept},
};
static_assert(std::size(kKeys) == 44);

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

QString TConfigForm::prepareSettingsFile() {
    const QString folder = settingsFolder();
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        platform::Dialogs::error(QStringLiteral("Could not create configuration path ") + folder);
    return folder + settingsFileName();
}

void TConfigForm::LoadConfig() {
    const platform::IniFile ini(prepareSettingsFile());
    for (const SettingKey& k : kKeys) {
        const QString section = QString::fromLatin1(k.section);
        const QString key = QString::fromLatin1(k.key);
        std::visit(Visit{
                       [&](auto h) {
                           using H = decltype(h);
                           if constexpr (std::is_same_v<H, EditHolder> ||
                                         std::is_same_v<H, FontHolder>) {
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
}

void TConfigForm::SaveConfig() {
    platform::IniFile ini(prepareSettingsFile());
    for (const SettingKey& k : kKeys) {
        const QString section = QString::fromLatin1(k.section);
        const QString key = QString::fromLatin1(k.key);
        std::visit(Visit{
                       [&](EditHolder h) { ini.writeString(section, key, (this->*h)->text()); },
                       [&](FontHolder h) {
                           ini.writeString(section, key, (this->*h)->currentText());
                       },
                       [&](SpinHolder h) { ini.writeInteger(section, key, (this->*h)->value()); },
                       [&](CheckHolder h) {
                           ini.writeBool(section, key, (this->*h)->isChecked());
                       },
                       [&](ColorHolder h) { ini.writeColor(section, key, (this->*h)->color()); },
                       [&](FieldHolder h) { ini.writeInteger(section, key, this->*h); },
                   },
                   k.holder);
    }
    ini.save();
}

void TConfigForm::applySpinLimits() {
    for (const SettingKey& k : kKeys)
        if (const auto* h = std::get_if<SpinHolder>(&k.holder))
            (this->*(*h))->setRange(k.limits.lo, k.limits.hi);
}

void TConfigForm::ResetConfig() {
    for (const SettingKey& k : kKeys) {
        if (k.reset == Reset::Kept) continue;
        const int number = k.reset == Reset::ToValue ? k.resetNumber : k.number;
        put(this, k, defaultText(k), number);
    }
}
