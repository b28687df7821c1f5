// The level map: items shown by progress, the figure walking path by path, scrolling, choosing and
// starting a level, and the path growing to a newly unlocked level.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/shapes/terrain.hpp"
#include "engine/tween/alpha_target.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/_game.hpp"
#include "game/menu/_menu.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

namespace tw = engine::tween;
using engine::Ease;
using engine::Vec2;
using engine::Vec3;

namespace {

// "lev" or "level" followed by the number in three digits.
std::string numbered(const char* prefix, int number) {
    // Levels count from 1, so numbered("lev", 7) gives "lev007" and numbered("level", 12) gives
    // "level012". The item names on the map and the scene file names must keep these three digits.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return prefix + std::string(digits);
}

// A null item or an absent child is passed over silently, so callers can switch optional parts
// without testing for them first. The child may be a path such as "hviezda/hv_obr".
void show(engine::SceneObject* item, const char* child, bool visible) {
    if (auto* found = item ? item->find(child) : nullptr) found->set_active(visible);
}

engine::Terrain* path_of(engine::SceneObject& item) {
    auto* cesta = item.find("cesta");
    return cesta ? cesta->get_component<engine::Terrain>() : nullptr;
}

// A spline route through the points with both ends repeated (the ends arrive straight).
std::vector<Vec3> route_through(std::vector<Vec2> points) {
    // The list must hold at least one point, because front() is read straight away. Three points
    // A, B, C become the five route points A, A, B, C, C.
    std::vector<Vec3> route;
    route.reserve(points.size() + 2);
    route.push_back(Vec3{points.front().x, points.front().y, 0});
    for (Vec2 p : points) route.push_back(Vec3{p.x, p.y, 0});
    route.push_back(route.back());
    return route;
}

}  // namespace

void _menu::find_map_items(engine::SceneNeeds& needs) {
    levs = needs.child(mapa.get(), "levs");
    for (int level = 1; level <= kLevels; ++level) {
        engine::SceneObject* item = needs.child(levs.get(), numbered("lev", level));
        // The slot is written even when the item is missing, so map_item then returns null for
        // that level instead of something left from before.
        lev_items[std::size_t(level - 1)] = item;
        if (!item) continue;
        // zozbieraj_levelky leaves inactive items out, and pole_lev_btns is read by level minus
        // one. A single inactive item would shift each later level by one place.
        needs.require(item->active_self(),
                      "\"" + item->path() + "\" active (inactive items are left off the map)");
        for (const char* part : {"btn", "hviezda/hv_obr", "cislo_txt", "znacka/sipka"})
            needs.child(item, part);
        if (auto* path = needs.child_with<engine::Terrain>(item, "cesta"))
            needs.require(path->object().find_descendant("voditko"),
                          "the guide \"voditko\" under \"" + path->object().path() + "\"");
    }
}

// Takes a level number counted from 1 and gives null outside 1 to kLevels. It reads lev_items, so
// its answer doesn't depend on which items zozbieraj_levelky collected.
engine::SceneObject* _menu::map_item(int level) const {
    return level >= 1 && level <= kLevels ? lev_items[std::size_t(level - 1)].get() : nullptr;
}

void _menu::levelky_prid() {
    levelky_ukazane = true;
    // Dropping any older target keeps the figure from setting off by itself as soon as the map
    // opens.
    ciel = akt;
    nastav_levelky();
    if (play2) tw::move_anchored_y(play2->object(), 78, 0.2);
    if (back1)
        tw::move_anchored_y(back1->object(), -70, 0.2).owned_by(*this).on_complete([this] {
            // The figure behind the map is switched off only once the back button has arrived;
            // levelky_odid switches it on again at once.
            if (ja_spevak) ja_spevak->set_active(false);
        });
    if (levelky) levelky->set_anchored_position({levelky->anchored_position().x, 0});
    // Holds when one level was unlocked beyond the one last played, for example hrana_levelka 4
    // and levelka 5. The flag is cleared only in the delayed call, because nastav_levelky above
    // still needs it to show the map as it was before the unlock.
    if (levelka == hrana_levelka + 1 && ukaz_animaciu_cesty) {
        tw::call(object(), 0.5, [this] {
            ukaz_animaciu_cesty = false;
            auto* item = map_item(akt);
            auto* source = item ? path_of(*item) : nullptr;
            if (!source) {
                engine::log::error("_menu: no path from " + numbered("lev", akt));
                return;
            }
            engine::log::info(item->name());
            animuj_teren(*source);
        }).owned_by(*this);
    }
}

