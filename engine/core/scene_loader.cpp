/*
 * Turns scene and template JSON into live objects, reporting bad input as a LoadError that says
 * where it is. Builder walks the descriptions recursively, creating objects, settings and
 * components, and sets references aside until the whole tree exists. Then references are resolved
 * and world placements checked, and after that the creation hold is released so components get
 * on_create. Template bodies come from a cache shared by all loaders and guarded by a mutex. A
 * failed load drops its objects while they are still held, so none of their callbacks run.
 */
#include "engine/core/scene_loader.hpp"

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/bounded_file.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

using Json = nlohmann::json;

// Failures to read, excess nesting and malformed JSON all leave as LoadError starting with the
// file name, so callers have one type to catch.
Json read_json_file(const std::string& file, std::size_t max_bytes) {
    FileText read = read_bounded_file(file, max_bytes);
    if (read.state != FileText::State::read) throw LoadError(file + ": " + read.reason);
    // Anything that walks a parsed document recurses; a bound on its depth keeps that off the stack's
    // edge whatever the file holds.
    auto bounded_depth = [&](int depth, Json::parse_event_t, Json&) {
        // The parser calls this as it goes, so the throw stops it at the first level too deep,
        // before the document is complete.
        if (depth > SceneLoader::kMaxJsonNesting)
            throw LoadError(file + ": nested deeper than " + std::to_string(SceneLoader::kMaxJsonNesting) +
                            " levels");
        // True tells the parser to keep the value.
        return true;
    };
    try {
        return Json::parse(read.text, bounded_depth);
    } catch (const Json::parse_error& e) {
        throw LoadError(file + ": invalid JSON at byte " + std::to_string(e.byte) + ": " + e.what());
    } catch (const Json::out_of_range& e) {  // a number beyond a double, such as 1e400
        throw LoadError(file + ": invalid JSON: " + e.what());
    }
}

namespace {

// Just the presence of a key counts; the mapped value is not read.
const std::map<std::string, bool, std::less<>> kObjectKeys = {
    {"name", true},       {"tag", true},      {"layer", true},    {"active", true},
    {"position", true},   {"rotation", true}, {"scale", true},    {"keep_alive", true},
    {"components", true}, {"children", true}, {"template", true}, {"overrides", true}};

// A reference whose target may not be built yet. The error location is stored as text because the
// builder's path has moved on by the time the reference is resolved.
struct PendingReference {
    std::string path;
    SceneObject* base;  // nullptr: the scene's roots
    std::function<void(SceneObject&)> assign;
    std::string where;
};

// An object's world values, worked out in double from its parent's; Transform does the same in float.
struct Placement {
    // The defaults are the identity, so a root placed from a default Placement gets its own local
    // values.
    double x = 0, y = 0, z = 0, rotation = 0, scale_x = 1, scale_y = 1;
    // The larger of the local offset's parts once scaled by the parent, which Transform holds in float.
    double offset = 0;

    static Placement of(const Transform& t) {
        const Vec3 p = t.position();
        const Vec2 s = t.lossy_scale();
        return {p.x, p.y, p.z, t.rotation(), s.x, s.y, 0};
    }
    // Scales the local offset by the parent, turns it by the parent's rotation and adds the
    // parent's position. With a parent at x = 10, y = 0, rotated 90 degrees and scaled by 2, a
    // child at local (3, 0) has ox = 6 and ends at (10, 6).
    Placement place(const Transform& child) const {
        const Vec3 local = child.local_position();
        const double ox = local.x * scale_x, oy = local.y * scale_y;
        const double c = std::cos(rotation * double(kDegToRad)), s = std::sin(rotation * double(kDegToRad));
        return {x + ox * c - oy * s,
                y + ox * s + oy * c,
                z + local.z,
                std::fmod(rotation + child.local_rotation(), 360.0),
                scale_x * child.local_scale().x,
                scale_y * child.local_scale().y,
                std::max(std::abs(ox), std::abs(oy))};
    }
    // The offset is tested too because the sum can hide it: -3e38 plus an offset of 5e38 gives
    // 2e38, which fits, while the offset itself does not. The negated comparison also refuses NaN,
    // which compares false with everything.
    bool fits_a_float() const {
        for (double v : {x, y, z, rotation, scale_x, scale_y, offset})
            if (!(std::abs(v) <= FLT_MAX)) return false;
        return true;
    }
};

// Builds one file's objects. Errors carry "file: object "path": component T: field "f": ...".
class Builder : public FieldContext {
  public:
    Builder(const TypeRegistry& registry, Scene& scene, std::string file)
        : registry_(registry), scene_(scene), file_(std::move(file)) {}

