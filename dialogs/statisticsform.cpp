/*
 * Shows writing statistics: a bar chart of words per day, a few summary figures and a table of
 * chapters. The caller passes all its data in one call to setFigures(), which keeps a copy, fills
 * the labels and the table, and has showChart() draw the range chosen in the combo box. Changing
 * the range runs showChart() again on the kept copy, so only the chart and its total change.
 * DayChart turns the counts, which are stored by date, into one bar per day and scales them when
 * it paints.
 */
#include "dialogs/statisticsform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/guard.h"

namespace {

QString number(int n) {
    // Groups digits the English way whatever the interface language: 12345 becomes "12,345".
    return QLocale(QLocale::English).toString(n);
}

QString days(int n) {
    return n == 1 ? QCoreApplication::translate("TStatisticsForm", "1 day")
                  : QCoreApplication::translate("TStatisticsForm", "%1 days").arg(number(n));
}

// The flags leave out editing, so a cell can be selected but not changed. The table takes
// ownership once the item is set in it.
QTableWidgetItem* cell(const QString& text, bool numeric) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (numeric) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

DayChart::DayChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(420, 180);
    setAccessibleName(tr("Words written per day"));
}

// Fills one bar per day, the oldest at index 0. With the 30th as last day and a count of 30, the
// first day is the 1st. Days without an entry stay 0, entries outside the range are ignored, and a
// count of 0 leaves no bars.
void DayChart::setDays(const project::DayCounts& days, const QDate& last, int count,
                       int dailyGoal) {
    bars_.assign(size_t(std::max(count, 0)), 0);
    first_ = last.addDays(1 - count);
    for (auto it = days.lower_bound(first_); it != days.end() && it->first <= last; ++it)
        bars_[size_t(first_.daysTo(it->first))] = it->second;
    goal_ = dailyGoal;
    update();
}

void DayChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.base());
    if (bars_.empty()) return;
    const QFontMetrics fm(font());
    const int axis = fm.height() + 4;  // room for the dates below
    const QRect area = rect().adjusted(4, fm.height() + 4, -4, -axis);
    // Starting from at least 1 and at most 0 keeps the span above zero, so the division below is
    // sound even when nothing was written. It also keeps the zero line and the goal line inside
    // the chart.
    int top = std::max(goal_, 1), bottom = 0;
    for (int words : bars_) {
        top = std::max(top, words);
        bottom = std::min(bottom, words);
    }
    const double span = double(top - bottom);
    // Screen y grows downwards, so the height is subtracted from the bottom edge. With a range of
    // -100 to 500 and an area 150 high, zero lies 25 pixels above the bottom and 500 lies 150
    // above it.
    const auto yOf = [&](int words) {
        return area.bottom() - int(double(words - bottom) / span * area.height());
    };
    const double width = double(area.width()) / double(bars_.size());
    const int zero = yOf(0);
    for (size_t i = 0; i < bars_.size(); ++i) {
        // Each position is worked out from the unrounded width, so rounding errors do not add up
        // along the chart. In 412 pixels, 30 bars are 13.7 apart and drawn 12 wide with a gap; 365
        // bars are 1 wide with none.
        const int x = area.left() + int(double(i) * width);
        const int w = std::max(1, int(width) - (width > 4 ? 1 : 0));
        const int y = yOf(bars_[i]);
        // Days that took more words away than they added go below the line.
        p.fillRect(QRect(QPoint(x, std::min(y, zero)), QPoint(x + w - 1, std::max(y, zero))),
                   bars_[i] < 0 ? pal.color(QPalette::Mid) : pal.color(QPalette::Highlight));
    }
    p.setPen(pal.color(QPalette::Text));
    p.drawLine(area.left(), zero, area.right(), zero);
    if (goal_ > 0) {
        QPen pen(pal.color(QPalette::Text), 1, Qt::DashLine);
        p.setPen(pen);
        const int y = yOf(goal_);
        p.drawLine(area.left(), y, area.right(), y);
        const QString text = tr("Goal %1").arg(number(goal_));
        const QRect box(area.left(), y - fm.height() - 1, fm.horizontalAdvance(text) + 4,
                        fm.height());
        // Clears a patch behind the caption so that it can be read where it lies over bars.
        p.fillRect(box, pal.base());
        p.drawText(box, Qt::AlignCenter, text);
    }
    p.setPen(pal.color(QPalette::Text));
    const QDate last = first_.addDays(qint64(bars_.size()) - 1);
    p.drawText(QRect(area.left(), area.bottom() + 2, area.width(), fm.height()), Qt::AlignLeft,
               first_.toString(Qt::ISODate));
    p.drawText(QRect(area.left(), area.bottom() + 2, area.width(), fm.height()), Qt::AlignRight,
               last.toString(Qt::ISODate));
    // This is the top of the scale, not always the best day: with a goal of 500 and a best day of
    // 300 it says 500.
    p.drawText(QRect(area.left(), 2, area.width(), fm.height()), Qt::AlignRight,
               tr("%1 words").arg(number(top)));
}