void _menu::levelky_odid() {
    // Clearing the flag stops on_frame from scrolling the map and lets menu_prid_potichu work
    // again, which refuses while the map is shown.
    levelky_ukazane = false;
    if (levelky) tw::move_anchored_y(levelky->object(), -3000, 0.25).ease(Ease::in_quad);
    if (back1) tw::move_anchored_y(back1->object(), 250, 0.25);
    if (play2) tw::move_anchored_y(play2->object(), -300, 0.25);
    if (ja_spevak) ja_spevak->set_active(true);
}

void _menu::nastav_levelky() {
    if (akt == levelka && level_txt) {
        level_txt->set_text("level " + std::to_string(akt));
        tw::move_anchored_y(level_txt->object(), 8, 0.2);
    }
    // The play button stays hidden while the path grows and comes back at the end of a walk in
    // chod.
    if (ukaz_animaciu_cesty && play2) play2->object().set_active(false);
    engine::log::info("akt >>>>>>>>>>> " + std::to_string(akt));
    // Until the path animation has run, the map shows the state before the unlock.
    const int count = (levelka == hrana_levelka + 1 && ukaz_animaciu_cesty) ? hrana_levelka : levelka;
    if (total_score_txt) total_score_txt->set_text("<sprite=1>" + std::to_string(total_score()));
    if (total_stars_txt) total_stars_txt->set_text("<sprite=0>" + std::to_string(total_stars()) + "/20");
    // Index i stands for level i + 1. With count 5, indexes 0 to 4 are active and the rest
    // inactive; levels 1 to 4 show "hviezda", while level 5 shows its button but neither "hviezda"
    // nor the path leading onwards.
    for (int i = 0; i < int(pole_lev_btns.size()); ++i) {
        engine::SceneObject* item = pole_lev_btns[i].get();
        if (!item) continue;
        show(item, "cislo_txt", false);
        show(item, "btn", true);
        // The size test covers a pole_hviezdy shorter than the list of items; levels beyond its
        // end keep their picture as it is.
        if (i < int(pole_hviezdy.size()) && pole_hviezdy[i] == 0) show(item, "hviezda/hv_obr", false);
        if (i + 1 == count) {
            show(item, "btn", true);
            show(item, "hviezda", false);
            show(item, "cesta", false);
        }
        if (i < count - 1) show(item, "hviezda", true);
        item->set_active(i < count);
    }
    if (ja_menu && akt >= 1 && akt <= int(pole_lev_btns.size()) && pole_lev_btns[akt - 1])
        ja_menu->transform().set_position(pole_lev_btns[akt - 1]->transform().position());
    // Must follow the loop, which switched on "btn" for every item, including the one the figure
    // stands on.
    nastav_raycast();
}

// Switches "btn" off on the item under the figure and on everywhere else. With akt 3 that is index
// 2. It has to run again whenever akt changes, which chod does on arrival.
void _menu::nastav_raycast() {
    for (int i = 0; i < int(pole_lev_btns.size()); ++i) {
        engine::SceneObject* item = pole_lev_btns[i].get();
        if (!item) continue;
        engine::log::debug("akt: " + std::to_string(akt));
        const bool here = i == akt - 1;
        if (here) engine::log::debug(item->name());
        show(item, "btn", !here);
    }
}

