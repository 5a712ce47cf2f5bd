// The editor's marks: names in colour and spelling. Typing one character in
// a scene with a book's worth of names, the longest UI-thread step while a
// novel-length text is marked again, and two ways of finding the names.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <ctime>
#include <memory>

#include "bench/benchmain.h"
#include "editor/commands.h"
#include "editor/textmarks.h"

namespace {

constexpr int WordsPerParagraph = 120;

// 300 names of one to three words, as a long novel's bible might hold.
std::vector<editor::NameSource> bibleNames() {
    static const char* const first[] = {"Ka", "Lo",  "Mi",  "Ser", "Tor", "Va",  "El", "Bran",
                                        "Da", "Fen", "Gil", "Hal", "Is",  "Jor", "Ny"};
    static const char* const second[] = {"ra",   "vin", "del", "mar", "wen",
                                         "thas", "lia", "dor", "ric", "sa"};
    std::vector<editor::NameSource> names;
    for (int i = 0; names.size() < 300; ++i) {
        QString name =
            QString::fromLatin1(first[i % 15]) + QString::fromLatin1(second[i / 15 % 10]);
        if (i >= 150)
            name += QStringLiteral(" of ") + QString::fromLatin1(first[(i * 7) % 15]) +
                    QStringLiteral("holt");
        else if (i >= 100)
            name = QStringLiteral("Old ") + name;
        names.push_back({name, editor::NameKind(i % 3)});
    }
    return names;
}

// `words` words in paragraphs of 120, a name every 40 words or so.
QString bookText(int words) {
    static const char* const vocabulary[] = {
        "the",    "quiet", "harbour", "lantern", "she",     "remembered", "nothing", "of",
        "winter", "and",   "walked",  "along",   "crooked", "street",     "towards", "light"};
    const std::vector<editor::NameSource> names = bibleNames();
    QString text;
    for (int w = 0; w < words; ++w) {
        if (w && w % WordsPerParagraph == 0) text += u'\n';
        if (w % 41 == 7)
            text += names[std::size_t(w / 41) % names.size()].text;
        else
            text += QString::fromLatin1(vocabulary[(w * 7 + w / 16) % 16]);
        text += u' ';
    }
    return text;
}

std::unique_ptr<QTextEdit> shownEditor(const QString& text) {
    auto edit = std::make_unique<QTextEdit>();
    editor::setupSceneEditor(edit.get());
    edit->resize(640, 480);
    edit->setPlainText(text);
    edit->show();
    QApplication::processEvents();
    return edit;
}

editor::Dictionary english() {
    for (const editor::Dictionary& d : editor::installedDictionaries())
        if (d.name == QLatin1String("en_US")) return d;
    return {};
}

// One character typed in the middle of the last paragraph: the change of
// the document with what follows it at once (word counts aside: the marks
// of the paragraph and its layout). Drawing comes after, untimed.
void typeOne(benchmark::State& state, QTextEdit* edit, QChar c) {
    QTextCursor cursor(edit->document()->lastBlock());
    cursor.setPosition(cursor.block().position() + cursor.block().length() / 2);
    cursor.insertText(QString(c));
    state.PauseTiming();
    QApplication::processEvents();
    state.ResumeTiming();
}

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void keystroke(benchmark::State& state, bool names, bool spelling) {
    auto edit = shownEditor(bookText(5'000));
    editor::MarkRules rules;
    rules.setNames(bibleNames());
    rules.setColours(names, Qt::red, Qt::darkGreen, Qt::blue);
    if (spelling && !rules.speller().load(english())) {
        state.SkipWithError("en_US dictionary not installed");
        return;
    }
    editor::TextMarks* marks = editor::TextMarks::attach(edit->document(), &rules);
    marks->finish();
    int i = 0;
    for (auto _ : state) typeOne(state, edit.get(), QChar(u'a' + (i++ % 26)));
}

void BM_KeystrokeNoMarks(benchmark::State& state) {
    keystroke(state, false, false);
}
void BM_KeystrokeNames300(benchmark::State& state) {
    keystroke(state, true, false);
}
void BM_KeystrokeSpelling(benchmark::State& state) {
    keystroke(state, false, true);
}

// Colours turned on (and off) for 150,000 words: every slice the event loop
// runs until the whole text is marked, each with the drawing after it. The
// longest is max_step_ms (wall) and max_step_cpu_ms (this thread's time,
// which other programs on the machine do not inflate).
void BM_ColoursOnNovel(benchmark::State& state) {
    auto edit = shownEditor(bookText(150'000));
    editor::MarkRules rules;
    rules.setNames(bibleNames());
    editor::TextMarks* marks = editor::TextMarks::attach(edit->document(), &rules);
    marks->finish();
    double longest = 0, longestCpu = 0;
    int steps = 0;
    bool on = false;
    for (auto _ : state) {
        on = !on;
        QElapsedTimer clock;
        clock.start();
        double cpu = threadMs();
        rules.setColours(on, Qt::red, Qt::darkGreen, Qt::blue);
        longest = std::max(longest, clock.nsecsElapsed() / 1e6);
        longestCpu = std::max(longestCpu, threadMs() - cpu);
        bool more = true;
        while (more) {
            clock.restart();
            cpu = threadMs();
            more = marks->step();
            QApplication::processEvents();
            longest = std::max(longest, clock.nsecsElapsed() / 1e6);
            longestCpu = std::max(longestCpu, threadMs() - cpu);
            ++steps;
        }
    }
    state.counters["max_step_ms"] = longest;
    state.counters["max_step_cpu_ms"] = longestCpu;
    state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
}

// Finding the names in one paragraph: the index by first word against one
// regular expression of all names, longest first.
void BM_FindNamesIndex(benchmark::State& state) {
    editor::NameIndex index;
    index.build(bibleNames());
    const QStringList paragraphs = bookText(5'000).split(u'\n');
    std::size_t found = 0;
    for (auto _ : state)
        for (const QString& p : paragraphs) found += index.find(p).size();
    benchmark::DoNotOptimize(found);
}

void BM_FindNamesRegex(benchmark::State& state) {
    std::vector<editor::NameSource> names = bibleNames();
    std::sort(names.begin(), names.end(),
              [](const auto& a, const auto& b) { return a.text.size() > b.text.size(); });
    QStringList alternatives;
    for (const editor::NameSource& n : names) alternatives << QRegularExpression::escape(n.text);
    const QRegularExpression re(
        QStringLiteral("\\b(?:") + alternatives.join(u'|') + QStringLiteral(")\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    re.optimize();
    const QStringList paragraphs = bookText(5'000).split(u'\n');
    std::size_t found = 0;
    for (auto _ : state)
        for (const QString& p : paragraphs)
            for (auto it = re.globalMatch(p); it.hasNext(); it.next()) ++found;
    benchmark::DoNotOptimize(found);
}

}  // namespace

BENCHMARK(BM_KeystrokeNoMarks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeNames300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeSpelling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColoursOnNovel)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FindNamesIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNamesRegex)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
