/*
 * Shows the session's writing progress in the status bar, focus mode's line and the statistics
 * window, and carries the word goal and deadline between the project's settings and Project
 * Options. connectProgress has to run first, since updateProgress writes to the label it creates.
 * After that, each change the progress reports goes through updateProgress, which also refreshes
 * the statistics while their window is visible.
 */
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>

#include "config/settingsstore.h"
#include "dialogs/projectform.h"
#include "dialogs/statisticsform.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "model/story.h"
#include "platform/spinedit.h"
#include "platform/statusbar.h"
#include "session/projectsession.h"

void TMainForm::connectProgress() {
    ProgressLabel = new QLabel(StatusBar1);
    ProgressLabel->setObjectName(QStringLiteral("ProgressLabel"));
    ProgressLabel->setAccessibleName(QStringLiteral("Words written"));
    StatusBar1->addPermanentWidget(ProgressLabel);
    WritingProgress* progress = session_->progress();
    // Set by hand once, because the connection below reports later changes only.
    progress->setDailyGoal(configuration_->current().dailyGoal);
    connect(configuration_, &config::SettingsStore::changed, this,
            [this] { session_->progress()->setDailyGoal(configuration_->current().dailyGoal); });
    connect(progress, &WritingProgress::changed, this, [this] { updateProgress(); });
    // A log that could not be read, or held lines that are no day's, is
    // said once; the project opens all the same.
    connect(session_, &ProjectSession::projectChanged, this, [this] {
        const QStringList notes = session_->progressNotes();
        if (!notes.isEmpty()) StatusBar1->setPanelText(0, notes.join(u' '));
    });
    updateProgress();
}

void TMainForm::updateProgress() {
    ProgressLabel->setText(session_->progress()->summary());
    // Focus mode's status line has the scene's words beside it already.
    if (FocusProgress) setFocusProgressText(session_->progress()->sessionSummary());
    // statistics_ stays null until Statistics1Click first makes the window.
    if (statistics_ && statistics_->isVisible()) showStatistics();
}

void TMainForm::fillGoalFields() {
    const project::ProjectSettings settings = session_->settings();
    ProjectForm->GoalEdit->setValue(settings.wordGoal);
    const bool dated = settings.deadline.isValid();
    ProjectForm->DeadlineBox->setChecked(dated);
    // Without a deadline the field gets a suggestion: on 30 November, the last day of February. It
    // is not stored unless the box is ticked.
    ProjectForm->DeadlineEdit->setDate(dated ? settings.deadline
                                             : session_->progress()->today().addMonths(3));
}

void TMainForm::applyGoalFields() {
    // Starting from the present settings keeps the fields not edited here, such as the contact
    // lines.
    project::ProjectSettings settings = session_->settings();
    settings.wordGoal = ProjectForm->GoalEdit->value();
    settings.deadline =
        ProjectForm->DeadlineBox->isChecked() ? ProjectForm->DeadlineEdit->date() : QDate();
    session_->setSettings(settings);
    updateProgress();
}

void TMainForm::showStatistics() {
    const WritingProgress* progress = session_->progress();
    const project::ProjectSettings settings = session_->settings();
    StatisticsFigures figures;
    figures.days = progress->days();
    figures.today = progress->today();
    figures.bookWords = progress->bookWords();
    figures.wordGoal = settings.wordGoal;
    figures.deadline = settings.deadline;
    figures.dailyGoal = progress->dailyGoal();
    for (const model::ChapterEntry& entry : story_->data().chapters) {
        StatisticsFigures::Chapter c{entry.chapter.Name, entry.chapter.Words, 0};
        // A chapter's goal is the sum of its scenes' goals: 500, 0 and 700 give 1200.
        for (const TScene& s : entry.scenes) c.goal += s.Goal;
        figures.chapters.push_back(c);
    }
    statistics_->setFigures(figures);
}

void TMainForm::Statistics1Click() {
    if (!statistics_) statistics_ = new TStatisticsForm(this);
    // Figures are gathered before showing, because updateProgress passes over a hidden window and
    // its last ones may be old.
    showStatistics();
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
}
