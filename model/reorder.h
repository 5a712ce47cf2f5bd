#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace model {

// A new order of a list: order[i] is the position, before the change, of the
// row that ends at position i.
using Order = std::vector<int>;

// The order after the selected rows (ascending positions) are dropped on
// dropRow: they keep their relative order and stand together directly before
// the drop row, or at the end of the list when dropRow is -1 or past the end.
// When the drop row is itself selected they stand where it stood: before the
// first unselected row that followed it, or at the end when none follows.
Order dropOrder(int count, const std::vector<int>& selected, int dropRow);

Order inverseOrder(const Order& order);
bool isIdentity(const Order& order);

template <class T>
void applyOrder(std::vector<T>& items, const Order& order) {
    std::vector<T> reordered;
    reordered.reserve(items.size());
    for (int from : order) reordered.push_back(std::move(items[std::size_t(from)]));
    items = std::move(reordered);
}

}  // namespace model
