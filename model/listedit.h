#pragma once

// Small edits of the story's vectors, shared by its operations and steps.

#include <QList>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace model::listedit {

inline QList<int> toList(const std::vector<int>& v) {
    return QList<int>(v.begin(), v.end());
}

inline void sortUnique(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

inline std::vector<int> range(int first, int count) {
    std::vector<int> v(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) v[std::size_t(i)] = first + i;
    return v;
}

// Puts items at the given positions of the merged list (ascending).
template <class T>
void insertAt(std::vector<T>& list, const std::vector<int>& positions, std::vector<T>&& items) {
    std::vector<T> merged;
    merged.reserve(list.size() + items.size());
    std::size_t next = 0;
    std::size_t old = 0;
    const int total = int(list.size() + items.size());
    for (int pos = 0; pos < total; ++pos) {
        if (next < positions.size() && positions[next] == pos)
            merged.push_back(std::move(items[next++]));
        else
            merged.push_back(std::move(list[old++]));
    }
    list = std::move(merged);
}

// Takes the items at the given positions (ascending) out of the list.
template <class T>
std::vector<T> takeAt(std::vector<T>& list, const std::vector<int>& positions) {
    std::vector<T> taken;
    taken.reserve(positions.size());
    std::vector<T> kept;
    kept.reserve(list.size() - positions.size());
    std::size_t next = 0;
    for (int pos = 0; pos < int(list.size()); ++pos) {
        if (next < positions.size() && positions[next] == pos) {
            taken.push_back(std::move(list[std::size_t(pos)]));
            ++next;
        } else {
            kept.push_back(std::move(list[std::size_t(pos)]));
        }
    }
    list = std::move(kept);
    return taken;
}

}  // namespace model::listedit
