/*
 * Checks that the objects and components which menu classes look up are present in a scene, and
 * gathers a line of text for what is not. unmet_menu_requirements walks the scene's components and
 * picks a check function by type name. That function asks a Needs object for paths and passes the
 * objects it finds back in as starting points for deeper lookups. The Needs objects write to the
 * same vector, so the lines of all components end up in one list. Where a container is missing,
 * the checks below it are skipped.
 */
#include "game/menu/menu_scene_contracts.hpp"

#include <cstdio>

#include "engine/core/scene.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/shapes/terrain.hpp"
#include "engine/softbody/soft_body.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/level/requirement_lines.hpp"
#include "game/menu/_menu.hpp"
#include "game/menu_character/funny_tween.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {
namespace {

// The menu checks' lookups on top of the collected lines.
class Needs : public RequirementLines {
  public:
    // Keeps a reference to the scene and passes the shared `lines` on to the base, so it must not
    // outlive either; the caller makes a new one for each component.
    Needs(const engine::Component& owner, const engine::Scene& scene, std::vector<std::string>& lines)
        : RequirementLines(owner, lines), scene_(scene) {}

    // By path from the roots, by name anywhere, or by path below `from`; T is the component it must carry.
    template <class T = void>
    const engine::SceneObject* object(const std::string& path, const engine::SceneObject* from = nullptr,
                                      const char* type = nullptr) {
        const engine::SceneObject* found = from ? from->find(path) : scene_.find_path(path);
        // The search by name is a second attempt for bare names such as "titulok". It is not made
        // when `from` is given, so an object of the same name elsewhere cannot satisfy a check
        // meant for one subtree.
        if (!found && !from) found = scene_.find(path, true);
        // Messages carry the full path: "mapa/levs" looked up below "Canvas/levelky" is reported
        // as "Canvas/levelky/mapa/levs".
        std::string where = from ? from->path() + "/" : std::string();
        where.append(path);
        if (!found) {
            std::string what = "the object \"";
            what.append(where).append("\"");
            if (type) what.append(" with ").append(type);
            missing(what);
        } else if constexpr (!std::is_void_v<T>) {
            // A call that names T must also pass `type`, because the message appends it without a
            // null test.
            if (!found->get_component<T>()) {
                std::string what = "a ";
                what.append(type).append(" on \"").append(where).append("\"");
                missing(what);
            }
        }
        // Null means that the object was not found. An object that merely lacks its component is
        // still returned, so callers can go on to check what lies below it.
        return found;
    }
    // The menu's sound players must also carry their PlaySound.
    void channels(const engine::SceneObject* player, std::initializer_list<const char*> names) {
        // A null player is passed over here because object() has already reported it.
        if (player && !player->get_component<PlaySound>())
            missing("a PlaySound on \"" + player->path() + "\"");
        RequirementLines::channels(player, names);
    }