    // Called by a field's reader while the tree is being built; resolve_references runs assign
    // once the objects exist.
    void defer_reference(const std::string& path, std::function<void(SceneObject&)> assign) override {
        pending_.push_back({path, base_, std::move(assign), where()});
    }

    // Recurses through build_children and build_template_instance. The member strings that
    // describe the current place are not restored when something throws, so a Builder is finished
    // after its first error.
    SceneObject& build_object(const Json& desc, SceneObject* parent) {
        if (!desc.is_object()) fail("expected an object description, got " + json_kind(desc));
        // Checked before anything is created, so a misspelt key is an error instead of a setting
        // that silently has no effect.
        for (auto it = desc.begin(); it != desc.end(); ++it)
            if (!kObjectKeys.count(it.key())) fail("unknown key \"" + it.key() + "\"");
        if (desc.contains("template")) return build_template_instance(desc, parent);

        std::string name = desc.contains("name") ? string_value(desc["name"], "name") : "object";
        object_path_.push_back(name);
        // Comes before create_object, so an object beyond the limits is not made.
        check_room_for_object(parent);
        SceneObject& object = scene_.create_object(name, parent);
        apply_object_settings(object, desc);
        if (desc.contains("components")) apply_components(object, desc["components"], false);
        if (desc.contains("children")) build_children(object, desc["children"]);
        if (desc.contains("overrides")) fail("\"overrides\" is only for template instances");
        object_path_.pop_back();
        return object;
    }

    // Run after the whole tree is built, so a reference may point to an object described later in
    // the file.
    void resolve_references() {
        for (auto& ref : pending_) {
            SceneObject* target = nullptr;
            if (ref.base)
                target = (ref.path == ".") ? ref.base : ref.base->find(ref.path);
            else
                target = scene_.find_path(ref.path);
            if (!target) throw LoadError(ref.where + ": no object at \"@" + ref.path + "\"");
            try {
                ref.assign(*target);
            } catch (const FieldError& e) {
                // The setter can still refuse the target; its message gets the location stored
                // with the reference.
                throw LoadError(ref.where + ": " + e.what());
            }
        }
        pending_.clear();
    }

    // Every value may fit a float while their product does not (a far position under a large scale);
    // such a placement would reach the physics as infinity. Checks the objects from index first on,
    // parents before children, each placed from its parent's values in one pass (asking every object
    // for its world values would walk all its ancestors again and again); inside tells which template
    // they came from, if any.
    void check_world_placements(std::size_t first, const std::string& inside = {}) const {
        const auto& objects = scene_.objects();
        std::unordered_map<const Transform*, Placement> placed;
        placed.reserve(objects.size() - first);
        for (std::size_t i = first; i < objects.size(); ++i) {
            const Transform& t = objects[i]->transform();
            Placement parent;
            if (const Transform* p = t.parent()) {
                // The parent is missing from the map when it existed before this load, as when a
                // template is placed under an object already in the scene; its values are then
                // read from its Transform.
                auto it = placed.find(p);
                parent = it != placed.end() ? it->second : Placement::of(*p);
            }
            const Placement world = parent.place(t);
            if (!world.fits_a_float())
                throw LoadError(file_ + inside + ": object \"" + objects[i]->path() +
                                "\": its place in the world is beyond a float's range");
            placed.emplace(&t, world);
        }
    }

  private:
    [[noreturn]] void fail(const std::string& what) const { throw LoadError(where() + ": " + what); }

    // Deep trees would exhaust the stack of the recursive build, and nested templates multiply into
    // more objects than the memory holds: both are load errors long before that.
    void check_room_for_object(const SceneObject* parent) {
        // Counts objects from nested templates as well, since the same Builder makes them.
        if (++created_ > SceneLoader::kMaxObjects)
            fail("more than " + std::to_string(SceneLoader::kMaxObjects) + " objects in one load");
        // The object itself is level 1, so one placed under a root is at level 2. Ancestors that
        // were in the scene before count too.
        int depth = 1;
        for (const Transform* p = parent ? &parent->transform() : nullptr; p; p = p->parent())
            if (++depth > SceneLoader::kMaxDepth)
                fail("nested deeper than " + std::to_string(SceneLoader::kMaxDepth) + " objects");
    }

