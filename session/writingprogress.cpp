/*
 * Keeps running word counts per day and per session, and turns them into status text. Edits arrive
 * as signed deltas through wrote(), which marks the counts dirty, while load() replaces the days
 * and restarts the session. Listeners hear of each through changed().
 */
#include "session/writingprogress.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <climits>

namespace {

QString number(int n) {
    return QLocale(QLocale::English).toString(n);
}

QString signedNumber(int n) {
    // Negative numbers bring their own minus, so 0 gives "+0" and 1500 gives "+1,500".
    return (n >= 0 ? QStringLiteral("+") : QString()) + number(n);
}

}  // namespace

WritingProgress::WritingProgress(QObject* parent)
    : QObject(parent), clock_([] { return QDateTime::currentDateTime(); }) {}

QDate WritingProgress::today() const {
    // The clock is read on every call, so words written after midnight count for the new day.
    return clock_().toLocalTime().date();
}

void WritingProgress::load(project::DayCounts days) {
    days_ = std::move(days);
    session_ = 0;
    dirty_ = false;
    Q_EMIT changed();
}

void WritingProgress::wrote(int delta) {
    if (delta == 0) return;
    int& day = days_[today()];
    // The sum is made in 64 bits, so it cannot overflow before it is clamped.
    day = int(std::clamp(qint64(day) + delta, qint64(INT_MIN / 2), qint64(INT_MAX / 2)));
    session_ = int(std::clamp(qint64(session_) + delta, qint64(INT_MIN / 2), qint64(INT_MAX / 2)));
    dirty_ = true;
    Q_EMIT changed();
}

void WritingProgress::setBookWords(int words) {
    if (words == book_) return;
    book_ = words;
    Q_EMIT changed();
}

void WritingProgress::setDailyGoal(int words) {
    // Negative goals become 0, which sessionSummary() treats as no goal.
    words = std::max(0, words);
    if (words == dailyGoal_) return;
    dailyGoal_ = words;
    Q_EMIT changed();
}

int WritingProgress::todayWords() const {
    // A lookup with find() adds no empty day.
    const auto it = days_.find(today());
    return it == days_.end() ? 0 : it->second;
}

QString WritingProgress::sessionSummary() const {
    QString today =
        QCoreApplication::translate("WritingProgress", "Today %1").arg(number(todayWords()));
    if (dailyGoal_ > 0)
        today += QCoreApplication::translate("WritingProgress", " / %1").arg(number(dailyGoal_));
    return QCoreApplication::translate("WritingProgress", "Session %1 · %2")
        .arg(signedNumber(session_), today);
}

QString WritingProgress::summary() const {
    return QCoreApplication::translate("WritingProgress", "Book %1 words · %2")
        .arg(number(book_), sessionSummary());
}
