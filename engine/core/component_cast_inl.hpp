/*
 * Answers a cast from the class's table, falling back to dynamic_cast when there is no table yet
 * or the query number is past its capacity.
 */
#pragma once
// component_cast, which needs Component complete.
#include "engine/core/component.hpp"
#include "engine/core/component_cast.hpp"

namespace engine {

template <class T>
T* component_cast(Component* component) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return component;
    } else {
        if (!component) return nullptr;
        const CastTable* table = component->cast_table();
        const int query = cast_query<std::remove_cv_t<T>>();
        if (!table || query >= CastTable::kCapacity) return dynamic_cast<T*>(component);
        const auto base = reinterpret_cast<std::uintptr_t>(component);
        std::int32_t offset = table->offset(query);
        if (offset == CastTable::kUnknown) {
            T* found = dynamic_cast<T*>(component);
            // The distance may be negative: a T lying 16 bytes before the Component base is stored
            // as -16. An offset of 0 means both share an address.
            offset = found ? std::int32_t(reinterpret_cast<std::uintptr_t>(found) - base) : CastTable::kNotA;
            table->remember(query, offset);
            return found;
        }
        if (offset == CastTable::kNotA) return nullptr;
        // The signed offset is widened before the unsigned addition, so a negative one wraps round
        // to the lower address.
        return reinterpret_cast<T*>(base + std::uintptr_t(std::intptr_t(offset)));
    }
}

}  // namespace engine