void _menu::posun_mapu() {
    if (!mapa || !ja_menu) return;
    // The map keeps the figure centred in the view above the bar until one of its edges is reached.
    auto& map = mapa->transform();
    // The map moves opposite to the figure, scaled by its own size, and is lifted by half the bar.
    // A figure at (100, 400) on a map of scale 2 with okraj_dole 200 gives (-200, -800 + 100) =
    // (-200, -700).
    const Vec2 follow =
        ja_menu->transform().local_position().xy() * -map.local_scale().x + Vec2{0, okraj_dole / 2};
    // The limits are negated and therefore swap places: a range of 0 to 1000 for the view becomes
    // -1000 to 0 for the map. Each minimum must not exceed its maximum, or std::clamp has no
    // defined result.
    map.set_local_position(Vec3{std::clamp(follow.x, -mapa_max_x, -mapa_min_x),
                                std::clamp(follow.y, -mapa_max_y, -mapa_min_y), 0});
}

// Only sets the target; on_frame then walks the figure there one path at a time. The name must
// carry the number in its fourth to sixth characters, so "lev007" gives "007" and then 7. A tap
// during a walk takes effect when the current path is finished.
void _menu::lev_btn_click(engine::SceneObject* go) {
    if (!go || go->name().size() < 6) return;
    ciel = std::stoi(go->name().substr(3, 3));
    if (level_txt) {
        tw::move_anchored_y(level_txt->object(), 8, 0.2);
        level_txt->set_text("level " + std::to_string(ciel));
    }
}

// The path from a level to the next one hangs under the lower level's item. From akt 5 the way up
// uses index 4, which is lev005.
void _menu::chod_hore() {
    chod(akt - 1, true);
}

// Going down uses the path of the level below, walked backwards. From akt 5 that is index 3, which
// is lev004.
void _menu::chod_dole() {
    chod(akt - 2, false);
}

// Walks exactly one path. v_pohybe stays true until arrival and keeps on_frame from starting a
// second walk meanwhile.
void _menu::chod(int item_index, bool hore) {
    faduj_znacku();
    v_pohybe = true;
    engine::SceneObject* item =
        item_index >= 0 && item_index < int(pole_lev_btns.size()) ? pole_lev_btns[item_index].get() : nullptr;
    engine::Terrain* path = item ? path_of(*item) : nullptr;
    engine::SceneObject* guide = item ? item->find_descendant("voditko") : nullptr;
    if (!path || !guide || path->point_count() < 2) {
        engine::log::error("_menu: the map item for level " + std::to_string(item_index + 1) +
                           " needs a path cesta with a guide voditko");
        // Giving up the target matters here: with ciel still different from akt, on_frame would
        // try the same walk and log the same error on each frame.
        ciel = akt;
        v_pohybe = false;
        return;
    }
    std::vector<Vec2> points;
    for (int i = 0; i < path->point_count(); ++i) points.push_back(path->point(i));
    if (!hore) std::reverse(points.begin(), points.end());
    engine::Ref<engine::SceneObject> guide_ref(guide);
    // The time grows with the path, so the pace is the same on each one: a length of 20 takes 1.4
    // seconds.
    tw::move_spline(*guide, engine::Spline(route_through(points)), 0.07 * path->length())
        .owned_by(*this)
        .on_update([this, guide_ref] {
            // The guide hangs under the level's item and the figure under the map, so the figure
            // takes over position() rather than the guide's local coordinates.
            if (ja_menu && guide_ref) ja_menu->transform().set_position(guide_ref->transform().position());
        })
        .on_complete([this, hore] {
            // akt changes only on arrival. With akt 2 and ciel 5, on_frame therefore starts three
            // walks one after another.
            akt += hore ? 1 : -1;
            v_pohybe = false;
            nastav_raycast();
            if (!play2) return;
            auto& button = play2->object();
            // The springy entrance is kept for arriving from below at the newest level with the
            // button still hidden. The small scale is set before the button is activated, so it
            // doesn't flash at full size.
            if (hore && akt == levelka && !button.active_self()) {
                button.transform().set_local_scale({0.2f, 0.2f});
                tw::scale(button, 1.0f, 1).ease(Ease::out_elastic);
                if (ps) ps->zahraj_shot("puk2");
            }
            button.set_active(true);
        });
}

