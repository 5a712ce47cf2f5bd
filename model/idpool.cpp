/*
 * Tracks a live flag and a hold count for each identifier and draws random ones that have neither.
 * Running counts change along with these marks, so canDraw() can usually answer without a scan.
 * Drawing marks nothing; the caller takes what it drew. IdHolds pairs each hold with its release.
 */
#include "model/idpool.h"

#include <QtGlobal>

namespace model {

bool IdPool::canDraw(int n) const {
    // Cheap bound first; the exact count only near the ceiling.
    if (IdMax - liveCount_ - heldCount_ >= n) return true;
    // An identifier both live and held was subtracted twice above, so the bound may fall short
    // although enough remain.
    int drawable = 0;
    for (int id = 0; id < IdMax; ++id)
        if (!live_[size_t(id)] && holds_[size_t(id)] == 0) ++drawable;
    return drawable >= n;
}

std::vector<int> IdPool::draw(int n) {
    std::uniform_int_distribution<int> uniform(0, IdMax - 1);
    std::vector<bool> drawn(IdMax, false);
    std::vector<int> ids;
    ids.reserve(size_t(n));
    // Ends only when n identifiers are free, hence the canDraw(n) precondition.
    while (int(ids.size()) < n) {
        const int candidate = uniform(generator_);
        if (live_[size_t(candidate)] || holds_[size_t(candidate)] > 0 || drawn[size_t(candidate)])
            continue;
        drawn[size_t(candidate)] = true;
        ids.push_back(candidate);
    }
    return ids;
}

void IdPool::take(int id) {
    Q_ASSERT(!live_[size_t(id)]);
    live_[size_t(id)] = true;
    ++liveCount_;
}

void IdPool::release(int id) {
    Q_ASSERT(live_[size_t(id)]);
    live_[size_t(id)] = false;
    --liveCount_;
}

void IdPool::hold(int id) {
    if (holds_[size_t(id)]++ == 0) ++heldCount_;
}

void IdPool::unhold(int id) {
    Q_ASSERT(holds_[size_t(id)] > 0);
    if (--holds_[size_t(id)] == 0) --heldCount_;
}

void IdPool::clear() {
    live_.assign(IdMax, false);
    holds_.assign(IdMax, 0);
    liveCount_ = 0;
    heldCount_ = 0;
}

IdHolds::IdHolds(IdPool& pool, std::vector<int> ids) : pool_(pool), ids_(std::move(ids)) {
    for (int id : ids_) pool_.hold(id);
}

IdHolds::~IdHolds() {
    for (int id : ids_) pool_.unhold(id);
}

}  // namespace model
