#pragma once

#include <QDate>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

// A date field that may be empty (it then shows a hint) with a drop-down
// calendar. Delete or Backspace in the field empties it.
class CalendarPicker : public QWidget {
    Q_OBJECT
public:
    explicit CalendarPicker(QWidget* parent = nullptr);
    void setHint(const QString& hint);
    QString hint() const;
    QDate date() const { return date_; }
    void setDate(const QDate& date);

Q_SIGNALS:
    // The user picked a date, or emptied the field (an invalid date);
    // setDate() sends nothing.
    void datePicked(const QDate& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCalendar();
    void pick(const QDate& date);

    QLineEdit* edit_;
    QToolButton* button_;
    QDate date_;
};

}  // namespace platform