// Acts on the marker of the newest level, levelka, and not on the level the figure stands on. An
// inactive or missing marker is left alone.
void _menu::faduj_znacku() {
    auto* item = map_item(levelka);
    auto* marker = item ? item->find("znacka") : nullptr;
    if (!marker || !marker->active_self()) return;
    engine::Ref<engine::SceneObject> marker_ref(marker);
    tw::alpha_tree(*marker, 0, 1).on_complete([marker_ref] {
        if (!marker_ref) return;
        // Opacity is restored only after the marker is switched off, so it doesn't flash back, and
        // the next showing starts fully visible.
        marker_ref->set_active(false);
        for (auto* target : marker_ref->get_components_in_children<engine::AlphaTarget>(true))
            target->set_alpha(1);
    });
}

// The copy is what the player sees growing, while the hidden source supplies the corners. At the
// end the source receives the grown points, because chod reads its route from there.
void _menu::animuj_teren(engine::Terrain& source) {
    if (ps) ps->zahraj("rolling");
    auto& source_object = source.object();
    engine::SceneObject* parent = source_object.parent();
    auto& copy = scene().instantiate(source_object, parent);
    copy.set_name("copy");
    copy.set_active(true);
    source_object.set_active(false);
    // sef travels the route and its position marks the tip of the grown path. uko1 and uko2 are
    // measuring aids: points set as their local positions can be compared as world positions.
    sef = &scene().create_object("sef", parent);
    uko1 = &scene().create_object("uko1", parent);
    uko2 = &scene().create_object("uko2", parent);
    teren = &source;
    teren2 = copy.get_component<engine::Terrain>();

    // The source's points move into the parent's frame; they are the mover's route.
    const float parent_scale = parent ? parent->transform().local_scale().x : 1.0f;
    const Vec2 offset = source_object.transform().local_position().xy();
    std::vector<Vec2> route;
    for (int i = 0; i < source.point_count(); ++i) {
        // With a parent scale of 0.5 and an offset of 1, a coordinate of 3 becomes 3 / 0.5 + 1 =
        // 7. The copy is moved to the origin below because the offset is already contained in the
        // points.
        const Vec2 p = source.point(i) / parent_scale + offset;
        source.set_point(i, p);
        route.push_back(p);
    }

    auto& grown = *teren2;
    copy.transform().set_local_position(Vec3{0, 0, copy.transform().local_position().z});
    grown.clear_points();
    // The grown path begins as a stub of two points. Point 0 stays as the start, the last point is
    // the moving tip, and corners are inserted between them.
    grown.add_point({0, 0}, engine::PointKind::sharp);
    grown.add_point({0.5f, 0}, engine::PointKind::sharp);
    grown.set_point_data(0, source.point_data(0));
    grown.rebuild();

    tw::move_spline(*sef, engine::Spline(route_through(route)), 2)
        .owned_by(*this)
        .on_update([this] {
            if (!teren || !teren2 || !sef || !uko1 || !uko2) return;
            auto& src = *teren;
            auto& dst = *teren2;
            constexpr float kFactor = 0.15f;
            for (int k = 1; k + 1 < src.point_count(); ++k) {
                const Vec2 p = src.point(k);
                // A corner is added only when the tip, scaled back, is less than 1 from it. For a
                // corner at (10, 0), a tip at 1.3 gives 8.67 and is skipped, while 1.4 gives 9.33
                // and passes.
                if (engine::distance(dst.point(dst.point_count() - 1) / kFactor, p) >= 1) continue;
                bool present = false;
                // The tip stays near a corner for several updates, so the inner points already
                // placed are searched first; otherwise the same corner would be inserted
                // repeatedly.
                for (int j = 1; j + 1 < dst.point_count() && !present; ++j) {
                    uko1->transform().set_local_position(p * kFactor);
                    uko2->transform().set_local_position(dst.point(j));
                    present =
                        engine::distance(uko1->transform().position2(), uko2->transform().position2()) < 0.1f;
                }
                if (present) continue;
                engine::log::debug("pridavam");
                // The corner goes in just before the tip. The first lands at index 1 and the
                // second at index 2, so the same index also finds its source point, as long as the
                // corners are met in route order.
                const int at = dst.point_count() - 1;
                dst.insert_point(at, p * kFactor, engine::PointKind::sharp);
                // The corner takes the source's point type too, so the grown path curves as the drawn one.
                dst.set_point_kind(at, src.point_kind(at));
                dst.set_point_control(at, src.point_control(at));
                dst.set_point_data(at, src.point_data(at));
            }
            const Vec2 mover = sef->transform().local_position().xy() * kFactor;
            // The tip moves only when it is more than 0.25 from the corner before it, which avoids
            // a tiny last segment right after an insertion. The shape is rebuilt in this branch
            // only.
            if (engine::distance(dst.point(dst.point_count() - 2), mover) > 0.25f) {
                dst.set_point(dst.point_count() - 1, mover);
                dst.rebuild();
            }
        })
        .on_complete([this] {
            if (!teren || !teren2) return;
            // The walk follows the source path later, so it must hold what was drawn and no more.
            for (int i = 0; i < teren2->point_count() && i < teren->point_count(); ++i)
                teren->set_point(i, teren2->point(i));
            // A source with six points and a grown path with five loses its sixth point here.
            while (teren->point_count() > teren2->point_count())
                teren->remove_point(teren->point_count() - 1);
            teren->rebuild();
            // Must come before the refresh and the marker: nastav_levelky now counts up to
            // levelka, which activates the new level's item that carries the marker.
            hrana_levelka = levelka;
            nastav_levelky();
            if (ps) {
                ps->zastav("rolling");
                ps->zahraj_shot("puk1");
            }
            auto* item = map_item(levelka);
            zn = item ? item->find("znacka") : nullptr;
            if (!zn) return;
            zn->transform().set_local_scale({0, 0});
            zn->set_active(true);
            tw::scale(*zn, 0.5f, 0.5).delay(0.1).ease(Ease::out_elastic).owned_by(*this).on_complete([this] {
                if (!zn) return;
                // Turning the marker back by 30 and then rotating it by 30 ends at the angle it
                // started from, with a swing on the way.
                zn->transform().set_local_rotation(zn->transform().local_rotation() - 30);
                show(zn.get(), "sipka", true);
                tw::rotate_by(*zn, 30, 1).ease(Ease::out_elastic);
            });
        });
}

