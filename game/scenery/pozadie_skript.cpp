#include "game/scenery/pozadie_skript.hpp"

#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/shapes/terrain.hpp"
#include "game/level/_moje.hpp"

namespace game {

engine::TypeInfo pozadie_skript::describe() {
    using P = pozadie_skript;
    return engine::describe<P>("pozadie_skript")
        .field("typ_pozadia", &P::typ_pozadia)
        .field("farba_kopce", &P::farba_kopce);
}

pozadie_skript::Choice pozadie_skript::choice_for_level(int level) {
    if (level >= 1 && level <= 4) return {1, "BA8F31"};
    if (level >= 5 && level <= 7) return {2, "45B353"};
    if (level >= 8 && level <= 10) return {4, "BA8F31"};
    if (level == 11 || level == 12) return {5, "ffffff"};
    if (level == 13) return {6, "ffffff"};
    if (level >= 14 && level <= 16) return {7, "BA8F31"};
    if (level == 17 || level == 18) return {8, "BA8F31"};
    if (level == 19 || level == 20) return {3, "45B353"};
    return {1, "BA8F31"};
}

void pozadie_skript::find_parts(engine::SceneNeeds& needs) {
    pozadie = &object();
    // The back camera may sit inside the level's background template, not only at the scene's root.
    pozadie_staticke = needs.child(needs.object("back_camera"), "pozadie_staticke");
    // Only the level's own set is shown, and a missing one is skipped then; a check names every one.
    char number[8];
    for (int set = 1; set <= 8; ++set) {
        std::snprintf(number, sizeof number, "%02d", set);
        needs.child(&object(), std::string("pozo_set") + number);
        needs.child(pozadie_staticke.get(), std::string("statik_set") + number);
    }
}

void pozadie_skript::on_create() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    if (!pozadie_staticke) return;
    // The scene's own name: a level loaded in the background is not the active scene yet.
    const Choice choice = choice_for_level(_moje::level_number_of(scene().name()));
    typ_pozadia = choice.typ_pozadia;
    farba_kopce = choice.farba_kopce;
    nastav_pozadie();
    nastav_teren2d();
}

namespace {

// Hides every child whose name starts with `prefix` and shows the one named `prefix` + `number`.
void show_only(engine::SceneObject& parent, const std::string& prefix, const char* number) {
    const std::string wanted = prefix + number;
    engine::SceneObject* shown = nullptr;
    for (engine::Transform* child : parent.transform().children()) {
        engine::SceneObject& set = child->object();
        if (set.name().rfind(prefix, 0) != 0) continue;
        set.set_active(false);
        if (set.name() == wanted) shown = &set;
    }
    if (shown)
        shown->set_active(true);
    else
        engine::log::warning(parent.path() + ": no background set \"" + wanted + "\"");
}

}  // namespace

void pozadie_skript::nastav_pozadie() {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", typ_pozadia);
    if (pozadie) show_only(*pozadie, "pozo_set", number);
    if (pozadie_staticke) show_only(*pozadie_staticke, "statik_set", number);
}

void pozadie_skript::nastav_teren2d() {
    const engine::Color color = _moje::hexToColor(farba_kopce);
    int changed = 0;
    for (engine::Terrain* shape : scene().find_components<engine::Terrain>()) {
        const std::string& name = shape->object().name();
        if (name.find("terrain_mat") == std::string::npos && name.find("piedestal") == std::string::npos &&
            name.find("zaplata") == std::string::npos)
            continue;
        shape->vertex_color = color;
        shape->rebuild();
        ++changed;
    }
    engine::log::info("zmenil som  " + std::to_string(changed) + " kopcov");
}

}  // namespace game
