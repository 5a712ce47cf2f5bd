// The window killed at any instant: a child process runs the real main
// window on a project (typing into scenes, autosave, Save As, export,
// backups, saves) and is killed with SIGKILL at a random moment of a
// randomly chosen piece of that work. After every kill the project must
// pass `quillary check`, open again, and hold every scene as a beginning of
// what was typed into it, no shorter than at its last completed autosave.
// The next child goes on with the same project, so damage would pile up.
//
// QUILLARY_KILLS sets the number of kills (a short run by default),
// QUILLARY_RANDOM_SEED the seed; a failure names both.

#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "project/files.h"
#include "project/text.h"
#include "tests/reliability/killstream.h"

namespace {

constexpr std::uint32_t kDefaultSeed = 20261216;
// Each kill starts a window process; under the sanitizers that is slow.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultKills = 10;
#else
constexpr int kDefaultKills = 30;
#endif

// A long run outlasts Qt Test's five minutes per test function; set before
// main() runs, where Qt Test reads it.
[[maybe_unused]] const bool longRunsAllowed = [] {
    if (qEnvironmentVariableIsSet("QUILLARY_KILLS") &&
        !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    return true;
}();

int envInt(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

const QStringList kPhases = {"typing", "autosave", "saveas", "export", "backup", "save"};

// What the children said so far about the project.
struct Known {
    QString folder;
    std::map<int, qsizetype> saved;  // scene -> text length known to be on disk
    std::map<QString, double> meanMs;
    std::map<QString, int> timed;
    QStringList boxes;

    void read(const QString& line) {
        const QString rest = line.section(u' ', 1);
        if (line.startsWith(QLatin1String("saved "))) {
            saved.clear();
            for (const QString& part : rest.split(u' ', Qt::SkipEmptyParts))
                saved[part.section(u':', 0, 0).toInt()] = part.section(u':', 1).toLongLong();
        } else if (line.startsWith(QLatin1String("moved "))) {
            folder = rest;
        } else if (line.startsWith(QLatin1String("end "))) {
            const QString name = rest.section(u' ', 0, 0);
            const double ms = rest.section(u' ', 1).toDouble();
            const int n = ++timed[name];
            meanMs[name] += (ms - meanMs[name]) / n;
        } else if (line.startsWith(QLatin1String("box ")) &&
                   !rest.endsWith(QLatin1String("exists. Replace it?"))) {
            boxes << rest;
        }
    }
};

QStringList readLines(QProcess& p) {
    QStringList lines;
    while (p.canReadLine()) lines << QString::fromUtf8(p.readLine()).trimmed();
    return lines;
}

// What is wrong with the project after a kill, empty when nothing.
QString verify(const Known& known) {
    QProcess check;
    check.start(QStringLiteral(QUILLARY_PROGRAM), {QStringLiteral("check"), known.folder});
    const bool finished = check.waitForFinished(120000);
    if (!finished || check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0)
        return QStringLiteral("quillary check %1 (%2, exit code %3): %4")
            .arg(known.folder, !finished ? QStringLiteral("did not finish: ") + check.errorString()
                               : check.exitStatus() != QProcess::NormalExit
                                   ? QStringLiteral("crashed")
                                   : QStringLiteral("finished"))
            .arg(check.exitCode())
            .arg(QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError()));
    std::unique_ptr<project::ProjectFiles> files;
    try {
        files = project::ProjectFiles::read(known.folder);
    } catch (const project::ProjectError& e) {
        return QStringLiteral("does not open: ") + e.text();
    }
    if (!files->problems().isEmpty())
        return QStringLiteral("repaired on opening: ") + files->problems().join(u'\n');
    int scenes = 0;
    for (const model::ChapterEntry& entry : files->content().story.chapters) {
        for (const TScene& scene : entry.scenes) {
            ++scenes;
            const auto text = files->text(scene.Id);
            if (!text) return QStringLiteral("scene %1 has no text").arg(scene.Id);
            const QString plain = project::plainText(text->bytes);
            if (plain != killtest::streamText(scene.Id, plain.size()))
                return QStringLiteral("scene %1 is no longer what was typed: %2")
                    .arg(scene.Id)
                    .arg(plain.right(80));
            const auto saved = known.saved.find(scene.Id);
            if (saved != known.saved.end() && plain.size() < saved->second)
                return QStringLiteral("scene %1 has %2 characters, %3 were autosaved")
                    .arg(scene.Id)
                    .arg(plain.size())
                    .arg(saved->second);
        }
    }
    if (scenes != int(known.saved.size()))
        return QStringLiteral("%1 scenes, %2 were saved").arg(scenes).arg(known.saved.size());
    return {};
}

}  // namespace

class TestKillAnywhere : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killAtRandomInstants();
};