    // Lists the open templates from the outermost inwards and gives the file of the innermost,
    // where the faulty text stands. Object, component and field follow when they are set.
    std::string where() const {
        std::string w = file_;
        for (std::size_t i = 0; i < template_stack_.size(); ++i)
            w +=
                (i == 0 ? ": in template \"" : " > \"") + template_stack_[i] + "\"" +
                (i + 1 == template_stack_.size() ? " (" + SceneLoader::template_file(template_stack_[i]) + ")"
                                                 : "");
        if (!object_path_.empty()) {
            std::string p;
            for (const auto& part : object_path_) p += (p.empty() ? "" : "/") + part;
            w += ": object \"" + p + "\"";
        }
        if (!component_.empty()) w += ": component " + component_;
        if (!field_.empty()) w += ": field \"" + field_ + "\"";
        return w;
    }

    std::string string_value(const Json& j, const char* key) {
        if (!j.is_string()) {
            // Set just before failing, so the message names the field.
            field_ = key;
            fail("expected a string, got " + json_kind(j));
        }
        return j.get<std::string>();
    }

    template <class Fn>
    void with_field(const std::string& name, Fn&& fn) {
        // Set while the function runs and cleared after success. On a FieldError it is still set
        // when fail builds the message, which turns a bare reason into a full location.
        field_ = name;
        try {
            fn();
        } catch (const FieldError& e) {
            fail(e.what());
        }
        field_.clear();
    }

    // Keys that are absent leave the object as it is, so the same method fills a new object and
    // applies overrides to a template instance.
    void apply_object_settings(SceneObject& object, const Json& desc) {
        if (desc.contains("name")) object.set_name(string_value(desc["name"], "name"));
        if (desc.contains("tag")) object.set_tag(string_value(desc["tag"], "tag"));
        if (desc.contains("layer")) {
            std::string layer = string_value(desc["layer"], "layer");
            int index = Layers::index(layer);
            // Thrown inside with_field so that the message carries the field's name.
            if (index < 0) with_field("layer", [&] { throw FieldError("unknown layer \"" + layer + "\""); });
            object.set_layer(index);
        }
        Transform& t = object.transform();
        if (desc.contains("position"))
            with_field("position", [&] {
                Vec3 p = read_vec3(desc["position"]);
                t.set_local_position(p);
            });
        if (desc.contains("rotation"))
            with_field("rotation", [&] { t.set_local_rotation(read_float(desc["rotation"])); });
        if (desc.contains("scale"))
            with_field("scale", [&] {
                const Json& s = desc["scale"];
                // A single number scales both axes: 2 becomes (2, 2).
                t.set_local_scale(s.is_number() ? Vec2{read_float(s), read_float(s)} : read_vec2(s));
            });
        if (desc.contains("active"))
            with_field("active", [&] {
                if (!desc["active"].is_boolean()) throw_expected("true or false", desc["active"]);
                object.set_active(desc["active"].get<bool>());
            });
        if (desc.contains("keep_alive"))
            with_field("keep_alive", [&] {
                if (!desc["keep_alive"].is_boolean()) throw_expected("true or false", desc["keep_alive"]);
                object.set_keep_alive(desc["keep_alive"].get<bool>());
            });
    }

    // merge: a component of a type the object already has is updated rather than added (overrides).
    void apply_components(SceneObject& object, const Json& list, bool merge) {
        if (!list.is_array()) {
            field_ = "components";
            fail("expected a list, got " + json_kind(list));
        }
        for (const Json& desc : list) {
            if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string())
                fail("expected a component {\"type\": ...}");
            std::string type_name = desc["type"].get<std::string>();
            component_ = type_name;
            const TypeInfo* info = registry_.find(type_name);
            if (!info) fail("unknown component type");
            // When merging, two entries of one type both end up on the same component, as the
            // second finds what the first updated or added. Without merging, each entry adds a
            // component of its own.
            Component* target = merge ? object.get_component(*info) : nullptr;
            if (!target) {
                auto created = registry_.create(*info);
                if (!created) fail("type cannot be created from data");
                target = &object.add_component(std::move(created), *info);
            }
            // The JSON library keeps keys sorted, so fields are read in alphabetical order and not
            // as written in the file. One field's reader must not count on another having run.
            for (auto it = desc.begin(); it != desc.end(); ++it) {
                const std::string& key = it.key();
                if (key == "type") continue;
                if (key == "enabled") {
                    with_field(key, [&] {
                        if (!it->is_boolean()) throw_expected("true or false", *it);
                        target->set_enabled(it->get<bool>());
                    });
                    continue;
                }
                const FieldInfo* field = info->field(key);
                if (!field) {
                    field_ = key;
                    fail("unknown field");
                }
                // The builder passes itself as the context, which lets a reference field call
                // defer_reference.
                with_field(key, [&] { field->read(*target, *it, *this); });
            }
            component_.clear();
        }
    }

