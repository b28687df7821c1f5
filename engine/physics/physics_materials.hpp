#pragma once
// The table of named physics materials, read from data/physics/materials.json on first use:
//   { "materials": { "lad_mat": { "friction": 0.02, "bounciness": 0 }, ... } }
// Shared by every scene; materials handed out are immutable, copy one to make a private variant.
// Safe to use from a scene-loading thread (data fields name materials).
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/physics/physics_material.hpp"

namespace engine {

class PhysicsMaterials {
  public:
    // nullptr when no material has that name.
    static std::shared_ptr<const PhysicsMaterial> find(const std::string& name);
    // For data fields: "" is no material (nullptr); an unknown name throws FieldError.
    static std::shared_ptr<const PhysicsMaterial> find_named_in_data(const std::string& name);
    // A private copy of a named material, free to change (nullptr when missing).
    static std::shared_ptr<PhysicsMaterial> copy(const std::string& name);
    // Replaces the table with a file's contents. Throws LoadError naming the file.
    static void load(const std::string& file);
    // Forgets the table; the next find reads the data file again (tests).
    static void reset();
    // What colliders use when they name no material.
    static std::shared_ptr<const PhysicsMaterial> default_material();

  private:
    static std::map<std::string, std::shared_ptr<const PhysicsMaterial>>& table();
    static bool& loaded();
    static std::mutex& mutex();
};

}  // namespace engine
