/*
 * Checks a scene against what its behaviours look up by name, and returns one line per gap.
 * unmet_scene_requirements walks every component, finds a check by the component's type name and
 * runs it with a Report that writes into the shared list; the menu's own lines come last. The
 * checks chain lookups: object() reports a missing object and returns null, and component() and
 * channels() ignore null, so one missing object does not cause a string of follow-up lines. Names
 * here must be kept in step with the behaviours that use them.
 */
#include "game/level/scene_contracts.hpp"

#include <functional>
#include <map>

#include "engine/core/scene.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/_game.hpp"
#include "game/level/requirement_lines.hpp"
#include "game/menu/menu_scene_contracts.hpp"
#include "game/sound/PlaySound.hpp"
#include "game/sound/prepni_button.hpp"

namespace game {
namespace {

// The level checks' lookups on top of the collected lines.
class Report : public RequirementLines {
  public:
    using RequirementLines::RequirementLines;

    // An object found by path from the scene's roots ("Canvas/gramec") or, with `from`, below it.
    const engine::SceneObject* object(const engine::Scene& scene, const std::string& path,
                                      const engine::SceneObject* from = nullptr) {
        // A null `from` means a search from the scene's roots, so callers must rule out a missing
        // parent first.
        const engine::SceneObject* found = from ? from->find(path) : scene.find_path(path);
        // The line gives the full path: "buttons" below "Canvas/well_done" is reported as
        // "Canvas/well_done/buttons".
        if (!found) missing("the object \"" + (from ? from->path() + "/" : "") + path + "\"");
        return found;
    }
    template <class T>
    void component(const engine::SceneObject* object, const char* type_name) {
        if (object && !object->get_component<T>())
            missing("a " + std::string(type_name) + " on \"" + object->path() + "\"");
    }
};

using Check = std::function<void(const engine::Component&, const engine::Scene&, Report&)>;

void level_controller(const engine::Component&, const engine::Scene& scene, Report& r) {
    const auto* sounds = r.object(scene, "Canvas/gramec");
    r.component<PlaySound>(sounds, "PlaySound");
    r.channels(sounds,
               {"svih", "coin2", "hit", "potlesk", "puk2", "puk3", "melodia2", "melodia3", "melodia4"});
    for (const char* path : {"Canvas/failed", "Canvas/well_done"})
        r.component<engine::RectTransform>(r.object(scene, path), "RectTransform");
    for (const char* path : {"Canvas/level_txt", "Canvas/score_txt", "Canvas/stars_txt"})
        r.component<engine::Label>(r.object(scene, path), "Label");
    // Looked up without a report, because the loop over the two panels above has already reported
    // it if missing.
    const auto* success = scene.find_path("Canvas/well_done");
    // Without this guard a null parent would make object() look for "buttons" and the rest at the
    // scene's roots and report them there. The failed panel and the cover are guarded for the same
    // reason.
    if (success) {
        for (const char* path :
             {"buttons", "buttons/continue_btn", "buttons/restart_btn", "hviezdy/hviezda_obr"})
            r.component<engine::RectTransform>(r.object(scene, path, success), "RectTransform");
        r.component<engine::Label>(r.object(scene, "score_anim_txt", success), "Label");
        r.object(scene, "particles_hviezdy", success);
    }
    if (const auto* failure = scene.find_path("Canvas/failed"))
        r.component<engine::RectTransform>(r.object(scene, "buttons", failure), "RectTransform");
    // These are searched by bare name, not by path, so they may sit anywhere the scene's find
    // reaches.
    for (const char* name : {"options_menu", "options_pozadie"})
        if (!scene.find(name, true)) r.missing("the object \"" + std::string(name) + "\"");
    const auto* cover = r.object(scene, "Canvas_zakrytie");
    if (cover) r.component<engine::RectTransform>(r.object(scene, "zakrytie", cover), "RectTransform");
}

void respawner(const engine::Component&, const engine::Scene& scene, Report& r) {
    if (scene.find_all_with_tag("Respawn").empty()) r.missing("at least one checkpoint tagged \"Respawn\"");
}

// Unlike the other checks this one looks below the component's own object, so its result differs
// from one pickup to the next.
void pickup(const engine::Component& c, const engine::Scene& scene, Report& r) {
    const engine::SceneObject& self = c.object();
    const auto* sounds = r.object(scene, "gramec", &self);
    r.component<PlaySound>(sounds, "PlaySound");
    r.channels(sounds, {"coin", "puk"});
    r.object(scene, "particles", &self);
    if (!self.get_component<engine::TrailRenderer>()) r.missing("a TrailRenderer");
    // The Animator is required only of objects with "coin" in their name, such as "coin (3)"; an
    // object under another name can carry the same component without one.
    if (self.name().find("coin") != std::string::npos && !self.get_component<engine::Animator>())
        r.missing("an Animator (state \"peniaz02\")");
}

void sound_settings(const engine::Component&, const engine::Scene& scene, Report& r) {
    for (const char* name : {"music_toggle", "sound_fx_toggle"}) {
        const engine::SceneObject* toggle = scene.find(name, true);
        if (!toggle) {
            r.missing("the toggle \"" + std::string(name) + "\"");
            // The pictures are looked up below the toggle, so a missing toggle ends its turn here
            // and the other one is still checked.
            continue;
        }
        r.component<prepni_button>(toggle, "prepni_button");
        r.object(scene, "obr1", toggle);
        r.object(scene, "obr2", toggle);
    }
}

void interface_sounds(const engine::Component&, const engine::Scene& scene, Report& r) {
    // The same path and sound names as in moj_btn_skript::find_parts; change them together.
    const auto* sounds = r.object(scene, "Canvas/gramec");
    r.channels(sounds, {"button_over", "button_click"});
}

const std::map<std::string, Check>& checks() {
    // Built on the first call and then shared. The keys are the names given to describe(), so
    // renaming a class there without changing its key silently drops its check.
    static const std::map<std::string, Check> table = {
        {"_game", level_controller},      {"respawn_jelly", respawner},         {"coin", pickup},
        {"player_prefs", sound_settings}, {"moj_btn_skript", interface_sounds},
    };
    return table;
}

}  // namespace

std::vector<std::string> unmet_scene_requirements(const engine::Scene& scene) {
    std::vector<std::string> lines;
    // Each class once per object is enough: the same needs would repeat for every button.
    std::map<std::string, bool> checked_scene_wide;
    // A scene-wide check runs for the first component of its type met here, and its lines carry
    // that object's path: with twenty buttons, a missing "button_over" is reported once, under the
    // first button.
    for (const auto& object : scene.objects()) {
        for (const auto& component : object->components()) {
            const auto found = checks().find(component->type().name);
            if (found == checks().end()) continue;
            // Pickups are checked one by one because their needs are their own children and
            // components.
            const bool per_object = found->first == "coin";
            // A name not seen before is inserted as false, so the first component of each type
            // passes.
            if (!per_object && checked_scene_wide[found->first]) continue;
            checked_scene_wide[found->first] = true;
            // The report holds a reference to `lines`, so what the check finds lands directly in
            // the result.
            Report report(*component, lines);
            found->second(*component, scene, report);
        }
    }
    for (auto& line : unmet_menu_requirements(scene)) lines.push_back(std::move(line));
    return lines;
}

}  // namespace game
