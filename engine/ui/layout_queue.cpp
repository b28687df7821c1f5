/*
 * Collects elements due for layout without duplicates, by stamping each with the queue's id so
 * that add needs one comparison instead of a search.
 */
#include "engine/ui/layout_queue.hpp"

#include <atomic>
#include <utility>

#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {
// Ids start at 1 because 0 on an element means it waits in no queue.
std::uint64_t next_queue_id() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

LayoutQueue::LayoutQueue(Scene&) : id_(next_queue_id()) {}

void LayoutQueue::add(RectTransform& rect) {
    if (rect.waiting_in_ == id_) return;
    rect.waiting_in_ = id_;
    waiting_.emplace_back(&rect);
}

std::vector<Ref<RectTransform>> LayoutQueue::take() {
    std::vector<Ref<RectTransform>> out = std::exchange(waiting_, {});
    // With the mark reset, an element can be queued again while the caller works through the list.
    for (const auto& rect : out)
        if (rect) rect->waiting_in_ = 0;
    return out;
}

}  // namespace engine
