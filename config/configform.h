#pragma once

#include <QDialog>

class QCheckBox;

// The configuration dialog; its controls hold the settings at run time.
class TConfigForm : public QDialog {
    Q_OBJECT
public:
    explicit TConfigForm(QWidget* parent = nullptr);

    void FormCreate();
    void LoadConfig();
    void SaveConfig();
    void ResetConfig();

    QCheckBox* CheckBox1 = nullptr;  // save chapter/scene pane sizes
    QCheckBox* CheckBox4 = nullptr;  // save story bible pane sizes

    int ChapterHeight = 300;
    int ChapterWidth = 200;
    int SceneHeight = 300;
    int SceneWidth = 200;
    int CharacterHeight = 150;
    int CharacterWidth = 300;
    int LocationHeight = 300;
    int LocationWidth = 300;
    int ItemHeight = 300;
    int ItemWidth = 300;
};