  private:
    const engine::Scene& scene_;
};

void menu(Needs& n) {
    n.channels(n.object("Canvas/gramec"), {"whoosh1", "whoosh2", "puk1", "puk2", "rolling"});
    n.channels(n.object("gramec_melodia"), {"melodia1", "melodia2", "melodia3", "melodia4"});
    for (const char* name :
         {"titulok", "play_btn", "mic_btn", "developed", "play2_btn", "back_btn", "how_btn", "options_menu",
          "options_pozadie", "how_menu", "how_pozadie", "Canvas/cheat_menu", "Canvas/levelky"})
        n.object<engine::RectTransform>(name, nullptr, "RectTransform");
    if (const auto* cover = n.object("Canvas_zakrytie"))
        n.object<engine::RectTransform>("zakrytie", cover, "RectTransform");
    for (const char* name : {"kapsla11", "kapsla03"}) n.object<engine::RigidBody>(name, nullptr, "RigidBody");
    n.object("ja_spevak");
    // Looked up again, now as the starting point for its two labels; the loop above asked for its
    // RectTransform.
    if (const auto* cheat = n.object("Canvas/cheat_menu"))
        for (const char* path : {"ukaz_fps_btn/textik", "ukaz_logicko_btn/textik"})
            n.object<engine::Label>(path, cheat, "Label");
    const auto* map_screen = n.object("Canvas/levelky");
    // Nothing below the map screen can be found without it, so one line stands for the whole
    // subtree.
    if (!map_screen) return;
    for (const char* path : {"total_score", "total_stars", "level_txt"})
        n.object<engine::Label>(path, map_screen, "Label");
    n.object<funny_tween>("mapa/ja_menu/ja_menu_obr", map_screen, "funny_tween");
    const auto* items = n.object("mapa/levs", map_screen);
    if (!items) return;
    // Item names carry three digits, so level 7 is "lev007". That is six characters and a
    // terminator, which fits the buffer of eight.
    for (int level = 1; level <= _menu::kLevels; ++level) {
        char name[8];
        std::snprintf(name, sizeof name, "lev%03d", level);
        const auto* item = n.object(name, items);
        // A missing item gives one line instead of a further one for each of its parts, and the
        // loop goes on with the next level.
        if (!item) continue;
        if (!item->active_self())
            n.missing("\"" + item->path() + "\" active (inactive items are left off the map)");
        for (const char* part : {"btn", "hviezda/hv_obr", "cislo_txt", "znacka/sipka"}) n.object(part, item);
        // The guide is looked for even if "cesta" has no Terrain, since object() still returns the
        // object then; both lines can appear for one item.
        if (const auto* path = n.object<engine::Terrain>("cesta", item, "Terrain"))
            if (!path->find_descendant("voditko"))
                n.missing("the guide \"voditko\" under \"" + path->path() + "\"");
    }
}

// The soft body must be on the component's own object, while the face parts, the mouth terrain and
// the voices are looked up below its parent. Without a parent the function therefore stops after
// reporting that.
void singer(const engine::Component& c, Needs& n) {
    const auto* body = c.object().get_component<engine::SoftBody>();
    if (!body || body->ring_points < 16) n.missing("a SoftBody of 16 ring points on its own object");
    const auto* base = c.object().parent();
    if (!base) {
        n.missing("a parent (the singer's base)");
        return;
    }
    for (const char* path : {"ksicht/bod01/jazyk", "ksicht/nadbod2/bod02", "ksicht/nadbod2/bod03", "maska"})
        n.object(path, base);
    n.object<engine::Terrain>("ksicht/huba/huba_teren", base, "Terrain");
    n.channels(n.object("gramec", base), {"hlas01", "hlas02", "hlas03", "hlas04"});
}

// One line covers three cases: no RectTransform on itself, no parent, or a parent without one. The
// parent is tested for null before it is asked for its component.
void microphone(const engine::Component& c, Needs& n) {
    const auto* parent = c.object().parent();
    if (!c.object().get_component<engine::RectTransform>() || !parent ||
        !parent->get_component<engine::RectTransform>())
        n.missing("a RectTransform on itself and on its parent");
}

// The two borders are looked up across the whole scene, but "tien" has to be below the cloud's own
// object.
void cloud(const engine::Component& c, Needs& n) {
    n.object("hranica_oblaky1");
    n.object("hranica_oblaky2");
    n.object("tien", &c.object());
}

}  // namespace

std::vector<std::string> unmet_menu_requirements(const engine::Scene& scene) {
    std::vector<std::string> lines;
    for (const auto& object : scene.objects()) {
        for (const auto& component : object->components()) {
            // The match is on the exact registered type name, so a class renamed in its describe()
            // must be renamed here too, or its check silently stops running. Types not listed add
            // no lines.
            const std::string& type = component->type().name;
            Needs n(*component, scene, lines);
            if (type == "_menu")
                menu(n);
            else if (type == "preloader_skript")
                n.object<engine::UiImage>("Canvas/bar", nullptr, "UiImage");
            else if (type == "GDPR")
                n.object<engine::RectTransform>("gdpr_menu", nullptr, "RectTransform");
            else if (type == "spevak_skript")
                singer(*component, n);
            else if (type == "mikrofon_skript")
                microphone(*component, n);
            else if (type == "oblaky_menu_skript")
                cloud(*component, n);
        }
    }
    return lines;
}

}  // namespace game
