/*
 * Searches the editor's document as plain text, keeps the matches sorted by position and shows
 * them through the editor's selection, its extra selections and a count. Changes in the field or
 * the check boxes search at once, while edits to the document wait for a short timer. Which match
 * is current is not stored: currentMatch() reads it from the editor's selection, so highlights and
 * count must be updated after the selection moves. follow() ties the bar to the document shown and
 * must run before searchAgain(), which does nothing without one. A hidden bar ignores edits and
 * caret moves, so showing it searches afresh.
 */
#include "editor/findbar.h"

#include <QCheckBox>
#include <QColor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

namespace editor {

namespace {

template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QColor matchColour() {
    return QColor(255, 236, 128);
}
QColor currentColour() {
    return QColor(255, 170, 60);
}

}  // namespace

FindBar::FindBar(QTextEdit* editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("FindBar"));
    setAccessibleName(tr("Find"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(4);
    auto* label = new QLabel(tr("Find:"), this);
    FindEdit = named(new QLineEdit(this), "FindEdit");
    FindEdit->setAccessibleName(tr("Find text"));
    FindEdit->setClearButtonEnabled(true);
    // Lets eventFilter() see Return and Enter before the field does.
    FindEdit->installEventFilter(this);
    label->setBuddy(FindEdit);
    PreviousButton = named(new QToolButton(this), "PreviousButton");
    PreviousButton->setArrowType(Qt::UpArrow);
    PreviousButton->setAccessibleName(tr("Previous match"));
    PreviousButton->setToolTip(tr("Previous match (Shift+F3)"));
    NextButton = named(new QToolButton(this), "NextButton");
    NextButton->setArrowType(Qt::DownArrow);
    NextButton->setAccessibleName(tr("Next match"));
    NextButton->setToolTip(tr("Next match (F3)"));
    MatchCase = named(new QCheckBox(tr("Match case"), this), "MatchCase");
    WholeWord = named(new QCheckBox(tr("Whole word"), this), "WholeWord");
    CountLabel = named(new QLabel(this), "CountLabel");
    CountLabel->setMinimumWidth(80);
    CloseButton = named(new QToolButton(this), "CloseButton");
    CloseButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    CloseButton->setAutoRaise(true);
    CloseButton->setAccessibleName(tr("Close the find bar"));
    row->addWidget(label);
    row->addWidget(FindEdit, 1);
    row->addWidget(PreviousButton);
    row->addWidget(NextButton);
    row->addWidget(MatchCase);
    row->addWidget(WholeWord);
    row->addWidget(CountLabel);
    row->addWidget(CloseButton);
    setFocusProxy(FindEdit);
    hide();

    // textEdited is not sent for setText(), so open() can fill the field without this handler
    // moving the author's selection.
    connect(FindEdit, &QLineEdit::textEdited, this, [this] { searchAgain(false); });
    connect(MatchCase, &QCheckBox::toggled, this, [this] { searchAgain(false); });
    connect(WholeWord, &QCheckBox::toggled, this, [this] { searchAgain(false); });
    connect(NextButton, &QToolButton::clicked, this, [this] { findNext(); });
    connect(PreviousButton, &QToolButton::clicked, this, [this] { findPrevious(); });
    connect(CloseButton, &QToolButton::clicked, this, [this] { close(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes the bar only while the focus is inside it; elsewhere the key keeps its other
    // uses.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { close(); });

    // Typing in a long scene should not search the whole text at every key.
    refreshTimer_.setSingleShot(true);
    // Every start() begins the interval anew, so the search comes 150 ms after the last change,
    // not after the first.
    refreshTimer_.setInterval(150);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] { searchAgain(true); });
    if (editor) {
        // Another document shown moves the caret; that is where the bar
        // notices it.
        connect(editor, &QTextEdit::cursorPositionChanged, this, [this] {
            if (!isVisible()) return;
            // Goes before the count: after a change of document the old matches belong to another
            // text.
            follow();
            updateCount();
        });
    }
}

void FindBar::follow() {
    if (!editor_ || editor_->document() == document_) return;
    // Otherwise edits in the document shown before would still start the timer. On the first call
    // there is no connection yet and this does nothing.
    disconnect(contentsConnection_);
    document_ = editor_->document();
    contentsConnection_ = connect(document_.data(), &QTextDocument::contentsChanged, this, [this] {
        if (isVisible()) refreshTimer_.start();
    });
    // Keeps the place, so merely showing another document doesn't move its caret.
    searchAgain(true);
}

void FindBar::open() {
    if (editor_) {
        const QTextCursor cursor = editor_->textCursor();
        const QString selected = cursor.selectedText();
        // selectedText() marks paragraph and line breaks with these two characters. A selection
        // spanning lines is not taken over, and the field keeps its earlier text.
        if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator) &&
            !selected.contains(QChar::LineSeparator))
            FindEdit->setText(selected);
    }
    show();
    follow();
    // follow() searches only when the document is new to the bar; this search covers the text just
    // set and edits made while the bar was hidden.
    searchAgain(true);
    FindEdit->setFocus(Qt::ShortcutFocusReason);
    FindEdit->selectAll();
}

void FindBar::close() {
    // A search still pending would paint the highlights again after the bar is hidden, as
    // searchAgain() doesn't ask whether it is visible.
    refreshTimer_.stop();
    clearHighlights();
    hide();
    if (editor_) editor_->setFocus(Qt::OtherFocusReason);
}

void FindBar::findNext() {
    // Brings the bar back with its last search text, leaving the focus where it is, unlike open().
    if (!isVisible()) {
        show();
        follow();
        searchAgain(true);
    }
    step(true);
}

void FindBar::findPrevious() {
    if (!isVisible()) {
        show();
        follow();
        searchAgain(true);
    }
    step(false);
}

// Gives the match's number counted from 1, or 0 when the selection is not exactly a match. With
// matches of length 3 at 2 and 9, selecting 9 to 12 gives 2, and selecting 9 to 11 gives 0.
int FindBar::currentMatch() const {
    if (!editor_) return 0;
    const QTextCursor cursor = editor_->textCursor();
    const int start = cursor.selectionStart(), length = cursor.selectionEnd() - start;
    const auto it =
        std::lower_bound(matches_.begin(), matches_.end(), start,
                         [](const search::Match& m, int position) { return m.start < position; });
    if (it == matches_.end() || it->start != start || it->length != length) return 0;
    return int(it - matches_.begin()) + 1;
}

void FindBar::searchAgain(bool keepPlace) {
    refreshTimer_.stop();
    if (!editor_ || !document_) return;
    pattern_ = search::compile(FindEdit->text(), {MatchCase->isChecked(), WholeWord->isChecked()});
    // toPlainText() replaces separators one for one, so offsets in it are also cursor positions in
    // the document.
    matches_ = search::findAll(pattern_, document_->toPlainText());
    if (!keepPlace && !matches_.isEmpty()) {
        // As the author types, the first match from where the selection
        // starts; back to the top past the last one.
        const int from = editor_->textCursor().selectionStart();
        // Starting at the selection's start lets a match grow: with "ca" selected at 10, typing
        // "cat" looks from 10 again and finds the same word.
        const auto it = std::lower_bound(
            matches_.begin(), matches_.end(), from,
            [](const search::Match& m, int position) { return m.start < position; });
        select(it == matches_.end() ? matches_.front() : *it);
    }
    updateHighlights();
    updateCount();
}

void FindBar::step(bool forward) {
    // An edit is still waiting to be searched, so the stored positions may no longer fit the text.
    if (refreshTimer_.isActive()) searchAgain(true);
    if (!editor_ || matches_.isEmpty()) return;
    const QTextCursor cursor = editor_->textCursor();
    if (forward) {
        // Looks from the selection's end, so the current match is not found again. With matches of
        // length 3 at 2 and 9, selecting 2 to 5 leads to 9, and from there the search wraps to 2.
        const int from = cursor.selectionEnd();
        const auto it = std::find_if(matches_.begin(), matches_.end(),
                                     [&](const search::Match& m) { return m.start >= from; });
        select(it == matches_.end() ? matches_.front() : *it);
    } else {
        // Strictly before the selection's start: from 9 this goes to 2, and from 2 it wraps to the
        // last match.
        const int to = cursor.selectionStart();
        const auto it = std::find_if(matches_.rbegin(), matches_.rend(),
                                     [&](const search::Match& m) { return m.start < to; });
        select(it == matches_.rend() ? matches_.back() : *it);
    }
    updateHighlights();
    updateCount();
}

void FindBar::select(const search::Match& match) {
    QTextCursor cursor(editor_->document());
    cursor.setPosition(match.start);
    // The selection must cover the match exactly, or currentMatch() won't recognise it.
    cursor.setPosition(match.start + match.length, QTextCursor::KeepAnchor);
    editor_->setTextCursor(cursor);
    editor_->ensureCursorVisible();
}

void FindBar::clearHighlights() {
    if (!editor_) return;
    // The editor holds a single list for everyone, so the others' entries are handed back rather
    // than an empty list.
    editor_->setExtraSelections(othersSelections());
}

QList<QTextEdit::ExtraSelection> FindBar::othersSelections() const {
    // Those of another document (the editor showed it before) are left out:
    // their cursors point into a text that may be gone.
    QList<QTextEdit::ExtraSelection> kept = editor_->extraSelections();
    const QTextDocument* shown = editor_->document();
    kept.erase(std::remove_if(kept.begin(), kept.end(),
                              [shown](const QTextEdit::ExtraSelection& s) {
                                  // This property marks the bar's own entries. Without it, each
                                  // update would lay a new set over the previous one.
                                  return s.format.hasProperty(SelectionProperty) ||
                                         s.cursor.document() != shown;
                              }),
               kept.end());
    return kept;
}

void FindBar::updateHighlights() {
    if (!editor_ || !document_) return;
    QList<QTextEdit::ExtraSelection> all = othersSelections();
    const int current = currentMatch();
    // Caps the painting only; stepping and the count use all matches. A current match past the cap
    // shows just as the editor's selection.
    const int shown = std::min<int>(int(matches_.size()), MaxHighlights);
    all.reserve(all.size() + shown);
    for (int i = 0; i < shown; ++i) {
        const search::Match& m = matches_[i];
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(document_);
        s.cursor.setPosition(m.start);
        s.cursor.setPosition(m.start + m.length, QTextCursor::KeepAnchor);
        // The current number counts from 1, hence i + 1; at 0 no match gets the current colour.
        s.format.setBackground(i + 1 == current ? currentColour() : matchColour());
        s.format.setProperty(SelectionProperty, true);
        all << s;
    }
    editor_->setExtraSelections(all);
}

void FindBar::updateCount() {
    // With nothing to look for the label stays blank instead of saying "No matches".
    if (FindEdit->text().isEmpty()) {
        CountLabel->clear();
        return;
    }
    const int total = int(matches_.size());
    if (total == 0) {
        CountLabel->setText(tr("No matches"));
        return;
    }
    const int current = currentMatch();
    CountLabel->setText(current      ? tr("%1 of %2").arg(current).arg(total)
                        : total == 1 ? tr("1 match")
                                     : tr("%1 matches").arg(total));
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FindEdit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Shift reverses the direction. Returning true keeps the key from the field and from
            // the widgets around it, such as a dialog's default button.
            step(!(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace editor
