#pragma once

#include "dialogs/dialogbase.h"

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

namespace platform {
class ColorBox;
class SpinEdit;
}  // namespace platform

// The configuration dialog. Created once and kept for the run; its controls
// and the ten pane-size fields are the only copy of the settings, which
// LoadConfig and SaveConfig exchange with the settings file.
class TConfigForm : public DialogBase {
    Q_OBJECT
public:
    explicit TConfigForm(QWidget* parent = nullptr);

    // --- Creation and the settings file (config/configform.cpp, config/settings.cpp)
    void FormCreate();
    void StylesListRefresh();
    void FontsListRefresh();
    void LoadConfig();
    // Throws platform::Error("Unable to write to <file>") when the file cannot be written.
    void SaveConfig();
    void ResetConfig();
    // Puts `folder` into the project folder field and writes that one key.
    void SaveProjectDir(const QString& folder);
    // Puts `folder` into one of the remembered folders below and writes its key.
    void SaveFolder(QString TConfigForm::*field, const QString& folder);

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

Q_SIGNALS:
    // The settings in force are what the holders show: after a load or a save.
    void applied();

public:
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
    // Bottom bar
    QPushButton* Button4 = nullptr;  // Reset To Defaults
    QPushButton* Button1 = nullptr;  // OK
    QPushButton* Button2 = nullptr;  // Cancel

    // The folder picker of both folder buttons; made on first use, as
    // building a file dialog is slow and most runs never open it.
    QFileDialog* FileOpenDialog1();

    // Pane sizes in pixels, filled by the main window and the load; until
    // then the defaults of their keys.
    int ChapterHeight = defaultNumber("View", "ChapterHeight");
    int ChapterWidth = defaultNumber("View", "ChapterWidth");
    int SceneHeight = defaultNumber("View", "SceneHeight");
    int SceneWidth = defaultNumber("View", "SceneWidth");
    int CharacterHeight = defaultNumber("View", "CharacterHeight");
    int CharacterWidth = defaultNumber("View", "CharacterWidth");
    int LocationHeight = defaultNumber("View", "LocationHeight");
    int LocationWidth = defaultNumber("View", "LocationWidth");
    int ItemHeight = defaultNumber("View", "ItemHeight");
    int ItemWidth = defaultNumber("View", "ItemWidth");
    // Where Open last found a project, and where New, Save As or a move last
    // put one; empty until then (the project dialogs start in the parent
    // folder, Edit2).
    QString LastOpenDir;
    QString LastSaveDir;

private:
    void buildGeneralPage();
    void buildBackupsPage();
    void buildFontsPage();
    void buildNewProjectsPage();
    void buildOutputPage();
    void buildThemePage();
    void buildViewPage();
    void buildBottomBar();
    void pickFolder(QLineEdit* field);
    // Gives the spin holders the limits of their keys.
    void applySpinLimits();
    // Puts the defaults of one section's keys into their holders.
    void putDefaults(const char* section);
    // The default of a number key; the key table in config/settings.cpp is
    // the one place that holds the defaults.
    static int defaultNumber(const char* section, const char* key);
    // The settings file's path, creating its folder (one level) when missing.
    // A folder that cannot be created is reported once while it stays so,
    // unless `reportEachTime`.
    QString prepareSettingsFile(bool reportEachTime);

    QStringListModel* fonts_ = nullptr;  // one list shared by the four font boxes
    QFileDialog* fileOpenDialog1_ = nullptr;
    QString missingFolderReported_;
};
