#pragma once

#include <QFileDialog>

// The file dialog of the project commands. It picks a project's folder as a
// folder: a folder typed or selected and confirmed is the answer, not a
// place to go into, when it can be one.
class ProjectFolderDialog : public QFileDialog {
    Q_OBJECT
public:
    enum class Purpose {
        Open,   // an existing project: its folder or its project.quillary
        Place,  // where a project goes (New, Save As, a move): a folder empty or not there yet
    };
    ProjectFolderDialog(QWidget* parent, Purpose purpose, const QString& title,
                        const QString& start);

    // The project folder chosen, once exec() accepted.
    QString folder() const { return chosen_; }

    void accept() override;

private:
    // The path the dialog would answer with now.
    QString candidate() const;
    // Why `path` cannot be the answer (empty when it can); `enter` when it is
    // a folder to go into instead.
    QString refusal(const QString& path, bool* enter) const;
    void updateButton();

    Purpose purpose_;
    QString chosen_;
};
