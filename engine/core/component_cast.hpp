#pragma once
// Component lookup by type without a dynamic_cast per question. Every component class (the dynamic
// type of a component) has a cast table: for each type T that lookups ask about, where T sits inside
// the class (the offset from its Component base), or that the class is no T. The first question for a
// class and a T answers it with dynamic_cast; later ones read the table. A class's layout is fixed, so
// one answer holds for every component of it. Tables are filled from any thread (scenes are built on
// a loader thread), each entry written whole; two threads asking at once store the same answer.
#include <atomic>
#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

class CastTable {
  public:
    // Types asked about beyond this many are answered by dynamic_cast each time.
    static constexpr int kCapacity = 512;
    static constexpr std::int32_t kUnknown = INT32_MIN;
    static constexpr std::int32_t kNotA = INT32_MIN + 1;

    // The table of this component's class.
    static const CastTable& of(const Component& component);

    std::int32_t offset(int query) const { return offsets_[query].load(std::memory_order_relaxed); }
    void remember(int query, std::int32_t offset) const {
        offsets_[query].store(offset, std::memory_order_relaxed);
    }

  private:
    CastTable();
    mutable std::atomic<std::int32_t> offsets_[kCapacity];
};

// A small number of its own for every type that lookups ask about.
int next_cast_query();
template <class T>
int cast_query() {
    static const int query = next_cast_query();
    return query;
}

template <class T>
T* component_cast(Component* component);

}  // namespace engine
