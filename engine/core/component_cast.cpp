/*
 * Hands out one cast table per dynamic class and one number per queried type. Tables are never
 * erased and sit behind unique_ptr, so the pointers components keep survive rehashing of the map.
 */
#include "engine/core/component_cast.hpp"

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/component.hpp"

namespace engine {

CastTable::CastTable() {
    // Zero would be a valid offset, so unasked entries need their own marker.
    for (auto& offset : offsets_) offset.store(kUnknown, std::memory_order_relaxed);
}

const CastTable& CastTable::of(const Component& component) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::unique_ptr<CastTable>> tables;
    const std::lock_guard lock(mutex);
    auto& table = tables[std::type_index(typeid(component))];
    if (!table) table.reset(new CastTable);
    return *table;
}

int next_cast_query() {
    static std::atomic<int> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
