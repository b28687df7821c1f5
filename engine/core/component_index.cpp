/*
 * Keeps each per-type list sorted while components come and go. Additions are offered to every
 * existing list, and the list's own as_type decides whether the component belongs.
 */
#include "engine/core/component_index.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"

namespace engine {

// Scene order decides first; attach order only separates components of the same object.
bool ComponentIndex::before(const Component* a, const Component* b) {
    const auto oa = a->object().scene_order(), ob = b->object().scene_order();
    return oa != ob ? oa < ob : a->attach_order() < b->attach_order();
}

void ComponentIndex::insert(List& list, Component* c) {
    void* as_type = list.as_type(c);
    if (!as_type) return;
    // Nearly always the newest: an append.
    if (list.items.empty() || before(list.items.back().component, c)) {
        list.items.push_back({c, as_type});
        return;
    }
    // Adding to an object that is not last in scene order lands mid-list, so the place is found by
    // binary search, which relies on the list being sorted already.
    auto at = std::upper_bound(list.items.begin(), list.items.end(), c,
                               [](const Component* a, const Entry& b) { return before(a, b.component); });
    list.items.insert(at, {c, as_type});
}

void ComponentIndex::add(Component& component) {
    for (auto& list : lists_) insert(list, &component);
}

void ComponentIndex::remove_if(const std::function<bool(Component*)>& dead) {
    for (auto& list : lists_) std::erase_if(list.items, [&](const Entry& e) { return dead(e.component); });
}

}  // namespace engine
