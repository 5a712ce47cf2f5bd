// Bringing a novel in: a 150,000-word DOCX (30 chapters of 5 scenes, each
// under its heading, every run with its font and size as word processors
// write them) read, split and written as a ready project. Timed as a
// whole, then the reading alone.
//
// The import library alone: no window; QtGui for the scene documents.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "formats/zip.h"
#include "import/importer.h"

namespace {

// Also the expected outcome of the import: 30 * 5 = 150 scenes, which the benchmark checks after
// each run.
constexpr int Chapters = 30, ScenesPerChapter = 5, WordsPerScene = 1000;

// `runs` goes in as markup, so it must already be complete `w:r` elements; `style` has to be a
// style id, not a style's display name.
QByteArray paragraphXml(const QByteArray& style, const QByteArray& runs) {
    return "<w:p><w:pPr><w:pStyle w:val=\"" + style +
           "\"/><w:spacing w:after=\"0\"/><w:ind w:firstLine=\"360\"/></w:pPr>" + runs + "</w:p>";
}

// The text is not escaped, so callers must pass none of XML's special characters.
// `xml:space="preserve"` matters because body runs end in a space: without it the last word of one
// run could join the first of the next and lower the word count. `w:sz` counts half-points, so 24
// is 12 pt.
QByteArray runXml(const QByteArray& text, bool italic) {
    return QByteArray(
               "<w:r w:rsidR=\"00A1B2C3\"><w:rPr><w:rFonts w:ascii=\"Times New Roman\" "
               "w:hAnsi=\"Times New Roman\"/>") +
           (italic ? "<w:i/>" : "") + "<w:sz w:val=\"24\"/></w:rPr><w:t xml:space=\"preserve\">" +
           text + "</w:t></w:r>";
}

// The book, made once: words drawn from a vocabulary, so that the archive
// packs as a real one does.
const QString& book() {
    // Static and declared before `path`, so the folder exists when the file is written and stays
    // until the process ends.
    static QTemporaryDir dir;
    static const QString path = [] {
        static const char* vocabulary[] = {
            "the",   "lamp", "keeper", "walked", "along", "harbour", "rain",   "night",
            "she",   "said", "water",  "stone",  "glass", "tower",   "slowly", "against",
            "light", "over", "quiet",  "boat",   "never", "morning", "under",  "wind"};
        // The fixed seed gives the same text in every run, which keeps timings comparable.
        QRandomGenerator random(7);
        QByteArray body;
        for (int c = 0; c < Chapters; ++c) {
            body += paragraphXml("Heading1", runXml("Chapter " + QByteArray::number(c + 1), false));
            for (int s = 0; s < ScenesPerChapter; ++s) {
                body +=
                    paragraphXml("Heading2", runXml("Scene " + QByteArray::number(s + 1), false));
                // Headings are words too: the scene's text makes up the rest.
                for (int words = 2 + (s == 0 ? 2 : 0); words < WordsPerScene;) {
                    QByteArray runs;
                    for (int r = 0; r < 4; ++r) {
                        QByteArray text;
                        // The bound must equal the number of vocabulary entries.
                        for (int w = 0; w < 10; ++w)
                            text += QByteArray(vocabulary[random.bounded(24)]) + ' ';
                        // The third of every four runs is italic, so formatting changes inside
                        // each paragraph.
                        runs += runXml(text, r == 2);
                    }
                    body += paragraphXml("Normal", runs);
                    words += 40;
                }
            }
        }
        formats::ZipWriter zip;
        zip.add(
            QStringLiteral("word/document.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
            "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
                body + "</w:body></w:document>");
        // Ties the ids used in `w:pStyle` to the built-in heading names; the ids must match those
        // passed to paragraphXml.
        zip.add(QStringLiteral("word/styles.xml"),
                "<?xml version=\"1.0\"?><w:styles "
                "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading "
                "1\"/></w:style><w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:name "
                "w:val=\"heading 2\"/></w:style></w:styles>");
        const QString file = dir.filePath(QStringLiteral("novel.docx"));
        QFile f(file);
        const auto bytes = zip.finish();
        // Without the book there is nothing to measure, so any failure ends the process.
        if (!bytes || !f.open(QIODevice::WriteOnly) || f.write(*bytes) != bytes->size())
            std::abort();
        return file;
    }();
    return path;
}

void BM_ImportDocxToProject(benchmark::State& state) {
    int words = 0;
    for (auto _ : state) {
        // A new folder for each pass, created off the clock, so no import meets the project of the
        // one before.
        state.PauseTiming();
        QTemporaryDir dir;
        state.ResumeTiming();
        const importer::Plan plan = importer::plan({book()}, importer::SplitRule::Auto);
        const importer::Made made =
            importer::make(plan, dir.filePath(QStringLiteral("novel")), {}, {});
        words = made.textWords + made.nameWords;
        if (made.scenes != Chapters * ScenesPerChapter) state.SkipWithError("wrong split");
    }
    state.counters["words"] = words;
}

void BM_ReadDocx(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(importer::readSource(book()));
}

}  // namespace

BENCHMARK(BM_ImportDocxToProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDocx)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Must precede the application object, which picks its platform plugin when constructed;
    // "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
