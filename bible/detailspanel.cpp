/*
 * Keeps the widgets of a panel and one story record in step in both directions. A selection change
 * or a notice from the story leads to refresh, which looks the record up by its identifier and
 * fills or empties the widgets; a user's edit goes through fieldEdited, which hands the story a
 * changed copy of the record. shownId_ names the record that edits and buttons act on, and
 * filling_ keeps the panel's own filling from coming back as edits. The constructor connects only
 * the widgets and the list, so attach must follow for the story's notices to arrive.
 */
#include "bible/detailspanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <algorithm>

#include "main/rowcommands.h"
#include "model/story.h"
#include "platform/guard.h"
#include "platform/reportlist.h"
#include "platform/spinedit.h"
#include "platform/textedit.h"

namespace bible {

namespace {

// What a whole-number field stands for in the record: typed text outside
// the limits shows until the field is left, but the record never holds it.
int fieldValue(const platform::SpinEdit* spin) {
    // With limits 1 to 12, a typed 15 counts as 12 and a typed 0 as 1.
    return std::clamp(spin->value(), spin->minimum(), spin->maximum());
}

}  // namespace

template <class T>
RecordPanel<T>::RecordPanel(std::function<model::Story&()> story, RecordAccess<T> access,
                            platform::ReportList* list, std::vector<Field<T>> fields,
                            Buttons buttons, std::vector<QLineEdit*> displays, QObject* parent)
    : QObject(parent),
      story_(std::move(story)),
      access_(access),
      list_(list),
      fields_(std::move(fields)),
      buttons_(buttons),
      displays_(std::move(displays)) {
    using platform::guard;
    // The first cast that succeeds picks the signal. A memo's textChanged also fires when the
    // program sets the text, which is why fieldEdited has to check filling_; textEdited and
    // activated come from the user only.
    for (const Field<T>& f : fields_) {
        // The field is captured by copy, and the open parameter list lets one handler serve
        // signals with different arguments.
        const auto edited = guard([this, f](auto&&...) { fieldEdited(f); });
        if (auto* line = qobject_cast<QLineEdit*>(f.widget))
            connect(line, &QLineEdit::textEdited, this, edited);
        else if (auto* memo = qobject_cast<platform::PlainTextEdit*>(f.widget))
            connect(memo, &QPlainTextEdit::textChanged, this, edited);
        else if (auto* spin = qobject_cast<platform::SpinEdit*>(f.widget))
            connect(spin, &platform::SpinEdit::changed, this, edited);
        else if (auto* box = qobject_cast<QComboBox*>(f.widget))
            connect(box, &QComboBox::activated, this, edited);
    }
    connect(list_, &QTreeWidget::itemSelectionChanged, this, guard([this] { refresh(); }));
    // clicked does not fire on setChecked, so the refresh below cannot set off another lock. It
    // also puts the button back to the record's real state.
    connect(buttons_.lock, &QToolButton::clicked, this, guard([this](bool down) {
                if (shownId_ >= 0) story_().setLocked(shownId_, down);
                refresh();
            }));
    connect(buttons_.save, &QToolButton::clicked, this, guard([this](bool) {
                if (shownId_ >= 0) story_().commitRecord(shownId_);
                refresh();
            }));
    connect(buttons_.discard, &QToolButton::clicked, this, guard([this](bool) {
                if (shownId_ >= 0) story_().discardRecord(shownId_);
                refresh();
            }));
}

template <class T>
void RecordPanel<T>::attach(model::Story& story) {
    using model::ListRef;
    using model::Story;
    using platform::guard;
    // Connected after the lists, so the rows are current when the panel looks.
    connect(&story, &Story::rowsChanged, this,
            guard([this](const ListRef& list, const QList<int>&) {
                // The story reports on all its lists, so notices about other kinds are dropped
                // here.
                if (list.kind != access_.kind) return;
                refresh();
                // A new short name may have moved the row in a sorted list.
                if (QTreeWidgetItem* row = list_->selectedItems().value(0))
                    list_->scrollToItem(row);
            }));
    // If the shown record is gone, the lookup in refresh finds nothing and the panel empties.
    connect(&story, &Story::rowsRemoved, this,
            guard([this](const ListRef& list, const QList<int>&, const QList<int>&) {
                if (list.kind == access_.kind) refresh();
            }));
    connect(&story, &Story::storyReset, this, guard([this] { refresh(); }));
    // The story may already hold data before any notice comes, so the panel is filled once here.
    refresh();
}

template <class T>
int RecordPanel<T>::selectedId() const {
    // No row and several rows both give -1, since the panel can stand for one record only.
    if (list_->selectedCount() != 1) return -1;
    return rowId(list_, list_->selectedRows().front());
}

template <class T>
void RecordPanel<T>::refresh() {
    const int id = selectedId();
    // A negative identifier skips the lookup. A row whose record cannot be found ends the same
    // way, with an empty panel.
    const T* record = id < 0 ? nullptr : (story_().*access_.find)(id);
    if (record)
        show(*record, id == shownId_);
    else
        showNone();
}

template <class T>
void RecordPanel<T>::show(const T& record, bool sameRecord) {
    // The guard lowers the flag on every way out, exceptions included; left up, it would make
    // fieldEdited ignore all later typing.
    filling_ = true;
    const auto done = qScopeGuard([this] { filling_ = false; });
    // Another record is shown whole; the same one only where it differs, so
    // that the field being typed in keeps its cursor and its text.
    for (const Field<T>& f : fields_) {
        if (f.text) {
            const QString& text = record.*(f.text);
            if (auto* line = qobject_cast<QLineEdit*>(f.widget)) {
                if (!sameRecord || line->text() != text) line->setText(text);
            } else if (auto* memo = qobject_cast<platform::PlainTextEdit*>(f.widget)) {
                if (!sameRecord || memo->toPlainText() != text) memo->setPlainText(text);
            }
        } else if (f.number) {
            auto* spin = static_cast<platform::SpinEdit*>(f.widget);
            const int value = record.*(f.number);
            // Both sides are clamped before comparing. With a maximum of 120, a typed 300 is
            // stored as 120 and compares equal, so the text is not replaced while the user is
            // still typing.
            if (!sameRecord ||
                fieldValue(spin) != std::clamp(value, spin->minimum(), spin->maximum()))
                spin->setValue(value);
        } else if (f.gender) {
            auto* box = static_cast<QComboBox*>(f.widget);
            // The gender's numeric value doubles as the box index, so the entries must stand in
            // the order of the enumeration; fieldEdited converts back the same way.
            box->setCurrentIndex(int(record.*(f.gender)));
        }
    }
    shownId_ = record.Id;
    setEditable(!record.Locked);
    buttons_.lock->setEnabled(true);
    buttons_.lock->setChecked(record.Locked);
    // A locked record offers neither save nor discard, even if it has uncommitted changes.
    const bool pending = !record.Locked && story_().hasUncommitted(record.Id);
    buttons_.save->setEnabled(pending);
    buttons_.discard->setEnabled(pending);
}

template <class T>
void RecordPanel<T>::showNone() {
    filling_ = true;
    const auto done = qScopeGuard([this] { filling_ = false; });
    for (const Field<T>& f : fields_) {
        if (auto* line = qobject_cast<QLineEdit*>(f.widget))
            line->clear();
        else if (auto* memo = qobject_cast<platform::PlainTextEdit*>(f.widget))
            memo->clear();
        else if (auto* spin = qobject_cast<platform::SpinEdit*>(f.widget))
            spin->clear();
        else if (auto* box = qobject_cast<QComboBox*>(f.widget))
            box->setCurrentIndex(-1);
    }
    // After the fields: clearing a field recomputes what it derives.
    for (QLineEdit* display : displays_) display->clear();
    // From here on fieldEdited and the three buttons have no record to act on.
    shownId_ = -1;
    setEditable(false);
    buttons_.lock->setChecked(false);
    for (QToolButton* b : {buttons_.lock, buttons_.save, buttons_.discard}) b->setEnabled(false);
}

template <class T>
void RecordPanel<T>::setEditable(bool editable) {
    // Text and number fields turn read-only, so their contents can still be selected. A combo box
    // has no such mode and is disabled instead.
    for (const Field<T>& f : fields_) {
        if (auto* line = qobject_cast<QLineEdit*>(f.widget))
            line->setReadOnly(!editable);
        else if (auto* memo = qobject_cast<platform::PlainTextEdit*>(f.widget))
            memo->setReadOnly(!editable);
        else if (auto* spin = qobject_cast<platform::SpinEdit*>(f.widget))
            spin->setReadOnly(!editable);
        else
            f.widget->setEnabled(editable);
    }
}

template <class T>
void RecordPanel<T>::fieldEdited(const Field<T>& f) {
    // Changes made by show and showNone are not the user's and must not reach the story.
    if (filling_ || shownId_ < 0) return;
    const T* current = (story_().*access_.find)(shownId_);
    if (!current) return;
    // Starts from the story's present record, not from the widgets, so the edit changes this one
    // field and leaves the others as they are.
    T record = *current;
    if (f.text) {
        if (auto* line = qobject_cast<QLineEdit*>(f.widget))
            record.*(f.text) = line->text();
        else
            record.*(f.text) = static_cast<platform::PlainTextEdit*>(f.widget)->toPlainText();
    } else if (f.number) {
        record.*(f.number) = fieldValue(static_cast<platform::SpinEdit*>(f.widget));
    } else if (f.gender) {
        const int index = static_cast<QComboBox*>(f.widget)->currentIndex();
        // An empty box has index -1, which is no gender.
        if (index < 0) return;
        record.*(f.gender) = TGender(index);
    }
    (story_().*access_.edit)(record);
}

// The member bodies are visible only in this file, so each record type needs its instantiation
// here, matched by an extern declaration in the header.
template class RecordPanel<TCharacter>;
template class RecordPanel<TLocation>;

}  // namespace bible
