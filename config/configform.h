#pragma once

#include "dialogs/dialogbase.h"
#include "settings/settings.h"

class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStringListModel;
class QTabWidget;
class QToolButton;

namespace config {
class SettingsStore;
}
namespace platform {
class ColorBox;
class SpinEdit;
}  // namespace platform

// The configuration dialog. Created once and kept for the run, it edits a
// copy of the settings in force (a config::SettingsStore): each time it
// opens its controls show them, OK applies what they show and saves it,
// Cancel and the close box leave the settings as they were.
class TConfigForm : public DialogBase {
    Q_OBJECT
public:
    // Edits the settings of `store`, which outlives the dialog.
    TConfigForm(config::SettingsStore& store, QWidget* parent);
    // A dialog with settings of its own.
    explicit TConfigForm(QWidget* parent = nullptr);

    config::SettingsStore& store() const { return *store_; }

    // --- Creation and the settings file (config/configform.cpp, config/settings.cpp)
    void FormCreate();
    void StylesListRefresh();
    void FontsListRefresh();
    // Loads the settings file into the settings in force and shows them.
    void LoadConfig();
    // Applies what the controls show and saves it. Throws
    // platform::Error("Unable to write to <file>") when the file cannot be
    // written (what was applied stays in force).
    void SaveConfig();
    // Puts the controls that Reset To Defaults resets back to their defaults;
    // nothing is applied until OK.
    void ResetConfig();

    // The settings folder (ends with a separator) and the settings file.
    static QString settingsFolder();
    static QString settingsFileName();

    // --- Event handlers
    void Button1Click();  // OK
    void Button2Click();  // Cancel
    void Button3Click();  // Apply selected theme
    void Button4Click();  // Reset To Defaults
    void SpeedButton1Click();
    void SpeedButton2Click();

    // --- Controls, page by page
    QTabWidget* PageControl1 = nullptr;
    // General
    QLineEdit* Edit2 = nullptr;  // parent folder
    QToolButton* SpeedButton1 = nullptr;
    QLineEdit* Edit3 = nullptr;  // project folder
    QToolButton* SpeedButton2 = nullptr;
    // Backups
    platform::SpinEdit* SpinEdit5 = nullptr;
    platform::SpinEdit* SpinEdit6 = nullptr;
    platform::SpinEdit* SpinEdit12 = nullptr;
    platform::SpinEdit* SpinEdit13 = nullptr;  // words a day, 0 for no daily goal
    // Fonts
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    platform::SpinEdit* SpinEdit1 = nullptr;
    platform::SpinEdit* SpinEdit2 = nullptr;
    platform::SpinEdit* SpinEdit3 = nullptr;
    platform::SpinEdit* SpinEdit4 = nullptr;
    // New Projects
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    platform::SpinEdit* SpinEdit7 = nullptr;
    platform::SpinEdit* SpinEdit8 = nullptr;
    platform::SpinEdit* SpinEdit9 = nullptr;
    platform::SpinEdit* SpinEdit10 = nullptr;
    platform::SpinEdit* SpinEdit11 = nullptr;
    // Output
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    // Theme
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button3 = nullptr;
    QLineEdit* Edit1 = nullptr;  // current theme
    // View/Edit
    QCheckBox* CheckBox1 = nullptr;  // save chapter/scene pane sizes
    QCheckBox* CheckBox4 = nullptr;  // save story bible pane sizes
    QCheckBox* CheckBox11 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    platform::ColorBox* ColorBox1 = nullptr;
    platform::ColorBox* ColorBox2 = nullptr;
    platform::ColorBox* ColorBox3 = nullptr;
    // Focus Mode
    QComboBox* FocusFont = nullptr;
    platform::SpinEdit* FocusSize = nullptr;
    platform::SpinEdit* FocusWidth = nullptr;  // in characters
    QCheckBox* FocusTypewriter = nullptr;
    QCheckBox* FocusHighlight = nullptr;
    // Bottom bar
    QPushButton* Button4 = nullptr;  // Reset To Defaults
    QPushButton* Button1 = nullptr;  // OK
    QPushButton* Button2 = nullptr;  // Cancel

    // The folder picker of both folder buttons; made on first use, as
    // building a file dialog is slow and most runs never open it.
    QFileDialog* FileOpenDialog1();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Without `store`, one of its own.
    TConfigForm(config::SettingsStore* store, QWidget* parent);
    void buildGeneralPage();
    void buildBackupsPage();
    void buildFontsPage();
    void buildNewProjectsPage();
    void buildOutputPage();
    void buildThemePage();
    void buildViewPage();
    void buildFocusPage();
    void buildBottomBar();
    void fitTabs();
    void pickFolder(QLineEdit* field);
    // Gives the number fields the limits of their keys.
    void applySpinLimits();
    // The controls show `settings`: all of them, or those of one section of
    // the settings file.
    void showSettings(const settings::Settings& settings, const char* section = nullptr);
    // The same with what a load without a settings file gives.
    void showDefaults(const char* section);
    // The settings in force with what the controls show.
    settings::Settings shownSettings() const;

    config::SettingsStore* store_;
    QStringListModel* fonts_ = nullptr;  // one list shared by the four font boxes
    QFileDialog* fileOpenDialog1_ = nullptr;
};
