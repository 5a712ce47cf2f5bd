/*
 * Holds the single StoryState, built on first use, and seeds its generator.
 */
#include "story/records.h"

#include <chrono>

namespace {

StoryState& state() {
    static StoryState s;
    return s;
}

}  // namespace

StoryState& story() {
    return state();
}

void seedStory() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The XOR lets the high clock bits affect the 32-bit seed.
    state().generator.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

void resetStory(std::uint32_t seed) {
    state() = StoryState{};
    state().generator.seed(seed);
}
