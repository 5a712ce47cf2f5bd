#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "editor/projectsearch.h"
#include "editor/search.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Search and Replace across the project: every scene and the notes. The
// results are listed by chapter and scene, each match in a few words of its
// context with a check box; the checked ones are replaced on request.
//
// The window supplies the texts and does the replacing, so the dialog knows
// nothing of the session or the backups.
class TSearchReplaceForm : public QDialog {
    Q_OBJECT
public:
    // The texts to search, in book order (the notes last).
    using Sources = std::function<std::vector<editor::search::Source>()>;
    struct SceneMatches {
        int sceneId = 0;
        QList<editor::search::Match> matches;
    };
    // Replaces the matches given; nothing when it replaced nothing at all
    // (the window has said why).
    using Replace = std::function<std::optional<editor::search::ReplaceOutcome>(
        const std::vector<SceneMatches>&, const editor::search::Pattern&, const QString&)>;
    // Shows a match in the editor.
    using Show = std::function<void(int sceneId, const editor::search::Match&)>;

    TSearchReplaceForm(QWidget* parent, Sources sources, Replace replace, Show show);

    void startSearch();
    void replaceSelected();
    bool isSearching() const { return search_.isRunning(); }
    // The checked matches, by scene in the order listed.
    std::vector<SceneMatches> checkedMatches() const;

    // Item data of the results: the kind of row, and for a match its
    // context as rich text (the match in bold).
    enum Role { KindRole = Qt::UserRole + 1, SceneRole, MatchRole, HtmlRole };
    enum Kind { ChapterRow = 1, SceneRow, MatchRow };

    QLineEdit* FindText = nullptr;
    QLineEdit* ReplaceText = nullptr;
    QCheckBox* MatchCase = nullptr;
    QCheckBox* WholeWord = nullptr;
    QCheckBox* RegularExpressions = nullptr;
    QPushButton* SearchButton = nullptr;
    QLabel* Status = nullptr;
    QTreeWidget* Results = nullptr;
    QPushButton* ReplaceSelectedButton = nullptr;
    QPushButton* CloseButton = nullptr;

Q_SIGNALS:
    // A search came to its end (every text looked at).
    void searchFinished();

private:
    void addResult(const editor::search::SourceResult& result);
    void finish(int texts, int matches);
    void checkPattern();
    void showError(const QString& text);
    void showStatus(const QString& text);
    void updateReplaceButton();
    void activate(QTreeWidgetItem* item);

    Sources sources_;
    Replace replace_;
    Show show_;
    editor::search::ProjectSearch search_;
    editor::search::Pattern pattern_;  // of the results shown
    std::map<int, QList<editor::search::Match>> found_;
    std::map<int, QTreeWidgetItem*> chapterRows_;
    int scenesFound_ = 0;
    int matchesFound_ = 0;
    bool showsError_ = false;
};
