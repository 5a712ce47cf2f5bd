// Fuzzes the project index reader: any bytes read without a crash into
// either an error or a story the model accepts, and what the reader gives
// writes and reads back unchanged, with nothing left to repair.
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "model/story.h"
#include "project/index.h"

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_index: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Scene files "on disk" whose numbers repaired records keep clear of.
    std::set<int> avoid;
    for (size_t i = 0; i < size && i < 4; ++i) avoid.insert(data[i]);

    const project::IndexRead read = project::readIndex(bytes, avoid);
    if (!read.content) {
        check(!read.error.isEmpty(), "no content and no error");
        return 0;
    }
    check(read.error.isEmpty(), "content and an error");
    for (const auto& [id, former] : read.formerSceneIds)
        check(id >= 0 && id < IdMax && former >= IdMax, "former identifier of a scene");

    model::Story story(1);
    try {
        story.load(read.content->story);
    } catch (const model::StoryError&) {
        check(false, "the model refuses the story the reader gives");
    }
    // The totals the index no longer stores are derived by the reader as the story does.
    check(story.data() == read.content->story, "the story derives other numbers than the reader");

    const QByteArray written = project::writeIndex(*read.content);
    const project::IndexRead again = project::readIndex(written);
    check(again.content.has_value(), "a written index does not read");
    check(again.notes.isEmpty(), "a written index needs repairs");
    check(*again.content == *read.content, "written and read back, the content changed");
    check(project::writeIndex(*again.content) == written, "a second write differs");
    return 0;
}
