/*
 * Listens to the session's edits, notes them in a scheduler, and on each timer tick asks that
 * scheduler what is due. Due scenes are copied at once on the calling thread, while a due project
 * snapshot goes to a worker whose error text comes back through a future. That future also marks a
 * snapshot as under way until waitForIdle() collects it and signals the outcome. Pending texts are
 * flushed before copying, because the backups work from the project folder.
 */
#include "session/backupkeeper.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>

#include "backup/backups.h"
#include "model/story.h"
#include "session/projectsession.h"

namespace {
// How often the keeper looks whether something is due.
constexpr int kCheckMs = 20 * 1000;
}  // namespace

BackupKeeper::BackupKeeper(ProjectSession* session, Settings settings, QObject* parent)
    : QObject(parent),
      session_(session),
      settings_(std::move(settings)),
      scheduler_(std::make_unique<backup::BackupScheduler>()) {
    connect(session_, &ProjectSession::textEdited, this, [this](int id) {
        scheduler_->sceneChanged(id);
        scheduler_->projectChanged();
    });
    connect(session_, &ProjectSession::outlineEdited, this,
            [this] { scheduler_->projectChanged(); });
    // Another project starts its own times.
    connect(session_, &ProjectSession::projectChanged, this, [this] {
        // The old project's snapshot is finished and reported before the scheduler that timed it
        // is replaced.
        waitForIdle();
        setClock(clock_);
    });
    timer_.setInterval(kCheckMs);
    connect(&timer_, &QTimer::timeout, this, [this] { check(); });
    timer_.start();
}

BackupKeeper::~BackupKeeper() {
    waitForIdle();
}

// Builds a new scheduler, so changes noted so far are forgotten and only the two intervals carry
// over. A reference taken from scheduler() earlier is no longer valid after this.
void BackupKeeper::setClock(backup::BackupScheduler::Clock clock) {
    clock_ = std::move(clock);
    scheduler_ = std::make_unique<backup::BackupScheduler>(scheduler_->projectMinutes(),
                                                           scheduler_->sceneMinutes(), clock_);
}

bool BackupKeeper::projectReady() const {
    const project::Project& p = session_->project();
    return p.isOpen() && !p.isReadOnly();
}

void BackupKeeper::check() {
    if (!projectReady()) return;
    const settings::Settings current = settings_ ? settings_() : settings::Settings{};
    scheduler_->setIntervals(current.backupProject, current.backupScene);
    const std::vector<int> scenes = scheduler_->scenesDue();
    const bool projectDue = scheduler_->projectDue();
    if (scenes.empty() && !projectDue) return;
    // What the author typed reaches the files first.
    session_->flushTexts();
    const QString folder = session_->project().folder();
    for (int id : scenes) {
        if (!session_->story()->findScene(id)) {
            // A scene deleted since its change has nothing to copy; marking it done takes it off
            // the due list.
            scheduler_->sceneBackedUp(id);
            continue;
        }
        try {
            backup::copyScene(folder, id, scheduler_->now(), current.keepScenes);
            scheduler_->sceneBackedUp(id);
            copyFailures_.erase(id);
        } catch (const project::ProjectError& e) {
            // The copy is tried again at every look; the author hears of it
            // once, and again when it fails otherwise or after it worked.
            // Each try names its copy by the time, which is no other failure.
            static const QRegularExpression stamp(QStringLiteral("\\d{8}-\\d{6}(-\\d+)?"));
            const QString failure = QString(e.text()).replace(stamp, QString());
            // A scene without an earlier failure gets an empty entry here, which differs from the
            // new message, so the first failure is reported.
            QString& said = copyFailures_[id];
            if (said != failure) {
                said = failure;
                Q_EMIT problem(e.text());
            }
        }
    }
    // While a snapshot is still uncollected the project is not marked as backed up, so it stays
    // due for a later tick.
    if (projectDue && !snapshot_.valid()) startSnapshot();
}

void BackupKeeper::startSnapshot() {
    const QString folder = session_->project().folder();
    const QDateTime now = scheduler_->now();
    // Marked before the writing starts, so that edits made while the worker runs count towards the
    // next snapshot.
    scheduler_->projectBackedUp();
    QPointer<BackupKeeper> self(this);
    // The worker gets its own copies of the folder and time and leaves the keeper's members alone;
    // self is looked at only in the queued call.
    snapshot_ = std::async(std::launch::async, [folder, now, self]() -> QString {
        QString error;
        try {
            backup::takeSnapshot(folder, now);
            backup::thinSnapshots(folder, now);
        } catch (const project::ProjectError& e) {
            error = e.text();
        }
        // Back on the UI thread: the result is collected there.
        QMetaObject::invokeMethod(
            qApp,
            [self] {
                if (self) self->waitForIdle();
            },
            Qt::QueuedConnection);
        return error;
    });
}

void BackupKeeper::waitForIdle() {
    if (!snapshot_.valid()) return;
    // get() blocks until the worker is done and leaves the future invalid, so each outcome is
    // signalled once and the queued call finds nothing if someone waited earlier.
    const QString error = snapshot_.get();
    if (!error.isEmpty())
        Q_EMIT problem(error);
    else
        Q_EMIT snapshotTaken();
}

bool BackupKeeper::snapshotNow() {
    if (!projectReady()) return false;
    // Keeps two snapshots from being written at the same time; the earlier one's outcome is
    // signalled first.
    waitForIdle();
    session_->flushTexts();
    try {
        const QString folder = session_->project().folder();
        backup::takeSnapshot(folder, scheduler_->now());
        backup::thinSnapshots(folder, scheduler_->now());
        // Reached only when nothing threw, so a failure here leaves the scheduler's state as it
        // was.
        scheduler_->projectBackedUp();
    } catch (const project::ProjectError& e) {
        Q_EMIT problem(e.text());
        return false;
    }
    Q_EMIT snapshotTaken();
    return true;
}
