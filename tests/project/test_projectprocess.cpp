// Projects and other processes: a second instance learns who holds the
// project and may open it read-only; a lock left by a killed process is
// taken over; and a process killed at any instant of a save leaves a
// project that opens with every scene as of its last completed save.

#include <signal.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <thread>

#include "project/project.h"
#include "project/text.h"
#include "tests/project/projectfixture.h"

using project::Project;
using projecttest::snapshot;

namespace {

// The helper process, its output read line by line.
class Helper {
public:
    Helper(const QString& mode, const QString& folder) {
        process_.setProgram(QStringLiteral(PROJECT_HELPER));
        process_.setArguments({mode, folder});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
    }
    ~Helper() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    qint64 pid() const { return process_.processId(); }
    QProcess& process() { return process_; }

    // The next line, waiting for it up to 30 s; empty when none comes.
    QString nextLine() {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(30000)) return {};
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    void killNow() {
        ::kill(pid_t(process_.processId()), SIGKILL);
        process_.waitForFinished();
    }
    QStringList rest() {
        QStringList lines;
        while (process_.canReadLine()) lines << QString::fromUtf8(process_.readLine()).trimmed();
        return lines;
    }

private:
    QProcess process_;
};

QString makeProject(const QTemporaryDir& temp, const QString& name) {
    const QString folder = temp.filePath(name);
    Project p;
    p.create(folder, {name, QStringLiteral("Me"), 3, 3, 1, 1, 1});
    return folder;
}

// The marked texts of a folder's scenes and its trash: "Scene ID round R".
std::map<int, int> roundsIn(const Project& p, const QString& folder, std::map<int, int>* trashed) {
    static const QRegularExpression mark(QStringLiteral("^Scene (\\d+) round (\\d+)\\."));
    std::map<int, int> rounds;
    for (const model::ChapterEntry& e : p.story().chapters) {
        for (const TScene& s : e.scenes) {
            QTextDocument document;
            p.loadText(s.Id, &document);
            const auto m = mark.match(document.toPlainText());
            if (m.hasMatch()) rounds[m.captured(1).toInt()] = m.captured(2).toInt();
        }
    }
    for (const QString& name : QDir(folder + QStringLiteral("/trash")).entryList(QDir::Files)) {
        const auto m = mark.match(
            project::plainText(projecttest::readAll(folder + QStringLiteral("/trash/") + name)));
        if (m.hasMatch()) (*trashed)[m.captured(1).toInt()] = m.captured(2).toInt();
    }
    return rounds;
}

}  // namespace

class TestProjectProcess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void secondInstanceLearnsWhoHoldsIt();
    void weHoldItAndTheOtherProcessLearns();
    void lockOfAnotherComputerIsTakenOverOnRequest();
    void killDuringSaveLosesNoCompletedScene();
};

void TestProjectProcess::initTestCase() {
    projecttest::init();
    // The helpers are Qt programs; without a runtime folder each one warns.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        static QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
}

// Another process holds the project: opening it names that process; read-only
// works and writes nothing; once the holder is killed the lock is taken over.
void TestProjectProcess::secondInstanceLearnsWhoHoldsIt() {
    QTemporaryDir temp;
    const QString folder = makeProject(temp, QStringLiteral("Held"));
    Helper holder(QStringLiteral("hold"), folder);
    QCOMPARE(holder.nextLine(), QStringLiteral("locked"));

    Project p;
    try {
        p.open(folder);
        QFAIL("opened a project another process holds");
    } catch (const project::ProjectLockedError& e) {
        QCOMPARE(e.owner().pid, holder.pid());
        QCOMPARE(e.owner().host, QSysInfo::machineHostName());
        QVERIFY2(e.text().contains(QStringLiteral("is open in another Quillary (process %1 on %2)")
                                       .arg(holder.pid())
                                       .arg(QSysInfo::machineHostName())),
                 qPrintable(e.text()));
    }
    QVERIFY(!p.isOpen());

    const auto before = snapshot(folder);
    project::OpenOptions readOnly;
    readOnly.readOnly = true;
    p.open(folder, readOnly);
    QVERIFY(p.isReadOnly());
    QTextDocument document;
    document.setPlainText(QStringLiteral("mine"));
    p.saveText(p.story().chapters[0].scenes[0].Id, document);
    p.save(p.story());
    p.waitForWrites();
    p.close();
    QCOMPARE(snapshot(folder), before);

    holder.killNow();
    p.open(folder);
    QVERIFY(!p.isReadOnly());
    QCOMPARE(p.problems(), QStringList());
}

void TestProjectProcess::weHoldItAndTheOtherProcessLearns() {
    QTemporaryDir temp;
    const QString folder = makeProject(temp, QStringLiteral("Ours"));
    Project p;
    p.open(folder);
    Helper other(QStringLiteral("open"), folder);
    QCOMPARE(other.nextLine(), QStringLiteral("held %1 %2")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(QSysInfo::machineHostName()));
    QVERIFY(other.process().waitForFinished());
    QCOMPARE(other.process().exitCode(), 3);
    p.close();
    Helper again(QStringLiteral("open"), folder);
    QCOMPARE(again.nextLine(), QStringLiteral("opened"));
}

