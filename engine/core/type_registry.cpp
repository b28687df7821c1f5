/*
 * Keeps a table from type name to TypeInfo and answers lookups from it. The table holds addresses,
 * not copies, so a TypeInfo passed to add() must stay alive as long as the registry uses it. The
 * map is sorted by name, so types() and the component resets run in name order, whatever the order
 * of registration.
 */
#include "engine/core/type_registry.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/component.hpp"

namespace engine {

TypeRegistry& TypeRegistry::global() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::add(const TypeInfo& info) {
    // emplace leaves an existing entry as it is, so the first registration still stands after the
    // throw below.
    auto [it, added] = types_.emplace(info.name, &info);
    // Every test and every program start registers the same types again; a second class under a
    // taken name would silently change what the data means.
    if (!added && it->second != &info)
        throw std::logic_error("type name \"" + info.name + "\" is already taken by another class");
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> TypeRegistry::create(const TypeInfo& info) const {
    return info.create ? info.create() : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::types() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : types_) out.push_back(info);
    return out;
}

void TypeRegistry::add_class_state_reset(void (*reset)()) {
    if (std::find(extra_resets_.begin(), extra_resets_.end(), reset) == extra_resets_.end())
        extra_resets_.push_back(reset);
}

void TypeRegistry::reset_all_class_state() const {
    for (const auto& [name, info] : types_)
        if (info->reset_class_state) info->reset_class_state();
    // These run after the component classes, in the order they were added.
    for (auto reset : extra_resets_) reset();
}

}  // namespace engine
