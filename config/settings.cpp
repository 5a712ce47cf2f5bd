// The settings file: where it lives, the table of its 70 keys, and over that
// table the load, save and reset of the settings value and the dialog's
// showing and taking back of it.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <algorithm>
#include <variant>

#include "config/configform.h"
#include "config/settingsstore.h"
#include "platform/colorbox.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "platform/spinedit.h"

namespace {

using settings::Settings;

// Each kind of key names its field of the settings and the dialog control
// that shows it; the pane sizes and the remembered folders have no control.
struct Text {
    QString Settings::*field;
    QLineEdit* TConfigForm::*edit;
    bool workingDir = false;  // its default is the working directory at the time of use
};
struct Font {
    QString Settings::*field;
    QComboBox* TConfigForm::*box;
};
struct Spin {
    int Settings::*field;
    platform::SpinEdit* TConfigForm::*edit;
    int lo, hi;  // the value is kept within these
};
struct Check {
    bool Settings::*field;
    QCheckBox* TConfigForm::*box;
};
struct Colour {
    quint32 Settings::*field;
    platform::ColorBox* TConfigForm::*box;
};
struct Pane {
    int Settings::*field;
};
// A text the program remembers for itself (a folder, the last export choice),
// shown by no control here.
struct Remembered {
    QString Settings::*field;
};
// One of the recent projects, newest first: its folder, or the place the
// author left it at ("chapter,scene,caret").
struct Recent {
    int index;
    bool place;
};
using Kind = std::variant<Text, Font, Spin, Check, Colour, Pane, Remembered, Recent>;

// What ResetConfig does with a key: Kept leaves the holder as it is, ToDefault puts the same
// default that a load falls back on, and ToValue puts resetNumber instead. ToValue affects numbers
// only; a text holder would still get its default text.
enum class Reset { Kept, ToDefault, ToValue };

struct SettingKey {
    const char* section;
    const char* key;
    Kind kind;
    Reset reset = Reset::ToDefault;
    int resetNumber = 0;  // for Reset::ToValue
};

using S = Settings;
using F = TConfigForm;

// File order. "Reset To Defaults" puts all seven View check boxes to false,
// ChapterShow, ChapterDesc and ColorShow included, so that after a reset no
// header line or colour option is left on from before.
// clang-format off
const SettingKey kKeys[] = {
    {"General", "ParentDir", Text{&S::parentDir, &F::Edit2, true}},
    {"General", "ProjectDir", Text{&S::projectDir, &F::Edit3, true}},
    {"General", "LastOpenDir", Remembered{&S::lastOpenDir}, Reset::Kept},
    {"General", "LastSaveDir", Remembered{&S::lastSaveDir}, Reset::Kept},
    {"Backups", "BackupProject", Spin{&S::backupProject, &F::SpinEdit5, 1, 60}, Reset::ToValue, 1},
    {"Backups", "BackupScene", Spin{&S::backupScene, &F::SpinEdit6, 1, 60}, Reset::ToValue, 60},
    {"Backups", "KeepScenes", Spin{&S::keepScenes, &F::SpinEdit12, 1, 60}},
    {"Goals", "DailyGoal", Spin{&S::dailyGoal, &F::SpinEdit13, 0, 100000}},
    {"Fonts", "H1Font", Font{&S::h1Font, &F::ComboBox1}},
    {"Fonts", "H1Size", Spin{&S::h1Size, &F::SpinEdit1, 6, 50}},
    {"Fonts", "H2Font", Font{&S::h2Font, &F::ComboBox2}},
    {"Fonts", "H2Size", Spin{&S::h2Size, &F::SpinEdit2, 6, 50}},
    {"Fonts", "H3Font", Font{&S::h3Font, &F::ComboBox3}},
    {"Fonts", "H3Size", Spin{&S::h3Size, &F::SpinEdit3, 6, 50}},
    {"Fonts", "NormalFont", Font{&S::normalFont, &F::ComboBox4}},
    {"Fonts", "NormalSize", Spin{&S::normalSize, &F::SpinEdit4, 6, 50}},
    {"NewProject", "ProjectName", Text{&S::projectName, &F::Edit4}, Reset::Kept},
    {"NewProject", "ProjectAuthor", Text{&S::projectAuthor, &F::Edit5}, Reset::Kept},
    {"NewProject", "ProjectChapters", Spin{&S::projectChapters, &F::SpinEdit7, 1, 100}, Reset::Kept},
    {"NewProject", "ProjectScenes", Spin{&S::projectScenes, &F::SpinEdit8, 1, 500}, Reset::Kept},
    {"NewProject", "ProjectCharacters", Spin{&S::projectCharacters, &F::SpinEdit9, 1, 500},
     Reset::Kept},
    {"NewProject", "ProjectLocations", Spin{&S::projectLocations, &F::SpinEdit10, 1, 500},
     Reset::Kept},
    {"NewProject", "ProjectItems", Spin{&S::projectItems, &F::SpinEdit11, 1, 500}, Reset::Kept},
    {"Output", "SceneShow", Check{&S::outputSceneShow, &F::CheckBox5}},
    {"Output", "ChapterShow", Check{&S::outputChapterShow, &F::CheckBox6}},
    {"Output", "ChapterUnused", Check{&S::outputChapterUnused, &F::CheckBox7}},
    {"Output", "SceneUnused", Check{&S::outputSceneUnused, &F::CheckBox8}},
    {"Output", "ExportPreset", Remembered{&S::exportPreset}, Reset::Kept},
    {"Output", "ExportPaper", Remembered{&S::exportPaper}, Reset::Kept},
    {"Output", "ExportPage", Remembered{&S::exportPage}, Reset::Kept},
    {"Theme", "DefaultTheme", Text{&S::defaultTheme, &F::Edit1}},
    {"View", "ChapterSize", Check{&S::chapterSize, &F::CheckBox1}},
    {"View", "CharacterSize", Check{&S::characterSize, &F::CheckBox4}},
    {"View", "ChapterShow", Check{&S::viewChapterShow, &F::CheckBox11}},
    {"View", "ChapterDesc", Check{&S::viewChapterDesc, &F::CheckBox10}},
    {"View", "SceneShow", Check{&S::viewSceneShow, &F::CheckBox2}},
    {"View", "SceneDesc", Check{&S::viewSceneDesc, &F::CheckBox3}},
    {"View", "ColorShow", Check{&S::colorShow, &F::CheckBox9}},
    {"View", "ColorCharacter", Colour{&S::colorCharacter, &F::ColorBox1}},
    {"View", "ColorLocation", Colour{&S::colorLocation, &F::ColorBox2}},
    {"View", "ColorItem", Colour{&S::colorItem, &F::ColorBox3}},
    {"View", "ChapterHeight", Pane{&S::chapterHeight}, Reset::Kept},
    {"View", "ChapterWidth", Pane{&S::chapterWidth}, Reset::Kept},
    {"View", "SceneHeight", Pane{&S::sceneHeight}, Reset::Kept},
    {"View", "SceneWidth", Pane{&S::sceneWidth}, Reset::Kept},
    {"View", "CharacterHeight", Pane{&S::characterHeight}, Reset::Kept},
    {"View", "CharacterWidth", Pane{&S::characterWidth}, Reset::Kept},
    {"View", "LocationHeight", Pane{&S::locationHeight}, Reset::Kept},
    {"View", "LocationWidth", Pane{&S::locationWidth}, Reset::Kept},
    {"View", "ItemHeight", Pane{&S::itemHeight}, Reset::Kept},
    {"View", "ItemWidth", Pane{&S::itemWidth}, Reset::Kept},
    {"Focus", "FocusFont", Font{&S::focusFont, &F::FocusFont}},
    {"Focus", "FocusSize", Spin{&S::focusSize, &F::FocusSize, 6, 50}},
    {"Focus", "FocusWidth", Spin{&S::focusWidth, &F::FocusWidth, 20, 200}},
    {"Focus", "Typewriter", Check{&S::focusTypewriter, &F::FocusTypewriter}},
    {"Focus", "Highlight", Check{&S::focusHighlight, &F::FocusHighlight}},
    {"Recent", "Project1", Recent{0, false}, Reset::Kept},
    {"Recent", "Place1", Recent{0, true}, Reset::Kept},
    {"Recent", "Project2", Recent{1, false}, Reset::Kept},
    {"Recent", "Place2", Recent{1, true}, Reset::Kept},
    {"Recent", "Project3", Recent{2, false}, Reset::Kept},
    {"Recent", "Place3", Recent{2, true}, Reset::Kept},
    {"Recent", "Project4", Recent{3, false}, Reset::Kept},
    {"Recent", "Place4", Recent{3, true}, Reset::Kept},
    {"Recent", "Project5", Recent{4, false}, Reset::Kept},
    {"Recent", "Place5", Recent{4, true}, Reset::Kept},
    {"Recent", "Project6", Recent{5, false}, Reset::Kept},
    {"Recent", "Place6", Recent{5, true}, Reset::Kept},
    {"Recent", "Project7", Recent{6, false}, Reset::Kept},
    {"Recent", "Place7", Recent{6, true}, Reset::Kept},
    {"Recent", "Project8", Recent{7, false}, Reset::Kept},
    {"Recent", "Place8", Recent{7, true}, Reset::Kept},
};
// clang-format on
static_assert(std::size(kKeys) == 72);

template <class... V>
struct Visit : V... {
    using V::operator()...;
};

// What a key of each kind reads as when the file has none.
const Settings kDefaults;

QString defaultText(const Text& t) {
    return t.workingDir ? QDir::currentPath() : kDefaults.*t.field;
}

// The defaults as a load without a file gives them.
Settings loadDefaults() {
    Settings s;
    for (const SettingKey& k : kKeys)
        if (const auto* t = std::get_if<Text>(&k.kind)) s.*t->field = defaultText(*t);
    return s;
}

// Shows the text in a font box whether or not the font is installed.
void setFontText(QComboBox* box, const QString& text) {
    // The index must be set first, because setting it also replaces the edit text. A font that is
    // not in the list gives -1, which clears the selection, and the next line then shows the name
    // anyway.
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

QString recentText(const Settings& s, const Recent& r) {
    if (r.index >= s.recentProjects.size()) return {};
    const settings::RecentProject& p = s.recentProjects.at(r.index);
    if (!r.place) return p.folder;
    return QStringLiteral("%1,%2,%3").arg(p.chapterId).arg(p.sceneId).arg(p.caret);
}

void readRecent(Settings& s, const Recent& r, const QString& text) {
    if (s.recentProjects.size() <= r.index) s.recentProjects.resize(r.index + 1);
    settings::RecentProject& p = s.recentProjects[r.index];
    if (!r.place) {
        p.folder = text;
        return;
    }
    const QStringList parts = text.split(u',');
    bool ok[3] = {false, false, false};
    const int numbers[3] = {parts.value(0).toInt(&ok[0]), parts.value(1).toInt(&ok[1]),
                            parts.value(2).toInt(&ok[2])};
    // A place that does not read is no place: the project opens as it would
    // without one.
    if (parts.size() != 3 || !ok[0] || !ok[1] || !ok[2]) return;
    p.chapterId = numbers[0];
    p.sceneId = numbers[1];
    p.caret = std::max(0, numbers[2]);
}

// The list as read: entries without a folder dropped, each folder once.
void tidyRecent(Settings& s) {
    QList<settings::RecentProject> kept;
    for (const settings::RecentProject& p : std::as_const(s.recentProjects))
        if (!p.folder.isEmpty() && !config::findRecent(kept, p.folder)) kept << p;
    s.recentProjects = kept;
}

void write(const Settings& s, const SettingKey& k, platform::IniFile& ini) {
    const QString section = QString::fromLatin1(k.section);
    const QString key = QString::fromLatin1(k.key);
    std::visit(Visit{
                   [&](const Text& t) { ini.writeString(section, key, s.*t.field); },
                   [&](const Font& f) { ini.writeString(section, key, s.*f.field); },
                   [&](const Spin& n) { ini.writeInteger(section, key, s.*n.field); },
                   [&](const Check& c) { ini.writeBool(section, key, s.*c.field); },
                   [&](const Colour& c) { ini.writeColor(section, key, s.*c.field); },
                   [&](const Pane& p) { ini.writeInteger(section, key, s.*p.field); },
                   [&](const Remembered& r) { ini.writeString(section, key, s.*r.field); },
                   [&](const Recent& r) { ini.writeString(section, key, recentText(s, r)); },
               },
               k.kind);
}

// The key of a setting kept as plain text, such as a folder.
const SettingKey* textKey(QString Settings::*field) {
    for (const SettingKey& k : kKeys) {
        const bool match = std::visit(Visit{
                                          [&](const Text& t) { return t.field == field; },
                                          [&](const Remembered& r) { return r.field == field; },
                                          [](const auto&) { return false; },
                                      },
                                      k.kind);
        if (match) return &k;
    }
    return nullptr;
}

// Numbers outside their limits are brought to the nearer one, as the
// dialog's fields do.
Settings clamped(Settings s) {
    for (const SettingKey& k : kKeys)
        if (const auto* n = std::get_if<Spin>(&k.kind))
            s.*n->field = std::clamp(s.*n->field, n->lo, n->hi);
    return s;
}

}  // namespace

// The result ends with a separator so that callers can append the file name directly. With APPDATA
// unset and a configuration location of /home/me/.config it is /home/me/.config/Quillary/.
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

// The file is named after the running program, so a renamed copy has settings of its own. Only the
// last suffix is dropped: "my.app.exe" gives "my.app.ini", and a name without a dot just gains
// ".ini".
QString TConfigForm::settingsFileName() {
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    return name + QStringLiteral(".ini");
}

namespace config {

SettingsStore::SettingsStore(QObject* parent) : QObject(parent) {}

void SettingsStore::apply(const settings::Settings& settings) {
    const Settings next = clamped(settings);
    if (next == current_) return;
    current_ = next;
    Q_EMIT changed();
}

void SettingsStore::update(const std::function<void(settings::Settings&)>& edit) {
    Settings s = current_;
    edit(s);
    apply(s);
}

QString SettingsStore::path() {
    return TConfigForm::settingsFolder() + TConfigForm::settingsFileName();
}

settings::Settings SettingsStore::read(const QString& path) {
    const platform::IniFile ini(path);
    Settings s;
    for (const SettingKey& k : kKeys) {
        const QString section = QString::fromLatin1(k.section);
        const QString key = QString::fromLatin1(k.key);
        std::visit(
            Visit{
                [&](const Text& t) { s.*t.field = ini.readString(section, key, defaultText(t)); },
                [&](const Font& f) {
                    s.*f.field = ini.readString(section, key, kDefaults.*f.field);
                },
                [&](const Spin& n) {
                    const int value = ini.readInteger(section, key, kDefaults.*n.field);
                    s.*n.field = std::clamp(value, n.lo, n.hi);
                },
                [&](const Check& c) {
                    s.*c.field = ini.readBool(section, key, kDefaults.*c.field);
                },
                // An unreadable colour keeps the default.
                [&](const Colour& c) {
                    s.*c.field = ini.readColor(section, key).value_or(kDefaults.*c.field);
                },
                [&](const Pane& p) {
                    s.*p.field = ini.readInteger(section, key, kDefaults.*p.field);
                },
                [&](const Remembered& r) {
                    s.*r.field = ini.readString(section, key, kDefaults.*r.field);
                },
                [&](const Recent& r) { readRecent(s, r, ini.readString(section, key, {})); },
            },
            k.kind);
    }
    tidyRecent(s);
    return s;
}

QString SettingsStore::prepareFile(bool reportEachTime) const {
    const QString folder = TConfigForm::settingsFolder();
    if (QFileInfo(folder).isDir() || QDir().mkdir(folder)) {
        missingFolderReported_.clear();
    } else if (reportEachTime || missingFolderReported_ != folder) {
        // The loads at start and the folders remembered after would each say
        // the same; an explicit save says it again, as that save fails.
        missingFolderReported_ = folder;
        platform::Dialogs::error(tr("Could not create configuration path ") + folder);
    }
    return folder + TConfigForm::settingsFileName();
}

void SettingsStore::load() {
    apply(read(prepareFile(false)));
}

void SettingsStore::save() const {
    platform::IniFile ini(prepareFile(true));
    for (const SettingKey& k : kKeys) write(current_, k, ini);
    ini.save();
}

void SettingsStore::saveFolder(QString settings::Settings::*field, const QString& folder) {
    const SettingKey* k = textKey(field);
    Q_ASSERT(k);
    if (!k) return;
    update([&](Settings& s) { s.*field = folder; });
    platform::IniFile ini(prepareFile(false));
    write(current_, *k, ini);
    ini.save();
}

void SettingsStore::saveRecent(const std::function<void(QList<settings::RecentProject>&)>& edit) {
    const QString file = prepareFile(false);
    // Another window may have changed the list since it was read: start
    // from the file's, so that each window adds to it rather than over it.
    QList<settings::RecentProject> list =
        QFileInfo::exists(file) ? read(file).recentProjects : current_.recentProjects;
    edit(list);
    if (list.size() > settings::kRecentProjects) list.resize(settings::kRecentProjects);
    update([&](Settings& s) { s.recentProjects = list; });
    platform::IniFile ini(file);
    for (const SettingKey& k : kKeys)
        if (std::holds_alternative<Recent>(k.kind)) write(current_, k, ini);
    ini.save();
}

namespace {
QString comparable(const QString& folder) {
    return QDir::cleanPath(QDir::fromNativeSeparators(folder));
}
}  // namespace

settings::RecentProject* findRecent(QList<settings::RecentProject>& list, const QString& folder) {
    for (settings::RecentProject& p : list)
        if (comparable(p.folder) == comparable(folder)) return &p;
    return nullptr;
}

const settings::RecentProject* findRecent(const QList<settings::RecentProject>& list,
                                          const QString& folder) {
    for (const settings::RecentProject& p : list)
        if (comparable(p.folder) == comparable(folder)) return &p;
    return nullptr;
}

void addRecent(QList<settings::RecentProject>& list, const QString& folder) {
    settings::RecentProject entry;
    if (const settings::RecentProject* old = findRecent(std::as_const(list), folder)) entry = *old;
    entry.folder = QDir::toNativeSeparators(comparable(folder));
    list.removeIf([&](const settings::RecentProject& p) {
        return comparable(p.folder) == comparable(folder);
    });
    list.prepend(entry);
    if (list.size() > settings::kRecentProjects) list.resize(settings::kRecentProjects);
}

settings::Settings SettingsStore::reset(settings::Settings settings) {
    const Settings defaults = loadDefaults();
    for (const SettingKey& k : kKeys) {
        if (k.reset == Reset::Kept) continue;
        std::visit(Visit{
                       [&](const Spin& n) {
                           settings.*n.field =
                               k.reset == Reset::ToValue ? k.resetNumber : defaults.*n.field;
                       },
                       [](const Recent&) {},
                       [&](const auto& other) { settings.*other.field = defaults.*other.field; },
                   },
                   k.kind);
    }
    return settings;
}

}  // namespace config

void TConfigForm::showSettings(const settings::Settings& s, const char* section) {
    for (const SettingKey& k : kKeys) {
        if (section && qstrcmp(k.section, section) != 0) continue;
        std::visit(Visit{
                       [&](const Text& t) { (this->*t.edit)->setText(s.*t.field); },
                       [&](const Font& f) { setFontText(this->*f.box, s.*f.field); },
                       [&](const Spin& n) { (this->*n.edit)->setValue(s.*n.field); },
                       [&](const Check& c) { (this->*c.box)->setChecked(s.*c.field); },
                       [&](const Colour& c) { (this->*c.box)->setColor(s.*c.field); },
                       [](const Pane&) {},
                       [](const Remembered&) {},
                       [](const Recent&) {},
                   },
                   k.kind);
    }
}

void TConfigForm::showDefaults(const char* section) {
    showSettings(loadDefaults(), section);
}

settings::Settings TConfigForm::shownSettings() const {
    Settings s = store_->current();
    for (const SettingKey& k : kKeys) {
        std::visit(Visit{
                       [&](const Text& t) { s.*t.field = (this->*t.edit)->text(); },
                       [&](const Font& f) { s.*f.field = (this->*f.box)->currentText(); },
                       [&](const Spin& n) { s.*n.field = (this->*n.edit)->value(); },
                       [&](const Check& c) { s.*c.field = (this->*c.box)->isChecked(); },
                       [&](const Colour& c) { s.*c.field = (this->*c.box)->color(); },
                       [](const Pane&) {},
                       [](const Remembered&) {},
                       [](const Recent&) {},
                   },
                   k.kind);
    }
    return s;
}

void TConfigForm::applySpinLimits() {
    for (const SettingKey& k : kKeys)
        if (const auto* n = std::get_if<Spin>(&k.kind)) (this->*n->edit)->setRange(n->lo, n->hi);
}

void TConfigForm::LoadConfig() {
    store_->load();
    showSettings(store_->current());
}

void TConfigForm::SaveConfig() {
    // Applied even when the file then refuses it: the author's choice holds
    // for this run, and the failure says it was not stored.
    store_->apply(shownSettings());
    store_->save();
}

void TConfigForm::ResetConfig() {
    showSettings(config::SettingsStore::reset(shownSettings()));
}