    void build_children(SceneObject& object, const Json& children) {
        if (!children.is_array()) {
            field_ = "children";
            fail("expected a list, got " + json_kind(children));
        }
        for (const Json& child : children) build_object(child, &object);
    }

    SceneObject& build_template_instance(const Json& desc, SceneObject* parent) {
        std::string name = string_value(desc["template"], "template");
        // Compares with the templates still open, so one that includes itself, directly or through
        // others, fails, while the same template used twice side by side is fine.
        for (const auto& open : template_stack_)
            if (open == name) fail("cyclic template \"" + name + "\"");
        // Shared ownership keeps the document alive during the build even if the cache is cleared
        // meanwhile.
        std::shared_ptr<const Json> body;
        try {
            body = SceneLoader::read_template(name);
        } catch (const LoadError& e) {
            fail(std::string("template \"") + name + "\": " + e.what());
        }
        // The template's own objects resolve their references relative to the instance root.
        SceneObject* outer_base = base_;
        // Paths in errors start afresh inside the template, where the including file's objects
        // mean nothing. The outer path is put back afterwards.
        auto outer_path = std::move(object_path_);
        object_path_.clear();
        template_stack_.push_back(name);

        std::size_t first_pending = pending_.size();
        SceneObject& root = build_object(*body, parent);
        // References deferred while building the body still carry the outer base and now get this
        // instance's root. Those of a nested template were given their own root when that inner
        // call returned, so the comparison leaves them alone.
        for (std::size_t i = first_pending; i < pending_.size(); ++i)
            if (pending_[i].base == outer_base) pending_[i].base = &root;

        template_stack_.pop_back();
        object_path_ = std::move(outer_path);
        base_ = outer_base;

        // Overrides of the instance, written in the including file: paths there resolve as before.
        std::string instance_name = desc.contains("name") ? string_value(desc["name"], "name") : root.name();
        object_path_.push_back(instance_name);
        // Applied after the template's body, so the including file's values win over the
        // template's.
        apply_object_settings(root, desc);
        if (desc.contains("components")) apply_components(root, desc["components"], true);
        if (desc.contains("children")) build_children(root, desc["children"]);
        // Comes last, so a path here can also reach children that the instance has just added.
        if (desc.contains("overrides")) apply_child_overrides(root, desc["overrides"]);
        object_path_.pop_back();
        return root;
    }

    // {"child/path": {object settings and components}} for objects inside a template instance.
    void apply_child_overrides(SceneObject& root, const Json& overrides) {
        if (!overrides.is_object()) {
            field_ = "overrides";
            fail("expected an object of \"child/path\": {...}");
        }
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            SceneObject* child = root.find(it.key());
            if (!child) {
                field_ = "overrides";
                fail("no child \"" + it.key() + "\" in the template");
            }
            object_path_.push_back(it.key());
            const Json& desc = *it;
            if (!desc.is_object()) fail("expected an object of settings");
            // A template or further overrides would have no effect on an object that already
            // exists, so those keys are refused with the unknown ones.
            for (auto k = desc.begin(); k != desc.end(); ++k)
                if (k.key() == "template" || k.key() == "overrides" || !kObjectKeys.count(k.key()))
                    fail("unknown key \"" + k.key() + "\"");
            apply_object_settings(*child, desc);
            if (desc.contains("components")) apply_components(*child, desc["components"], true);
            if (desc.contains("children")) build_children(*child, desc["children"]);
            object_path_.pop_back();
        }
    }

    const TypeRegistry& registry_;
    Scene& scene_;
    std::string file_;
    // This and the next three members exist for where(), except that the template stack also
    // serves the cycle check.
    std::vector<std::string> object_path_;
    std::vector<std::string> template_stack_;
    std::string component_;
    std::string field_;
    SceneObject* base_ = nullptr;
    std::vector<PendingReference> pending_;
    // Objects made by this Builder, checked against the limit for one load.
    std::size_t created_ = 0;
};

// Function-local statics are set up on first use, and the language makes that setup thread-safe.
std::mutex& template_mutex() {
    static std::mutex m;
    return m;
}
// Callers must hold template_mutex while they use the returned map.
std::map<std::string, std::shared_ptr<const Json>>& template_cache() {
    static std::map<std::string, std::shared_ptr<const Json>> cache;
    return cache;
}

}  // namespace

SceneLoader::SceneLoader(const TypeRegistry& registry) : registry_(registry) {}

