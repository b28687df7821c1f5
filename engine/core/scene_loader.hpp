#pragma once
// Reads scene and template files (JSON, see docs/architecture.md) into scene objects. Loading is
// all or nothing: any error throws LoadError naming the file, the object path, the component, the
// field and what was expected, and leaves no object behind in the target scene.
// Reference strings "@path" / "@path#Type" resolve after the whole file is built, relative to the root
// of what is being loaded (the scene, or the template instance's root: "@." is that root itself).
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/bounded_file.hpp"

namespace engine {

class Scene;
class SceneObject;
class TypeRegistry;

class LoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SceneLoader {
  public:
    explicit SceneLoader(const TypeRegistry& registry);

    // Reads the scene file into a new scene. With live = false the scene is built without running
    // on_create (a held background load; Scene::release_creation does it on the main thread).
    std::unique_ptr<Scene> load_file(const std::string& file, bool live = true);
    // Builds a scene from already parsed JSON (file names the source in errors).
    std::unique_ptr<Scene> load_json(const nlohmann::json& doc, const std::string& file, bool live = true);

    // Instantiates data/templates/<name>.json into a live scene; overrides uses the object schema
    // (name, position, rotation, scale, components, ...).
    SceneObject& instantiate_template(Scene& scene, const std::string& name, const nlohmann::json& overrides,
                                      SceneObject* parent = nullptr);
    SceneObject& instantiate_template(Scene& scene, const std::string& name);

    // A scene name ("level001") or a path to a .json file, resolved to a file path.
    static std::string resolve_scene_file(const std::string& name_or_file);
    static std::string template_file(const std::string& name);
    // Parsed template files, shared by every loader; safe to call from a loading thread.
    static std::shared_ptr<const nlohmann::json> read_template(const std::string& name);
    static void clear_template_cache();

    // Bounds of one load: objects nested deeper or more objects in all fail with a LoadError, as do
    // files whose JSON nests deeper.
    static constexpr int kMaxDepth = 256;
    static constexpr std::size_t kMaxObjects = 100000;
    static constexpr int kMaxJsonNesting = 1024;

  private:
    const TypeRegistry& registry_;
};

// Parses a JSON file, a regular file of at most max_bytes; errors name the file and the byte position.
nlohmann::json read_json_file(const std::string& file, std::size_t max_bytes = kSceneFileLimit);

}  // namespace engine
