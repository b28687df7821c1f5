/*
 * Looks up the parts a component needs and turns each missing one into a line of text. The lookups
 * all report through missing(), which clears met_ and either logs the line or, in a check, adds it
 * to the caller's list. unmet_needs drives the check: it runs find_parts on the components of a
 * scene with a collecting SceneNeeds and merges the lines, including those from templates placed
 * along the way.
 */
#include "engine/core/scene_needs.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
namespace {

std::string in_quotes(std::string_view text) {
    std::string out = "\"";
    out.append(text).append("\"");
    return out;
}

}  // namespace

SceneNeeds::SceneNeeds(const Component& owner) : owner_(owner) {}

// Keeps the address of lines, which must outlive this object; a non-null lines_ is also what makes
// checking() true.
SceneNeeds::SceneNeeds(const Component& owner, std::vector<std::string>& lines)
    : owner_(owner), lines_(&lines) {}

void SceneNeeds::missing(std::string_view what) {
    met_ = false;
    std::string line = owner_.object().path() + ": " + owner_.type().name + " needs ";
    line.append(what);
    if (lines_)
        lines_->push_back(std::move(line));
    else
        log::warning(line);
}

void SceneNeeds::missing_component(const SceneObject& on, const std::string& type) {
    missing("a " + type + " on " + in_quotes(on.path()));
}

SceneObject* SceneNeeds::object(std::string_view path) {
    const Scene& scene = owner_.scene();
    SceneObject* found = scene.find_path(path);
    // The whole string is now tried as an object name, so a path with a slash that fails above is
    // not split and searched in pieces.
    if (!found) found = scene.find(path, true);
    if (!found) missing("the object " + in_quotes(path));
    return found;
}

SceneObject* SceneNeeds::child(const SceneObject* from, std::string_view path) {
    // Null means an earlier lookup found nothing and has reported it, so a chain such as
    // child_with on a missing object gives one line, not three.
    if (!from) return nullptr;
    SceneObject* found = from->find(path);
    if (!found) missing("the object " + in_quotes(from->path() + "/" + std::string(path)));
    return found;
}

SceneObject* SceneNeeds::parent(const SceneObject* of) {
    if (!of) return nullptr;
    SceneObject* found = of->parent();
    if (!found) missing("a parent of " + in_quotes(of->path()));
    return found;
}

std::vector<SceneObject*> SceneNeeds::tagged(std::string_view tag) {
    auto found = owner_.scene().find_all_with_tag(tag);
    if (found.empty()) missing("an object tagged " + in_quotes(tag));
    return found;
}

bool SceneNeeds::setting(bool is_set, std::string_view field) {
    if (!is_set) missing("its setting " + in_quotes(field) + " set");
    return is_set;
}

void SceneNeeds::instantiates(std::string_view template_name) {
    // At run time the owner places the template itself; doing it here as well would leave an extra
    // copy in the running scene.
    if (!checking()) return;
    const std::string name(template_name);
    const Vec3 at = owner_.object().transform().position();
    try {
        // The new objects join the owner's scene, where the loop in unmet_needs reaches them
        // later. Only a LoadError becomes a line; other exceptions pass to the caller.
        SceneLoader(TypeRegistry::global())
            .instantiate_template(owner_.scene(), name, {{"position", {at.x, at.y, at.z}}});
    } catch (const LoadError& e) {
        missing("the template " + in_quotes(name) + " (" + e.what() + ")");
    }
}

std::vector<std::string> unmet_needs(Scene& scene) {
    std::vector<std::string> lines;
    // By index: a template placed for a check adds objects, which are checked in turn.
    for (std::size_t i = 0; i < scene.objects().size(); ++i) {
        SceneObject& object = *scene.objects()[i];
        for (std::size_t c = 0; c < object.components().size(); ++c) {
            Component& component = *object.components()[c];
            if (!component.type().find_parts) continue;
            std::vector<std::string> own;
            SceneNeeds needs(component, own);
            component.type().find_parts(component, needs);
            // Two components of one class on the same object that miss the same part give
            // identical lines, and only the first is kept.
            for (auto& line : own)
                if (std::find(lines.begin(), lines.end(), line) == lines.end())
                    lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace engine