// A lock from another computer is never stale by itself (its process cannot
// be checked from here); the author may take it over.
void TestProjectProcess::lockOfAnotherComputerIsTakenOverOnRequest() {
    QTemporaryDir temp;
    const QString folder = makeProject(temp, QStringLiteral("Shared"));
    projecttest::writeAll(folder + QStringLiteral("/project.quillary.lock"),
                          "4242\nquillary\nfaraway-host\n");
    Project p;
    try {
        p.open(folder);
        QFAIL("opened a project another computer holds");
    } catch (const project::ProjectLockedError& e) {
        QCOMPARE(e.owner().pid, 4242);
        QCOMPARE(e.owner().host, QStringLiteral("faraway-host"));
    }
    project::OpenOptions takeOver;
    takeOver.takeOverLock = true;
    p.open(folder, takeOver);
    QVERIFY(!p.isReadOnly());
    QVERIFY(projecttest::readAll(folder + QStringLiteral("/project.quillary.lock"))
                .startsWith(QByteArray::number(QCoreApplication::applicationPid())));
}

// A child saves round after round and is killed with SIGKILL at a random
// instant, many times. Each time the project opens (taking over the dead
// child's lock); every scene of the last round the child completed is there
// with that round's text or a later one, or, when the round being saved
// deleted it, in trash/. Scenes that round added before its index was written
// may come back as recovered scenes: nothing else is reported.
void TestProjectProcess::killDuringSaveLosesNoCompletedScene() {
    QTemporaryDir temp;
    QRandomGenerator random(QRandomGenerator::global()->generate());
    constexpr int Kills = 60;
    int killedMidRound = 0;
    int recovered = 0;  // kills between a new scene's file and the index naming it
    for (int kill = 0; kill < Kills; ++kill) {
        const QString folder = makeProject(temp, QStringLiteral("Kill%1").arg(kill));
        Helper child(QStringLiteral("saveloop"), folder);
        // Let it complete one to three rounds, then kill it somewhere within
        // the next round or two, timed by how long its rounds take.
        const int rounds = 1 + int(random.bounded(3));
        QStringList lines;
        QElapsedTimer clock;
        clock.start();
        qint64 lastAt = 0, roundNs = 0;
        for (int r = 0; r < rounds;) {
            const QString line = child.nextLine();
            QVERIFY2(line.startsWith(QStringLiteral("saved ")) ||
                         line.startsWith(QStringLiteral("deletes ")),
                     qPrintable(QStringLiteral("kill %1: %2").arg(kill).arg(line)));
            lines << line;
            if (!line.startsWith(QStringLiteral("saved "))) continue;
            const qint64 now = clock.nsecsElapsed();
            if (r > 0) roundNs = now - lastAt;
            lastAt = now;
            ++r;
        }
        const quint64 spread = quint64(roundNs > 0 ? 2 * roundNs : 20'000'000);
        std::this_thread::sleep_for(std::chrono::nanoseconds(random.bounded(spread)));
        child.killNow();
        lines << child.rest();

        // The last round the child completed, its scenes, and the scene the
        // round after it deletes.
        int completed = 0;
        QList<int> lastIds;
        int deleting = -1;
        for (const QString& line : lines) {
            if (line.startsWith(QStringLiteral("deletes "))) {
                deleting = line.mid(8).toInt();
            } else if (line.startsWith(QStringLiteral("saved "))) {
                ++completed;
                deleting = -1;
                lastIds.clear();
                for (const QString& id : line.section(u':', 1).split(u' ', Qt::SkipEmptyParts))
                    lastIds << id.toInt();
            }
        }
        Project p;
        try {
            p.open(folder);
        } catch (const project::ProjectError& e) {
            QFAIL(qPrintable(
                QStringLiteral("kill %1: the project does not open: %2").arg(kill).arg(e.text())));
        }
        for (const QString& problem : p.problems())
            QVERIFY2(problem.contains(
                         QStringLiteral("belongs to no scene; it was added to the chapter")),
                     qPrintable(QStringLiteral("kill %1: %2").arg(kill).arg(problem)));
        std::map<int, int> trashed;
        const std::map<int, int> found = roundsIn(p, folder, &trashed);
        bool midRound = false;
        for (const auto& [id, round] : found) {
            QVERIFY2(
                round <= completed + 1,
                qPrintable(
                    QStringLiteral("kill %1: scene %2 of round %3").arg(kill).arg(id).arg(round)));
            midRound = midRound || round == completed + 1;
        }
        // Killed after some files of the next round were written, before its end.
        if (midRound) ++killedMidRound;
        if (!p.problems().isEmpty()) ++recovered;
        for (int id : lastIds) {
            const auto it = found.find(id);
            if (it != found.end()) {
                QVERIFY2(
                    it->second >= completed,
                    qPrintable(QStringLiteral("kill %1: scene %2 has round %3, %4 was completed")
                                   .arg(kill)
                                   .arg(id)
                                   .arg(it->second)
                                   .arg(completed)));
                continue;
            }
            QVERIFY2(id == deleting && trashed.count(id) && trashed.at(id) >= completed,
                     qPrintable(QStringLiteral("kill %1: scene %2 of round %3 is lost")
                                    .arg(kill)
                                    .arg(id)
                                    .arg(completed)));
        }
        p.close();
        QDir(folder).removeRecursively();
    }
    // Were no kill inside a save, the timing would have missed the point.
    qInfo("%d kills: %d inside a save, %d of them between a new scene's file and its index", Kills,
          killedMidRound, recovered);
    QVERIFY(killedMidRound > 0);
}

QTEST_MAIN(TestProjectProcess)
#include "test_projectprocess.moc"
