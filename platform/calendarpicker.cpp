/*
 * Joins a read-only line edit and a drop-down button into one date field. What the user does, in
 * the popup calendar or with the clearing keys, goes through pick(), which stores, shows and
 * announces the date, while setDate() only stores and shows it. The value lives in date_; the text
 * is just its rendering in the default locale and is not read back.
 */
#include "platform/calendarpicker.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

#include "platform/guard.h"

namespace platform {

CalendarPicker::CalendarPicker(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    edit_->setReadOnly(true);
    edit_->setAccessibleName(QStringLiteral("Date"));
    button_->setArrowType(Qt::DownArrow);
    button_->setAccessibleName(QCoreApplication::translate("CalendarPicker", "Choose a date"));
    layout->addWidget(edit_);
    layout->addWidget(button_);
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
    // Focusable as a whole, so the owner can place the picker, edit and
    // button together, in the Tab order.
    setFocusPolicy(edit_->focusPolicy());
    connect(button_, &QToolButton::clicked, this, &CalendarPicker::showCalendar);
}

void CalendarPicker::setHint(const QString& hint) {
    edit_->setPlaceholderText(hint);
}

QString CalendarPicker::hint() const {
    return edit_->placeholderText();
}

void CalendarPicker::setDate(const QDate& date) {
    date_ = date;
    edit_->setText(date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString());
}

void CalendarPicker::pick(const QDate& date) {
    // Picking the date already held, or clearing an empty field, sends no signal.
    if (date == date_) return;
    setDate(date);
    Q_EMIT datePicked(date_);
}

bool CalendarPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            guarded([this] { pick({}); });
            // The key ends here, so the edit does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CalendarPicker::showCalendar() {
    auto* popup = new QCalendarWidget(this);
    popup->setWindowFlags(Qt::Popup);
    // Closing deletes the popup, so each opening builds a new one.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    if (date_.isValid()) popup->setSelectedDate(date_);
    // A click on a day or Enter on the highlighted one picks it.
    const auto picked = [this, popup](QDate d) {
        // close() only schedules the deletion, so the popup outlives the signal it is still
        // sending.
        popup->close();
        pick(d);
    };
    connect(popup, &QCalendarWidget::clicked, this, guard(picked));
    connect(popup, &QCalendarWidget::activated, this, guard(picked));
    // Puts the popup's top left corner at the picker's bottom left one.
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
}

}  // namespace platform
