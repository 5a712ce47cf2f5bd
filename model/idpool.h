#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "model/records.h"

namespace model {

// The identifiers of the story's live records: one pool of 0 .. IdMax - 1
// for all five kinds. A fresh identifier is drawn uniformly at random and
// drawn again while it is taken, so identifiers differ from story to story.
//
// An identifier can also be held: a step of the outline history that may
// bring its record back keeps it from being drawn for anything else, so an
// undo always finds its identifiers free.
class IdPool {
public:
    explicit IdPool(std::uint32_t seed) : generator_(seed) {}

    int freeCount() const { return IdMax - liveCount_; }
    bool isLive(int id) const { return id >= 0 && id < IdMax && live_[size_t(id)]; }

    // Whether n identifiers that are neither live nor held remain.
    bool canDraw(int n) const;
    // n different fresh identifiers, none live or held; canDraw(n) must be
    // true. They are not made live: take() does that.
    std::vector<int> draw(int n);

    void take(int id);
    void release(int id);
    void hold(int id);
    void unhold(int id);
    // Nothing live, nothing held; the generator runs on.
    void clear();

private:
    std::vector<bool> live_ = std::vector<bool>(IdMax, false);
    std::vector<int> holds_ = std::vector<int>(IdMax, 0);
    int liveCount_ = 0;
    int heldCount_ = 0;  // identifiers with at least one hold, live or not
    std::mt19937 generator_;
};

// Holds a set of identifiers for as long as it lives.
class IdHolds {
public:
    IdHolds(IdPool& pool, std::vector<int> ids);
    ~IdHolds();
    IdHolds(const IdHolds&) = delete;
    IdHolds& operator=(const IdHolds&) = delete;

private:
    IdPool& pool_;
    std::vector<int> ids_;
};

}  // namespace model
