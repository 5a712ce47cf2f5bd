// The Outline window on a novel: 100 chapters of 10 scenes (1,000 scenes),
// 300 bible records, every scene's cast found from its file beforehand.
// Timed from creating the window to its table filled and drawn once; and a
// rebuild after a change in the story, as each edit makes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTreeView>

#include "bench/benchmain.h"
#include "bench/novel.h"
#include "editor/appearances.h"
#include "model/story.h"
#include "project/files.h"
#include "story/outlineform.h"

namespace {

struct Fixture {
    benchnovel::Novel novel{{100, 0, 0}};
    model::Story story{1u};
    editor::AppearanceFinder finder;

    Fixture() {
        model::StoryData data = novel.story;
        data.characters.front().Aliases = QStringLiteral("Anna");  // a name the text holds
        // Some scenes with a viewpoint and a date, as a planned book has.
        int n = 0;
        for (model::ChapterEntry& chapter : data.chapters)
            for (TScene& scene : chapter.scenes) {
                scene.Details.Viewpoint = data.characters[size_t(n % 100)].Id;
                scene.Details.Date = QDate(1889, 1, 1).addDays(n++);
            }
        story.load(data);
        finder.setNames(editor::bibleNames(story.data()));
        const auto files = project::ProjectFiles::read(novel.folder);
        std::vector<editor::CastSource> sources;
        for (const model::ChapterEntry& chapter : story.chapters())
            for (const TScene& scene : chapter.scenes)
                if (const auto text = files->text(scene.Id))
                    sources.push_back({scene.Id, {}, text->bytes, true, {}});
        QEventLoop loop;
        QObject::connect(&finder, &editor::AppearanceFinder::castsChanged, &loop,
                         &QEventLoop::quit);
        finder.findAll(std::move(sources));
        loop.exec();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_OpenOutline(benchmark::State& state) {
    Fixture& f = fixture();
    int rows = 0;
    for (auto _ : state) {
        OutlineForm form(f.story, f.finder, {}, {});
        form.show();
        QApplication::processEvents();  // laid out and drawn
        rows = form.OutlineView->model()->rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["chapters"] = rows;
    state.counters["casts"] = int(f.finder.casts().size());
}
BENCHMARK(BM_OpenOutline)->Unit(benchmark::kMillisecond);

void BM_OutlineAfterEdit(benchmark::State& state) {
    Fixture& f = fixture();
    OutlineForm form(f.story, f.finder, {}, {});
    form.show();
    QApplication::processEvents();
    const int scene = f.story.chapters()[50].scenes[5].Id;
    int n = 0;
    for (auto _ : state) {
        f.story.setShortDesc(scene, QStringLiteral("Edit %1").arg(++n));
        form.Refresh();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OutlineAfterEdit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
