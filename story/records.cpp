#include "story/records.h"

#include <chrono>

#include "platform/errors.h"

namespace {

StoryState& state() {
    static StoryState s;
    return s;
}

}  // namespace

StoryState& story() { return state(); }

void seedStory() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    state().generator.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

void resetStory(std::uint32_t seed) {
    state() = StoryState{};
    state().generator.seed(seed);
}

void requireFreeId() {
    if (state().IdCount >= IdMax)
        throw platform::Error(QStringLiteral(
            "All %1 story identifiers of this run are in use; nothing more can be added.")
                                  .arg(IdMax));
}

int issueId() {
    StoryState& s = state();
    requireFreeId();
    std::uniform_int_distribution<int> draw(0, IdMax - 1);
    int candidate = draw(s.generator);
    while (s.issued[size_t(candidate)]) candidate = draw(s.generator);
    s.issued[size_t(candidate)] = true;
    ++s.IdCount;
    s.Ids.push_back(candidate);
    return candidate;
}

#include "main/mainform.h"

int TMainForm::NewId() { return issueId(); }
