#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "export/outlinetable.h"

class QComboBox;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace editor {
class AppearanceFinder;
}
namespace model {
class Story;
}

class OutlineFilter;

// The Outline window: every scene in book order under its chapter, with its
// details and cast, sorted by any column and filtered by a character,
// location, item or status. Cells edited here change the story through its
// operations, one undoable step each, in the window's outline history; the
// table follows the story's notices. Selecting a scene shows it in the
// main window.
class OutlineForm : public QDialog {
    Q_OBJECT
public:
    enum Column {
        Name,
        ShortDesc,
        Status,
        Viewpoint,
        Date,
        When,
        Words,
        Goal,
        Cast,
        Description,
        Count
    };

    using ShowScene = std::function<void(int sceneId)>;
    using Title = std::function<QString()>;
    OutlineForm(model::Story& story, const editor::AppearanceFinder& finder, ShowScene show,
                Title title, QWidget* parent = nullptr);
    ~OutlineForm() override;

    QTreeView* OutlineView = nullptr;
    QComboBox* CharacterFilter = nullptr;
    QComboBox* LocationFilter = nullptr;
    QComboBox* ItemFilter = nullptr;
    QComboBox* StatusFilter = nullptr;
    QPushButton* ExportButton = nullptr;

    // The table again from the story, keeping the current scene and the scroll.
    void Refresh();
    // A cell's new value from its editor: text, or a record's identifier
    // (Viewpoint, -1 for none) or a status (Status). Throws StoryError.
    void EditCell(int id, Column column, const QVariant& value);
    // The scenes shown, top to bottom, as the table has them.
    std::vector<exporter::OutlineRow> ShownRows() const;
    // Writes the scenes shown to `path` in the format its suffix names.
    // Throws ExportError.
    void ExportTo(const QString& path) const;
    void ExportButtonClick();

    // A cell's editor opened; the table is not rebuilt under it.
    void editorOpened(QWidget* editor);

    // The scene on a row of the table (-1 for a chapter's row).
    int sceneIdAt(const QModelIndex& index) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void queueRefresh();
    void refreshWhenIdle();
    void fillFilters();
    void currentChanged(const QModelIndex& current);

    model::Story& story_;
    const editor::AppearanceFinder& finder_;
    ShowScene show_;
    Title title_;
    QStandardItemModel* model_;
    OutlineFilter* filter_;
    std::vector<exporter::OutlineRow> rows_;  // as last built, in book order
    bool queued_ = false;
    bool refreshing_ = false;
    int openEditors_ = 0;
};