void _menu::play2_btn_click() {
    const std::string scene_name = numbered("level", ciel);
    // Checked before any state changes, so choosing a level without a scene file leaves the score,
    // the music and hrana_levelka as they were.
    if (!std::filesystem::exists(engine::SceneLoader::resolve_scene_file(scene_name))) {
        ukaz_coming_soon();
        return;
    }
    _game::score = 0;
    _game::score_respawn = 0;
    _game::stars = 0;
    if (ps_melodia) ps_melodia->fade_out("melodia1");
    scena_po_medziscene = scene_name;
    engine::log::info("scena_po_medziscene: " + scena_po_medziscene);
    // otvorenie puts the figure on this level when the menu opens, and levelky_prid compares it
    // with levelka to see whether a level was unlocked since.
    hrana_levelka = ciel;
    spusti_nacitanu_scenu();
}

void _menu::ukaz_coming_soon() {
    auto* notice = levelky ? levelky->object().find("coming_soon") : nullptr;
    if (!notice) {
        engine::log::warning("level " + std::to_string(ciel) + " is coming soon");
        return;
    }
    // A second tap while the notice is showing starts over. Without the cancel, the earlier tap's
    // 1.8 second call would hide the notice too soon.
    tw::cancel(*notice);
    notice->set_active(true);
    notice->transform().set_local_scale({0.3f, 0.3f});
    tw::scale(*notice, 1.0f, 0.6).ease(Ease::out_elastic);
    if (ps) ps->zahraj_shot("puk2");
    engine::Ref<engine::SceneObject> notice_ref(notice);
    tw::call(*notice, 1.8, [notice_ref] {
        if (notice_ref) notice_ref->set_active(false);
    });
}

}  // namespace game
