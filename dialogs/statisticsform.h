#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "project/progresslog.h"

class QComboBox;
class QLabel;
class QTableWidget;

// What the Statistics window shows, gathered by the window.
struct StatisticsFigures {
    struct Chapter {
        QString name;
        int words = 0;
        int goal = 0;  // its scenes' goals added up
    };
    project::DayCounts days;
    QDate today;
    int bookWords = 0;
    int wordGoal = 0;  // the project's; 0 for none
    QDate deadline;
    int dailyGoal = 0;
    std::vector<Chapter> chapters;
};

// Words written per day as bars, oldest on the left, with the daily goal
// as a line across them.
class DayChart : public QWidget {
    Q_OBJECT
public:
    explicit DayChart(QWidget* parent = nullptr);
    // The words of each day from `last` back over `count` days.
    void setDays(const project::DayCounts& days, const QDate& last, int count, int dailyGoal);
    const std::vector<int>& bars() const { return bars_; }
    QDate first() const { return first_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> bars_;
    QDate first_;
    int goal_ = 0;
};

// Tools, Statistics: a window beside the main one, brought up to date each
// time the figures change.
class TStatisticsForm : public QDialog {
    Q_OBJECT
public:
    explicit TStatisticsForm(QWidget* parent = nullptr);
    void setFigures(const StatisticsFigures& figures);
    // The days the chart spans: 30, 90 or 365.
    int rangeDays() const;

    QComboBox* RangeBox = nullptr;
    DayChart* Chart = nullptr;
    QLabel* CurrentStreakLabel = nullptr;
    QLabel* LongestStreakLabel = nullptr;
    QLabel* NeededLabel = nullptr;
    QLabel* RangeTotalLabel = nullptr;
    QTableWidget* ChaptersTable = nullptr;

private:
    void showChart();

    StatisticsFigures figures_;
};
