// Writing and reading a novel-sized scene as RTF: 150,000 words in
// paragraphs of 120 words (as the editor benchmarks use) or of 15 (dialogue,
// 10,000 paragraphs), with italic and bold runs, headings, centred and
// bulleted paragraphs, made by the editor's own commands.

#include <benchmark/benchmark.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

#include "bench/benchmain.h"
#include "editor/commands.h"
#include "formats/rtfreader.h"
#include "formats/rtfwriter.h"

namespace {

constexpr int Words = 150'000;

// Makes the text in two passes: words with character formats through a cursor in one edit block,
// then paragraph formats through the editor's commands. The plain format is read only after both
// setup calls, so it reflects what they left as the current format.
std::unique_ptr<QTextEdit> novel(int wordsPerParagraph) {
    auto edit = std::make_unique<QTextEdit>();
    editor::setupSceneEditor(edit.get());
    editor::applyStartParagraph(edit.get());
    QTextCursor cursor(edit->document());
    cursor.beginEditBlock();
    QTextCharFormat plain = edit->currentCharFormat();
    QTextCharFormat italic = plain;
    italic.setFontItalic(true);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    static const char* const vocabulary[] = {"the",        "quiet",   "harbour", "lantern", "she",
                                             "remembered", "nothing", "of",      "winter",  "and"};
    for (int w = 0; w < Words; ++w) {
        // With 15 words per paragraph this gives 10,000 blocks, with 120 it gives 1,250.
        if (w && w % wordsPerParagraph == 0) cursor.insertBlock();
        // Italic is tested first, so word 0 and word 1,961 (37 times 53) are italic, not bold;
        // word 53 is the first bold one.
        const QTextCharFormat& format = w % 37 == 0 ? italic : w % 53 == 0 ? bold : plain;
        cursor.insertText(QString::fromLatin1(vocabulary[w % 10]), format);
        cursor.insertText(QStringLiteral(" "), plain);
    }
    cursor.endEditBlock();
    // Every 10th paragraph a heading, every 7th centred, every 5th a bullet.
    QTextDocument* document = edit->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int n = block.blockNumber();
        // Blocks matching none of the three steps stay as they are. For the others the order of
        // the tests below decides: block 5 becomes a bullet, 7 and 35 are centred, and 0, 10 and
        // 70 are headings.
        if (n % 5 && n % 7 && n % 10) continue;
        QTextCursor select(block);
        select.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        // The commands take the editor, not a cursor, so each block has to be made the editor's
        // selection first.
        edit->setTextCursor(select);
        if (n % 10 == 0)
            editor::header(edit.get(), editor::Header2Points);
        else if (n % 7 == 0)
            editor::align(edit.get(), Qt::AlignHCenter);
        else
            editor::bullets(edit.get());
    }
    document->clearUndoRedoStacks();
    return edit;
}

void BM_WriteRtf(benchmark::State& state) {
    // Built once, outside the loop, so only the writing is timed.
    const auto edit = novel(int(state.range(0)));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = formats::writeRtf(*edit->document());
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.counters["rtf_bytes"] = double(bytes);
}

void BM_ReadRtf(benchmark::State& state) {
    const auto edit = novel(int(state.range(0)));
    // The input is the writer's own output, made before timing starts, so the reader is measured
    // on the same document that BM_WriteRtf writes.
    const QByteArray rtf = formats::writeRtf(*edit->document());
    for (auto _ : state) {
        auto document = std::make_unique<QTextDocument>();
        // Text that names no font of its own then falls back to the same font as in the source
        // document.
        document->setDefaultFont(edit->document()->defaultFont());
        formats::readRtf(rtf, document.get());
        benchmark::DoNotOptimize(document->blockCount());
        // Freeing the document is not reading.
        state.PauseTiming();
        // Left to the end of the scope, the destructor would run after ResumeTiming() and be
        // counted.
        document.reset();
        state.ResumeTiming();
    }
    state.counters["rtf_bytes"] = double(rtf.size());
}

}  // namespace

// Argument: words per paragraph.
BENCHMARK(BM_WriteRtf)->Arg(120)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRtf)->Arg(120)->Arg(15)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