std::string SceneLoader::resolve_scene_file(const std::string& name_or_file) {
    // "menu" becomes the data file "scenes/menu.json", while "maps/menu.json" is taken as a path
    // and returned unchanged. A bare ".json" has just 5 characters and counts as a name.
    if (name_or_file.size() > 5 && name_or_file.ends_with(".json")) return name_or_file;
    return paths::data("scenes/" + name_or_file + ".json");
}

std::string SceneLoader::template_file(const std::string& name) {
    return paths::data("templates/" + name + ".json");
}

std::shared_ptr<const Json> SceneLoader::read_template(const std::string& name) {
    // Held during the read as well, so threads asking for the same template parse it once. Nested
    // templates are read later by the Builder and not from here, so the lock is not taken twice.
    std::lock_guard lock(template_mutex());
    auto& cache = template_cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // A name must be a plain file name within the templates folder, without separators or a step
    // upwards.
    if (name.empty() || name.find("..") != std::string::npos || name.find('/') != std::string::npos)
        throw LoadError("bad template name \"" + name + "\"");
    const std::string file = template_file(name);
    if (!std::filesystem::exists(file)) throw LoadError(file + ": no such template");
    auto parsed = std::make_shared<const Json>(read_json_file(file));
    // Reached after a successful parse, so a failed read leaves nothing behind and the next call
    // tries again.
    cache[name] = parsed;
    return parsed;
}

// Builds in progress keep the documents they hold; later reads go back to the files.
void SceneLoader::clear_template_cache() {
    std::lock_guard lock(template_mutex());
    template_cache().clear();
}

std::unique_ptr<Scene> SceneLoader::load_file(const std::string& file, bool live) {
    return load_json(read_json_file(file), file, live);
}

std::unique_ptr<Scene> SceneLoader::load_json(const Json& doc, const std::string& file, bool live) {
    if (!doc.is_object())
        throw LoadError(file + ": expected a scene object {\"name\": ..., \"objects\": [...]}");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "name" && it.key() != "objects")
            throw LoadError(file + ": unknown key \"" + it.key() + "\"");
    // Without a "name" key the scene is called after its file: "scenes/menu.json" gives "menu".
    std::string name = std::filesystem::path(file).stem().string();
    if (doc.contains("name")) {
        if (!doc["name"].is_string()) throw LoadError(file + ": field \"name\": expected a string");
        name = doc["name"].get<std::string>();
    }
    // The scene starts with one hold, so components wait while their fields and references are
    // incomplete. If anything below throws, the scene is destroyed with its components not yet
    // created, and they get no on_destroy.
    auto scene = std::make_unique<Scene>(name, file, true);
    Builder builder(registry_, *scene, file);
    if (doc.contains("objects")) {
        if (!doc["objects"].is_array()) throw LoadError(file + ": field \"objects\": expected a list");
        for (const Json& desc : doc["objects"]) builder.build_object(desc, nullptr);
    }
    builder.resolve_references();
    builder.check_world_placements(0);
    // A caller that passes live as false must call release_creation itself, on the main thread.
    if (live) scene->release_creation();
    return scene;
}

SceneObject& SceneLoader::instantiate_template(Scene& scene, const std::string& name) {
    // A null JSON value is not an object, so the instance gets no overrides.
    return instantiate_template(scene, name, Json());
}

SceneObject& SceneLoader::instantiate_template(Scene& scene, const std::string& name, const Json& overrides,
                                               SceneObject* parent) {
    Json desc = overrides.is_object() ? overrides : Json::object();
    // Replaces any "template" key in the overrides; the rest is applied as for an instance
    // described in a file.
    desc["template"] = name;
    scene.hold_creation();
    // Index of the first object this call will add, as create_object appends to the list.
    std::size_t before = scene.objects().size();
    try {
        Builder builder(registry_, scene, "template instance \"" + name + "\"");
        SceneObject& root = builder.build_object(desc, parent);
        builder.resolve_references();
        builder.check_world_placements(before,
                                       ": in template \"" + name + "\" (" + template_file(name) + ")");
        scene.release_creation();
        return root;
    } catch (...) {
        // The instance root is created before its descendants, so it stands at that index. If the
        // failure came before any object was made, there is nothing to discard.
        if (scene.objects().size() > before) scene.discard_unborn(*scene.objects()[before]);
        // Must follow the discard, or the release would run on_create on the half-built tree. It
        // also gives back the hold taken above, so the scene goes on as before.
        scene.release_creation();
        throw;
    }
}

}  // namespace engine
