#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

#include "project/progresslog.h"

// The words of the book, of this session and of each day, as the author
// types: what the status bar, focus mode and the Statistics window show.
// Words deleted count against the day they are deleted on. The day is the
// local date of the clock when the words were typed; tests give it a clock
// they move by hand.
class WritingProgress : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit WritingProgress(QObject* parent = nullptr);

    // The wall clock that dates the words (local time).
    void setClock(Clock clock) { clock_ = std::move(clock); }
    QDate today() const;

    // Another project's log; the session's words start again from none.
    void load(project::DayCounts days);
    // `delta` words typed (negative: deleted) just now.
    void wrote(int delta);
    void setBookWords(int words);
    void setDailyGoal(int words);

    int bookWords() const { return book_; }
    int sessionWords() const { return session_; }
    int todayWords() const;
    int dailyGoal() const { return dailyGoal_; }
    const project::DayCounts& days() const { return days_; }

    // The day's counts changed since markSaved().
    bool isDirty() const { return dirty_; }
    void markSaved() { dirty_ = false; }
    void markDirty() { dirty_ = true; }

    // "Book 150,214 words · Session +312 · Today 812 / 1,000" (no " / …"
    // without a daily goal).
    QString summary() const;
    // "Session +312 · Today 812 / 1,000": the part a page of text needs.
    QString sessionSummary() const;

Q_SIGNALS:
    // Any of the numbers above changed.
    void changed();

private:
    Clock clock_;
    project::DayCounts days_;
    int book_ = 0;
    int session_ = 0;
    int dailyGoal_ = 0;
    bool dirty_ = false;
};
