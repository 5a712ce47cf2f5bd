// Typing in focus mode against typing in the normal window: one key from
// its press to the repainted page, in a 5,000-word scene with 300 names in
// colour and en_US spelling on. Focus mode draws the text in its own font
// at 14 points, in a 70-character column, with the caret's line kept at
// the middle and its paragraph highlighted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

#include "bench/benchmain.h"
#include "config/settingsstore.h"
#include "editor/textmarks.h"
#include "main/forms.h"
#include "main/mainform.h"
#include "platform/textedit.h"

namespace {

constexpr int Words = 5'000;

// Names built from syllables, some of two words, and a text that uses them
// every thirty words or so among plain English ones.
std::vector<editor::NameSource> names() {
    static const char* const head[] = {"Mar", "Tel", "Or",  "Bri", "Cas",
                                       "Du",  "Ev",  "Hol", "Ilm", "Jas"};
    static const char* const tail[] = {"ena", "ric", "wyn", "ost",  "ala", "emir", "ford", "ix",
                                       "una", "oth", "ard", "elle", "is",  "orn",  "ue"};
    std::vector<editor::NameSource> out;
    for (int i = 0; i < 300; ++i) {
        QString name = QString::fromLatin1(head[i % 10]) + QString::fromLatin1(tail[i / 20]);
        if (i % 3 == 0) name += QStringLiteral(" Hill");
        out.push_back({name, editor::NameKind(i % 3)});
    }
    return out;
}

QString sceneText(const std::vector<editor::NameSource>& people) {
    static const char* const words[] = {"a",     "cold",   "wind", "came",  "down", "over", "the",
                                        "roofs", "before", "dawn", "while", "we",   "slept"};
    QString text;
    for (int w = 0; w < Words; ++w) {
        if (w && w % 100 == 0) text += u'\n';
        text += w % 31 == 5 ? people[size_t(w) % people.size()].text
                            : QString::fromLatin1(words[w % 13]);
        text += u' ';
    }
    return text;
}

// The window's editor holding the scene, its marks complete and the
// dictionary read.
void prepare(benchmark::State& state) {
    MainForm->resize(1280, 800);
    MainForm->show();
    MainForm->configuration().update([](settings::Settings& s) {
        s.colorShow = true;
        s.focusHighlight = true;
        s.focusTypewriter = true;
    });
    const std::vector<editor::NameSource> people = names();
    MainForm->marks().setNames(people);
    MainForm->RichEdit1->setPlainText(sceneText(people));
    MainForm->RichEdit1->setFocus();
    MainForm->RichEdit1->moveCursor(QTextCursor::End);
    QElapsedTimer waited;
    waited.start();
    while ((MainForm->marks().isLoadingDictionary() || !MainForm->marks().speller().isLoaded()) &&
           waited.elapsed() < 10'000)
        QApplication::processEvents();
    if (!MainForm->marks().speller().isLoaded()) state.SkipWithError("no en_US dictionary");
    editor::TextMarks::of(MainForm->RichEdit1->document())->finish();
    QApplication::processEvents();
}

void typeKeys(benchmark::State& state) {
    platform::TextEdit* edit = MainForm->RichEdit1;
    int i = 0;
    for (auto _ : state) {
        const QString c(QChar(u'a' + (i++ % 26)));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, c);
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, c);
        QApplication::sendEvent(edit, &release);
        QApplication::processEvents();
        edit->viewport()->repaint();
    }
}

void BM_KeyToScreenNormal(benchmark::State& state) {
    prepare(state);
    typeKeys(state);
}

void BM_KeyToScreenFocus(benchmark::State& state) {
    prepare(state);
    MainForm->FocusMode1Click();
    // The offscreen screen is 800 x 600: the page gets the normal window's size.
    MainForm->setGeometry(0, 0, 1280, 800);
    QApplication::processEvents();
    editor::TextMarks::of(MainForm->RichEdit1->document())->finish();
    QApplication::processEvents();
    typeKeys(state);
    MainForm->FocusMode1Click();
}

}  // namespace

BENCHMARK(BM_KeyToScreenNormal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyToScreenFocus)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, true);
}
