#include "model/reorder.h"

namespace model {

Order dropOrder(int count, const std::vector<int>& selected, int dropRow) {
    std::vector<bool> isSelected(std::size_t(count), false);
    for (int pos : selected) isSelected[std::size_t(pos)] = true;

    // The unselected rows before the drop row stay before the moved ones.
    // A selected drop row needs no special case: the selected rows leave
    // wherever they stand, so they land before the first unselected row
    // after it, or at the end when none follows.
    const int anchor = dropRow >= 0 && dropRow < count ? dropRow : count;

    Order order;
    order.reserve(std::size_t(count));
    for (int pos = 0; pos < anchor; ++pos)
        if (!isSelected[std::size_t(pos)]) order.push_back(pos);
    order.insert(order.end(), selected.begin(), selected.end());
    for (int pos = anchor; pos < count; ++pos)
        if (!isSelected[std::size_t(pos)]) order.push_back(pos);
    return order;
}

Order inverseOrder(const Order& order) {
    Order inverse(order.size());
    for (std::size_t to = 0; to < order.size(); ++to) inverse[std::size_t(order[to])] = int(to);
    return inverse;
}

bool isIdentity(const Order& order) {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] != int(i)) return false;
    return true;
}

}  // namespace model
