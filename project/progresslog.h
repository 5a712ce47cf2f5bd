#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>

// The words written each day, kept with the project in progress.log: one
// line per day, "yyyy-MM-dd words", the day being the writer's local date
// when the words were typed. docs/project-format.md describes the file.
namespace project {

inline QString progressLogName() {
    return QStringLiteral("progress.log");
}

// A century of days fits in well under this; a larger file is no log of ours
// and is left alone rather than read into memory.
inline constexpr qint64 MaxProgressLogBytes = qint64(1) * 1024 * 1024;

using DayCounts = std::map<QDate, int>;

struct ProgressRead {
    DayCounts days;
    // Lines that are no day's count, kept as they were so that a later
    // program's lines survive a write by this one.
    QList<QByteArray> otherLines;
    QStringList notes;  // what was odd, for the author
    // The file is there but could not be read (too large, a link out of the
    // project, no ordinary file): it must not be written over.
    bool keepFile = false;
};

// Reads the text of a log. Lines for the same day add up, so two copies
// merged line by line keep the words of both.
ProgressRead parseProgressLog(QByteArrayView bytes);
// The log for `days` (days with no words left out), then `otherLines`.
QByteArray formatProgressLog(const DayCounts& days, const QList<QByteArray>& otherLines = {});

// progress.log of the project folder, never through a link that leads out
// of it. A missing file is an empty log.
ProgressRead readProgressLog(const QString& folder);
// Writes it durably; the error in words, empty on success.
QString writeProgressLog(const QString& folder, const DayCounts& days,
                         const QList<QByteArray>& otherLines = {});

// --- Figures drawn from the log

// Days in a row with words written (more than none), ending today, or
// yesterday while nothing is written yet today.
int currentStreak(const DayCounts& days, const QDate& today);
int longestStreak(const DayCounts& days);
// The words a day from today to the deadline (both included) that reach
// `goal` from `written`: 0 when reached, -1 when the deadline has passed or
// there is no goal or deadline.
int wordsNeededPerDay(int goal, int written, const QDate& deadline, const QDate& today);

}  // namespace project
