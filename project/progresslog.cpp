/*
 * Turns the daily word log into a map of days and back, and draws streaks and a daily target from
 * that map. Reading also collects the lines that hold no count; a caller hands them back with the
 * days when writing, or they are lost. The figures work on the map alone and touch no file.
 */
#include "project/progresslog.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <climits>

#include "project/diskio.h"

namespace project {

namespace {

// A day's count beyond this is no typing; it is taken for damage.
constexpr qint64 MaxDayWords = 10'000'000;

// Adds in 64 bits and clamps, so many lines for one day cannot overflow: 9,000,000 + 2,000,000
// gives 10,000,000.
int saturatedAdd(int a, int b) {
    return int(std::clamp(qint64(a) + qint64(b), -MaxDayWords, MaxDayWords));
}

}  // namespace

ProgressRead parseProgressLog(QByteArrayView bytes) {
    ProgressRead read;
    int odd = 0;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        // After a last line without a newline this is size + 1, which also ends the loop.
        start = end + 1;
        if (line.endsWith('\r')) line.chop(1);
        const QByteArray trimmed = line.trimmed().toByteArray();
        // Blank lines are dropped here, so they are gone after the next write.
        if (trimmed.isEmpty()) continue;
        const qsizetype space = trimmed.indexOf(' ');
        bool ok = false;
        qint64 words = 0;
        QDate day;
        // A ten-character date puts the first space at index 10: "2024-05-01 350" splits into the
        // date and 350.
        if (space == 10 && !trimmed.startsWith('#')) {
            day = QDate::fromString(QString::fromLatin1(trimmed.left(10)), Qt::ISODate);
            words = trimmed.mid(11).trimmed().toLongLong(&ok);
        }
        if (!day.isValid() || !ok || words < -MaxDayWords || words > MaxDayWords) {
            // Lines starting with # are kept like other unknown lines, but not reported as odd.
            if (!trimmed.startsWith('#')) ++odd;
            read.otherLines.append(line.toByteArray());
            continue;
        }
        int& count = read.days[day];
        count = saturatedAdd(count, int(words));
    }
    if (odd)
        read.notes.append(
            QCoreApplication::translate(
                "Project", "%1 line(s) of %2 are no day's count; they are kept as they are.")
                .arg(odd)
                .arg(progressLogName()));
    return read;
}

// The map is sorted, so days come out in date order; the other lines move to the end, wherever
// they stood before.
QByteArray formatProgressLog(const DayCounts& days, const QList<QByteArray>& otherLines) {
    QByteArray out;
    for (const auto& [day, words] : days) {
        if (words == 0 || !day.isValid()) continue;
        out += day.toString(Qt::ISODate).toLatin1() + ' ' + QByteArray::number(words) + '\n';
    }
    for (const QByteArray& line : otherLines) out += line + '\n';
    return out;
}

ProgressRead readProgressLog(const QString& folder) {
    const QString path = QDir(folder).filePath(progressLogName());
    const FileRead file = readFile(path, MaxProgressLogBytes, folder);
    if (file.status == FileRead::Missing) return {};
    if (file.status == FileRead::Failed) {
        ProgressRead read;
        // A missing file leaves this false, so a log can still be created there.
        read.keepFile = true;
        read.notes.append(
            file.outside.isEmpty()
                ? QCoreApplication::translate("Project",
                                              "%1 cannot be read (%2); the words written "
                                              "are counted for this session only.")
                      .arg(progressLogName(), file.error)
                : outsideMessage(shown(QDir(folder).relativeFilePath(file.outside))));
        return read;
    }
    return parseProgressLog(file.bytes);
}

// Does not look at ProgressRead::keepFile; the caller must check it before writing.
QString writeProgressLog(const QString& folder, const DayCounts& days,
                         const QList<QByteArray>& otherLines) {
    QString error;
    if (!writeFileAtomically(QDir(folder).filePath(progressLogName()),
                             formatProgressLog(days, otherLines), &error, nullptr, folder))
        return error.isEmpty() ? QCoreApplication::translate("Project", "%1 was not written.")
                                     .arg(progressLogName())
                               : error;
    return {};
}

int currentStreak(const DayCounts& days, const QDate& today) {
    const auto wrote = [&](const QDate& d) {
        const auto it = days.find(d);
        return it != days.end() && it->second > 0;
    };
    // An empty today does not break the streak yet. If yesterday is empty too, the loop ends at
    // once with 0.
    QDate day = wrote(today) ? today : today.addDays(-1);
    int streak = 0;
    while (wrote(day)) {
        ++streak;
        day = day.addDays(-1);
    }
    return streak;
}

int longestStreak(const DayCounts& days) {
    int longest = 0, run = 0;
    QDate previous;
    for (const auto& [day, words] : days) {
        if (words <= 0) {
            run = 0;
            continue;
        }
        // Days 1, 2 and 4 give runs of 1, 2 and 1, so the longest is 2. A recorded day without
        // words sets the run back to 0 above.
        run = (run > 0 && previous.addDays(1) == day) ? run + 1 : 1;
        previous = day;
        longest = std::max(longest, run);
    }
    return longest;
}

int wordsNeededPerDay(int goal, int written, const QDate& deadline, const QDate& today) {
    if (goal <= 0 || !deadline.isValid() || !today.isValid()) return -1;
    // Tested before the deadline, so a goal already reached gives 0 even when the deadline has
    // passed.
    if (written >= goal) return 0;
    if (deadline < today) return -1;
    // At least 1, as the deadline is not before today; the division below cannot be by zero.
    const qint64 daysLeft = today.daysTo(deadline) + 1;
    const qint64 left = qint64(goal) - written;
    // Rounds up: 1000 words over 3 days give (1000 + 2) / 3 = 334, where 333 a day would fall one
    // short.
    return int((left + daysLeft - 1) / daysLeft);
}

}  // namespace project
