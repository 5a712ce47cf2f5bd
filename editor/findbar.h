#pragma once

#include <QList>
#include <QPointer>
#include <QTextEdit>
#include <QTextFormat>
#include <QTimer>
#include <QWidget>

#include "editor/search.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTextDocument;
class QTextEdit;
class QToolButton;

namespace editor {

// The find bar of a text editor: every match of its text in the document the
// editor shows is highlighted (extra selections, so nothing enters the
// text), the current one selected in the editor, with "n of m" beside.
// It follows the editor to another document and the document's changes.
class FindBar : public QWidget {
    Q_OBJECT
public:
    explicit FindBar(QTextEdit* editor, QWidget* parent = nullptr);

    // Shows the bar with the focus in its field: the editor's selection, when
    // it is part of one line, becomes the text looked for.
    void open();
    // Hides the bar, removes its highlights, and gives the editor the focus.
    void close();
    // The match after (before) the editor's caret or selection, wrapping
    // around the document; the bar opens when it was hidden.
    void findNext();
    void findPrevious();

    const QList<search::Match>& matches() const { return matches_; }
    // 1 to matches().size() while the editor's selection is a match, else 0.
    int currentMatch() const;

    // Marks the bar's own extra selections, so that it leaves those of others
    // in place.
    static constexpr int SelectionProperty = QTextFormat::UserProperty + 0x5301;
    // Beyond this many, matches are counted but not all drawn.
    static constexpr int MaxHighlights = 5000;

    QLineEdit* FindEdit = nullptr;
    QToolButton* PreviousButton = nullptr;
    QToolButton* NextButton = nullptr;
    QCheckBox* MatchCase = nullptr;
    QCheckBox* WholeWord = nullptr;
    QLabel* CountLabel = nullptr;
    QToolButton* CloseButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void searchAgain(bool keepPlace);
    void step(bool forward);
    void select(const search::Match& match);
    void updateHighlights();
    void updateCount();
    void clearHighlights();
    QList<QTextEdit::ExtraSelection> othersSelections() const;

    QPointer<QTextEdit> editor_;
    QPointer<QTextDocument> document_;
    QMetaObject::Connection contentsConnection_;
    QTimer refreshTimer_;
    search::Pattern pattern_;
    QList<search::Match> matches_;
};

}  // namespace editor
