#pragma once

#include <QDate>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

// A date field that may be empty (it then shows a hint) with a drop-down calendar.
class CalendarPicker : public QWidget {
    Q_OBJECT
public:
    explicit CalendarPicker(QWidget* parent = nullptr);
    void setHint(const QString& hint);
    QString hint() const;
    QDate date() const { return date_; }
    void setDate(const QDate& date);

private:
    void showCalendar();

    QLineEdit* edit_;
    QToolButton* button_;
    QDate date_;
};

}  // namespace platform
