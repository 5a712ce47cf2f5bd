#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "model/records.h"
#include "model/rows.h"

class QComboBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace model {
class Story;
}  // namespace model

namespace platform {
class PlainTextEdit;
class ReportList;
class SpinEdit;
}  // namespace platform

namespace bible {

// One control of a details panel and the record field it shows: a line or
// a memo shows text, a whole-number field a number, the gender box a gender.
template <class T>
struct Field {
    QWidget* widget = nullptr;
    QString T::*text = nullptr;
    int T::*number = nullptr;
    TGender T::*gender = nullptr;
};

template <class T>
struct RecordAccess {
    model::ListKind kind;
    const T* (model::Story::*find)(int id) const;
    void (model::Story::*edit)(const T& record);
};

// Binds a details panel to the record of the one row selected in its list.
// The panel shows that record; each edit goes to the story at once; the
// lock button locks the record, save commits it and discard takes it back
// to its last commit. With no row or several rows selected the panel is
// empty and read-only.
template <class T>
class RecordPanel : public QObject {
public:
    struct Buttons {
        QToolButton* lock;
        QToolButton* save;
        QToolButton* discard;
    };
    RecordPanel(std::function<model::Story&()> story, RecordAccess<T> access,
                platform::ReportList* list, std::vector<Field<T>> fields, Buttons buttons,
                std::vector<QLineEdit*> displays, QObject* parent);

    // Follows the story's notices; call again whenever the story is replaced.
    void attach(model::Story& story);
    // Shows what the list's selection and the story hold now.
    void refresh();
    // The identifier of the record shown, -1 for none.
    int shownId() const { return shownId_; }

private:
    int selectedId() const;
    void show(const T& record, bool sameRecord);
    void showNone();
    void setEditable(bool editable);
    void fieldEdited(const Field<T>& field);

    std::function<model::Story&()> story_;
    RecordAccess<T> access_;
    platform::ReportList* list_;
    std::vector<Field<T>> fields_;
    Buttons buttons_;
    std::vector<QLineEdit*> displays_;  // read-only texts the fields derive
    int shownId_ = -1;
    bool filling_ = false;
};

extern template class RecordPanel<TCharacter>;
extern template class RecordPanel<TLocation>;

}  // namespace bible
