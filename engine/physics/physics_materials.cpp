/*
 * Keeps one process-wide table of named materials, filled from JSON. find() loads the data file if
 * nothing is loaded yet, and the other lookups by name go through it. One mutex guards the table
 * and the loaded flag; entries are shared pointers, so a material already handed out outlives a
 * reload or reset.
 */
#include "engine/physics/physics_materials.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/field_codec.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene_loader.hpp"

namespace engine {

// Made on first call, so it does not depend on the order of static initialisation. Callers hold
// mutex() while they use the reference.
std::map<std::string, std::shared_ptr<const PhysicsMaterial>>& PhysicsMaterials::table() {
    static std::map<std::string, std::shared_ptr<const PhysicsMaterial>> materials;
    return materials;
}

std::mutex& PhysicsMaterials::mutex() {
    static std::mutex m;
    return m;
}

bool& PhysicsMaterials::loaded() {
    static bool flag = false;
    return flag;
}

// A missing key gives the fallback; a value of another type is an error that names file and
// material.
static float read_material_number(const nlohmann::json& entry, const char* key, float fallback,
                                  const std::string& where) {
    if (!entry.contains(key)) return fallback;
    if (!entry[key].is_number()) throw LoadError(where + ": \"" + key + "\": expected a number");
    return entry[key].get<float>();
}

void PhysicsMaterials::load(const std::string& file) {
    nlohmann::json doc = read_json_file(file);
    if (!doc.is_object() || !doc.contains("materials") || !doc["materials"].is_object())
        throw LoadError(file + ": expected an object with a \"materials\" object");
    // Built aside and swapped in at the end, so a bad entry throws with the old table still whole.
    std::map<std::string, std::shared_ptr<const PhysicsMaterial>> materials;
    for (const auto& [name, entry] : doc["materials"].items()) {
        std::string where = file + ": materials: " + name;
        if (!entry.is_object()) throw LoadError(where + ": expected an object");
        // Starts from the struct's defaults: an entry with only a bounciness of 1 keeps friction
        // 0.4.
        PhysicsMaterial m;
        m.name = name;
        m.friction = read_material_number(entry, "friction", m.friction, where);
        m.bounciness = read_material_number(entry, "bounciness", m.bounciness, where);
        materials[name] = std::make_shared<const PhysicsMaterial>(m);
    }
    std::lock_guard lock(mutex());
    table() = std::move(materials);
    loaded() = true;
}

void PhysicsMaterials::reset() {
    std::lock_guard lock(mutex());
    table().clear();
    loaded() = false;
}

std::shared_ptr<const PhysicsMaterial> PhysicsMaterials::find(const std::string& name) {
    bool needs_file = false;
    {
        // The lock ends with this block because load() takes the same mutex, which is not
        // recursive; holding it across the call would deadlock.
        std::lock_guard lock(mutex());
        needs_file = !loaded();
    }
    if (needs_file) load(paths::data("physics/materials.json"));
    std::lock_guard lock(mutex());
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second;
}

std::shared_ptr<const PhysicsMaterial> PhysicsMaterials::find_named_in_data(const std::string& name) {
    if (name.empty()) return nullptr;
    auto found = find(name);
    if (!found) throw FieldError("no physics material named \"" + name + "\"");
    return found;
}

std::shared_ptr<PhysicsMaterial> PhysicsMaterials::copy(const std::string& name) {
    auto found = find(name);
    return found ? std::make_shared<PhysicsMaterial>(*found) : nullptr;
}

std::shared_ptr<const PhysicsMaterial> PhysicsMaterials::default_material() {
    // One shared instance outside the table, so reset() and load() leave it alone.
    static const auto fallback = std::make_shared<const PhysicsMaterial>(PhysicsMaterial{"default"});
    return fallback;
}

}  // namespace engine