void TestKillAnywhere::killAtRandomInstants() {
    const std::uint32_t seed = std::uint32_t(envInt("QUILLARY_RANDOM_SEED", kDefaultSeed));
    const int kills = envInt("QUILLARY_KILLS", kDefaultKills);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    Known known;
    known.folder = temp.filePath(QStringLiteral("Book"));
    const QString work = temp.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work));
    {
        QProcess init;
        init.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        init.start(QStringLiteral(KILL_WORKER), {QStringLiteral("init"), known.folder});
        QVERIFY(init.waitForFinished(120000));
        QCOMPARE(init.exitCode(), 0);
        for (const QString& line : readLines(init)) known.read(line);
        QCOMPARE(int(known.saved.size()), 12);
    }

    std::mt19937 rng(seed);
    std::map<QString, int> inside;  // kills that landed before the phase ended
    std::map<QString, int> chosen;
    for (int kill = 0; kill < kills; ++kill) {
        const QString where =
            QStringLiteral("seed %1 (QUILLARY_RANDOM_SEED), kill %2: ").arg(seed).arg(kill);
        const QString phase = kPhases[int(rng() % kPhases.size())];
        ++chosen[phase];
        // Somewhere within the phase as long as it has lasted so far.
        const double mean = known.timed.count(phase) ? known.meanMs[phase] : 100.0;
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<long>(0, long(mean * 1000.0))(rng));

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(KILL_WORKER), {QStringLiteral("work"), known.folder, work,
                                                  QString::number(seed + std::uint32_t(kill))});
        QStringList lines;
        qsizetype begun = -1;  // the line that began the phase
        while (begun < 0) {
            if (!child.canReadLine() && !child.waitForReadyRead(120000)) break;
            for (const QString& line : readLines(child)) {
                if (begun < 0 && line == QStringLiteral("begin ") + phase) begun = lines.size();
                lines << line;
            }
        }
        QVERIFY2(begun >= 0, qPrintable(where + QStringLiteral("the child stopped: ") +
                                        lines.join(QStringLiteral(" / "))));
        std::this_thread::sleep_for(delay);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(60000));
        lines << readLines(child);

        // Was the phase still running when the kill came?
        bool ended = false;
        for (qsizetype i = begun; i < lines.size(); ++i)
            ended = ended || lines[i].startsWith(QStringLiteral("end ") + phase);
        if (!ended) ++inside[phase];

        const QString previousFolder = known.folder;
        for (const QString& line : lines) known.read(line);
        QVERIFY2(known.boxes.isEmpty(),
                 qPrintable(where + QStringLiteral("the window said: ") + known.boxes.join(u'|')));
        const QString problem = verify(known);
        if (!problem.isEmpty()) temp.setAutoRemove(false);  // for a look at what went wrong
        QVERIFY2(problem.isEmpty(), qPrintable(where + problem));
        if (known.folder != previousFolder) QVERIFY(QDir(previousFolder).removeRecursively());
    }
    QStringList summary;
    for (const QString& phase : kPhases)
        summary << QStringLiteral("%1 %2 (%3 inside, mean %4 ms)")
                       .arg(phase)
                       .arg(chosen[phase])
                       .arg(inside[phase])
                       .arg(known.meanMs[phase], 0, 'f', 0);
    qInfo("seed %u, %d kills: %s", seed, kills, qPrintable(summary.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestKillAnywhere)
#include "test_killanywhere.moc"