TStatisticsForm::TStatisticsForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StatisticsForm"));
    setWindowTitle(tr("Statistics"));
    resize(640, 560);
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* rangeLabel = new QLabel(tr("&Words written per day over the last"), this);
    RangeBox = new QComboBox(this);
    RangeBox->setObjectName(QStringLiteral("RangeBox"));
    // The number of days is stored as the item's data, and rangeDays() reads that, so the wording
    // can be translated freely. The first item added becomes the current one, which makes 30 days
    // the default.
    for (int n : {30, 90, 365}) RangeBox->addItem(tr("%1 days").arg(n), n);
    rangeLabel->setBuddy(RangeBox);
    top->addWidget(rangeLabel);
    top->addWidget(RangeBox);
    top->addStretch();
    v->addLayout(top);
    Chart = new DayChart(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    v->addWidget(Chart, 1);

    auto* form = new QFormLayout;
    const auto figure = [&](const char* name, const QString& caption) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, label);
        return label;
    };
    RangeTotalLabel = figure("RangeTotalLabel", tr("Written in these days:"));
    CurrentStreakLabel = figure("CurrentStreakLabel", tr("Current streak:"));
    LongestStreakLabel = figure("LongestStreakLabel", tr("Longest streak:"));
    NeededLabel = figure("NeededLabel", tr("To meet the deadline:"));
    v->addLayout(form);

    ChaptersTable = new QTableWidget(0, 3, this);
    ChaptersTable->setObjectName(QStringLiteral("ChaptersTable"));
    ChaptersTable->setHorizontalHeaderLabels({tr("Chapter"), tr("Words"), tr("Goal")});
    ChaptersTable->verticalHeader()->hide();
    ChaptersTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ChaptersTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(ChaptersTable, 1);

    // Connected last, since filling the box already changes its index and showChart() needs the
    // chart and the total label to exist.
    connect(RangeBox, &QComboBox::currentIndexChanged, this,
            platform::guard([this](int) { showChart(); }));
}

int TStatisticsForm::rangeDays() const {
    return RangeBox->currentData().toInt();
}

void TStatisticsForm::setFigures(const StatisticsFigures& figures) {
    // Stored before showChart() is called, because that reads figures_ and not the argument.
    figures_ = figures;
    showChart();
    const project::DayCounts& d = figures.days;
    CurrentStreakLabel->setText(days(project::currentStreak(d, figures.today)));
    LongestStreakLabel->setText(days(project::longestStreak(d)));
    const int needed = project::wordsNeededPerDay(figures.wordGoal, figures.bookWords,
                                                  figures.deadline, figures.today);
    // The order of the cases matters: each one relies on those before it having failed. The words
    // to go are thus positive wherever they are shown, and a reached goal is reported even if the
    // deadline has passed. A goal of 50,000 with 42,000 written leaves 8,000 to go.
    if (figures.wordGoal <= 0)
        NeededLabel->setText(tr("No word goal (Projects, Options)"));
    else if (figures.bookWords >= figures.wordGoal)
        NeededLabel->setText(tr("Goal of %1 words reached").arg(number(figures.wordGoal)));
    else if (!figures.deadline.isValid())
        NeededLabel->setText(
            tr("%1 words to go, no deadline").arg(number(figures.wordGoal - figures.bookWords)));
    else if (needed < 0)
        NeededLabel->setText(tr("The deadline (%1) has passed; %2 words to go")
                                 .arg(figures.deadline.toString(Qt::ISODate))
                                 .arg(number(figures.wordGoal - figures.bookWords)));
    else
        NeededLabel->setText(tr("%1 words a day until %2 (%3 words to go)")
                                 .arg(number(needed), figures.deadline.toString(Qt::ISODate),
                                      number(figures.wordGoal - figures.bookWords)));

    // Going through zero rows deletes the old items before the new rows are made. The extra row is
    // for the book as a whole.
    ChaptersTable->setRowCount(0);
    ChaptersTable->setRowCount(int(figures.chapters.size()) + 1);
    int row = 0, goal = 0;
    for (const StatisticsFigures::Chapter& c : figures.chapters) {
        ChaptersTable->setItem(row, 0, cell(c.name, false));
        ChaptersTable->setItem(row, 1, cell(number(c.words), true));
        ChaptersTable->setItem(row, 2, cell(c.goal > 0 ? number(c.goal) : QString(), true));
        goal += c.goal;
        ++row;
    }
    ChaptersTable->setItem(row, 0, cell(tr("Book"), false));
    ChaptersTable->setItem(row, 1, cell(number(figures.bookWords), true));
    // The book's own goal comes first; without one, the sum of the chapters' goals stands in.
    // Chapters with goals of 2000, 3000 and 0 give 5000. If that is 0 too, the cell stays empty.
    const int bookGoal = figures.wordGoal > 0 ? figures.wordGoal : goal;
    ChaptersTable->setItem(row, 2, cell(bookGoal > 0 ? number(bookGoal) : QString(), true));
}

// The total is added up from the chart's bars, so setDays() must run first and the sum covers just
// the range shown. Days with a negative count lower it: 500 and -200 give 300.
void TStatisticsForm::showChart() {
    Chart->setDays(figures_.days, figures_.today, rangeDays(), figures_.dailyGoal);
    int total = 0;
    for (int w : Chart->bars()) total += w;
    RangeTotalLabel->setText(tr("%1 words").arg(number(total)));
}
