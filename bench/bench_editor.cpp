// Formatting commands over a large selection of a novel-sized scene, and the
// cost of typing one character at its end.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

#include "bench/benchmain.h"
#include "editor/commands.h"
#include "editor/paragraphformat.h"

namespace {

constexpr int Words = 150'000;
constexpr int WordsPerParagraph = 120;

// A shown scene editor holding 150,000 words in paragraphs of 120, with some
// italic and bold runs so the text has many format fragments.
std::unique_ptr<QTextEdit> novel() {
    // Builds the text through one cursor inside a single edit block, so the document handles the
    // insertions as one change. The widget is shown and its events are processed before it is
    // returned, which keeps the first layout out of the timed loops.
    auto edit = std::make_unique<QTextEdit>();
    editor::setupSceneEditor(edit.get());
    edit->resize(640, 480);
    edit->show();
    QTextCursor cursor(edit->document());
    cursor.beginEditBlock();
    QTextCharFormat plain = edit->currentCharFormat();
    QTextCharFormat italic = plain;
    italic.setFontItalic(true);
    static const char* const vocabulary[] = {"the",        "quiet",   "harbour", "lantern", "she",
                                             "remembered", "nothing", "of",      "winter",  "and"};
    for (int w = 0; w < Words; ++w) {
        // Testing w first avoids an empty paragraph at the top; 150,000 words in groups of 120
        // give 1,250 paragraphs.
        if (w && w % WordsPerParagraph == 0) cursor.insertBlock();
        // Words 0, 37, 74 and so on are italic. The space after each is inserted plain, so every
        // italic run is one word long and splits the paragraph into separate fragments.
        cursor.insertText(QString::fromLatin1(vocabulary[w % 10]), w % 37 == 0 ? italic : plain);
        cursor.insertText(QStringLiteral(" "), plain);
    }
    cursor.endEditBlock();
    // Drops the building of the text from the history, so that the undo in runCommand() cannot
    // take the novel itself away.
    edit->document()->clearUndoRedoStacks();
    QApplication::processEvents();
    return edit;
}

// Selects the whole text but the first and last few characters.
void selectMost(QTextEdit* edit) {
    QTextCursor cursor(edit->document());
    // Position 3 lies just after the opening "the", and the other end stops inside the final "and
    // ". Both ends thus fall within a paragraph, so a command also meets partly selected blocks.
    cursor.setPosition(3);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 3);
    edit->setTextCursor(cursor);
}

template <class Command>
void runCommand(benchmark::State& state, Command command) {
    auto edit = novel();
    for (auto _ : state) {
        selectMost(edit.get());
        command(edit.get());
        QApplication::processEvents();  // layout and paint as the user would see it
        state.PauseTiming();
        // Puts the text back so that the next round does not format what is already formatted. The
        // events are processed while the clock is stopped, or the layout after the undo would be
        // charged to the next round.
        edit->undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_Bold(benchmark::State& state) {
    runCommand(state, [](QTextEdit* e) { editor::addStyle(e, editor::Bold); });
}
void BM_Header1(benchmark::State& state) {
    runCommand(state, [](QTextEdit* e) { editor::header(e, editor::Header1Points); });
}
void BM_NormalText(benchmark::State& state) {
    runCommand(state, [](QTextEdit* e) { editor::normalText(e); });
}
void BM_Bullets(benchmark::State& state) {
    runCommand(state, [](QTextEdit* e) { editor::bullets(e); });
}

// Nothing is undone here, so the last paragraph grows by one character each round. sendEvent()
// delivers the key before it returns, and repaint() paints at once instead of queuing an update,
// so both fall inside the measured round.
void BM_TypingAtEnd(benchmark::State& state) {
    auto edit = novel();
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(edit.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(edit.get(), &release);
        QApplication::processEvents();
        edit->viewport()->repaint();
    }
}

}  // namespace

// The fixed count replaces the library's own search for a long enough run, which would repeat the
// slow untimed undo many more times.
BENCHMARK(BM_Bold)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Header1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NormalText)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Bullets)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TypingAtEnd)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
