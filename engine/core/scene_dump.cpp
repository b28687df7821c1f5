/*
 * Walks a scene's objects in creation order and writes each into one JSON document, leaving out
 * those waiting for destruction. Described fields write themselves through their FieldInfo.
 * Classes with class-wide fields are gathered on the way and written once at the end, since all
 * their components share those values.
 */
#include "engine/core/scene_dump.hpp"

#include <map>

#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

nlohmann::json dump_scene(const Scene& scene) {
    using Json = nlohmann::json;
    Json objects = Json::array();
    std::map<std::string, const TypeInfo*> classes;
    for (const auto& o : scene.objects()) {
        if (o->destroying()) continue;
        const Transform& t = o->transform();
        Vec3 p = t.position();
        Vec2 s = t.lossy_scale();
        Json components = Json::array();
        for (const auto& c : o->components()) {
            Json fields = Json::object();
            // Indexing by name adds an empty entry that the field's writer then fills in place.
            for (const FieldInfo& f : c->type().fields) f.write(*c, fields[f.name]);
            components.push_back({{"type", c->type().name}, {"enabled", c->enabled()}, {"fields", fields}});
            // Keyed by class name, so further components of a class overwrite the same entry, and
            // the classes come out sorted by name.
            if (!c->type().class_fields.empty()) classes[c->type().name] = &c->type();
        }
        objects.push_back({{"path", o->path()},
                           {"active", o->active_in_hierarchy()},
                           {"active_self", o->active_self()},
                           {"tag", o->tag()},
                           {"layer", Layers::name(o->layer())},
                           {"position", {p.x, p.y, p.z}},
                           {"rotation", t.rotation()},
                           {"scale", {s.x, s.y}},
                           {"components", components}});
    }
    Json class_state = Json::object();
    for (const auto& [name, info] : classes) {
        Json fields = Json::object();
        for (const auto& f : info->class_fields) f.write(fields[f.name]);
        class_state[name] = fields;
    }
    return {{"scene", scene.name()}, {"objects", objects}, {"classes", class_state}};
}

}  // namespace engine
