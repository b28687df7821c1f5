/*
 * Tells the registry about the game's types by hand: one call for each behaviour class, plus one
 * reset function for a class that is not itself added. Each add call names its class as a template
 * argument, so that class's header has to be included above. A new behaviour therefore needs two
 * edits here, its include and its add line. The lines are grouped only loosely, so search for the
 * class name before adding one.
 */
#include "game/register_game_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/level/HUDFPS.hpp"
#include "game/level/_game.hpp"
#include "game/level/_moje.hpp"
#include "game/level/comfort_toggle.hpp"
#include "game/level/log_skript.hpp"
#include "game/level/moj_btn_skript.hpp"
#include "game/level/moj_btn_vlastnosti.hpp"
#include "game/level/set_cursor.hpp"
#include "game/level/singleton.hpp"
#include "game/mechanisms/voda_skript.hpp"
#include "game/mechanisms/vypinac_paka_skript01.hpp"
#include "game/mechanisms/vypinac_paka_skript02.hpp"
#include "game/mechanisms/vypinac_paka_skript03.hpp"
#include "game/mechanisms/vypinac_paka_skript04.hpp"
#include "game/mechanisms/vypinac_paka_skript05.hpp"
#include "game/mechanisms/vypinac_paka_skript06.hpp"
#include "game/mechanisms/vypinac_skript01.hpp"
#include "game/mechanisms/vypinac_skript02.hpp"
#include "game/mechanisms/vypinac_skript03.hpp"
#include "game/mechanisms/vypinac_skript04.hpp"
#include "game/mechanisms/vypinac_skript05.hpp"
#include "game/menu/GDPR.hpp"
#include "game/menu/_menu.hpp"
#include "game/menu/mapa_kamera_skript.hpp"
#include "game/menu/preloader_skript.hpp"
#include "game/menu_character/funny_tween.hpp"
#include "game/menu_character/mikrofon_skript.hpp"
#include "game/menu_character/oblaky_menu_skript.hpp"
#include "game/menu_character/spevak_skript.hpp"
#include "game/movers/kamen2_skript.hpp"
#include "game/movers/kamen_skript.hpp"
#include "game/movers/nahodna_rotacia.hpp"
#include "game/movers/nastav_pseudorychlost.hpp"
#include "game/movers/nastav_rychlost.hpp"
#include "game/movers/pohyb_kocky_skript.hpp"
#include "game/movers/pohyb_trajektoria01.hpp"
#include "game/movers/pohyb_trajektoria02.hpp"
#include "game/movers/postupna_rotacia.hpp"
#include "game/movers/posuvac_skript.hpp"
#include "game/movers/preklapacka_skript.hpp"
#include "game/movers/pseudokladka_skript.hpp"
#include "game/movers/vytah_skript.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/checkpoint_flag.hpp"
#include "game/player/coin.hpp"
#include "game/player/cumil_skript.hpp"
#include "game/player/helper_skript.hpp"
#include "game/player/move_controller.hpp"
#include "game/player/mracivec_skript.hpp"
#include "game/player/ovladanie_skript.hpp"
#include "game/player/respawn_jelly.hpp"
#include "game/player/smrt_skript.hpp"
#include "game/player/sopel_skript.hpp"
#include "game/player/trajo_skript.hpp"
#include "game/player/znovuzrodenie_skript.hpp"
#include "game/player/zoomovac_offsetu_skript.hpp"
#include "game/scenery/ScrollingScript.hpp"
#include "game/scenery/animacia_fen.hpp"
#include "game/scenery/obrazok_skript.hpp"
#include "game/scenery/oko_skript.hpp"
#include "game/scenery/pozadie_skript.hpp"
#include "game/scenery/rotacia_particles.hpp"
#include "game/scenery/set_alpha.hpp"
#include "game/scenery/trava_skript.hpp"
#include "game/sound/PlaySound.hpp"
#include "game/sound/default_volume_skript.hpp"
#include "game/sound/hlasitost_podla_vzdialenosti.hpp"
#include "game/sound/player_prefs.hpp"
#include "game/sound/pocet_dotykov_skript.hpp"
#include "game/sound/prepni_button.hpp"
#include "game/sound/zahraj_zvuk_skript.hpp"
#include "game/sound/zvuk_cart.hpp"
#include "game/sound/zvuk_hit_skript.hpp"
#include "game/sound/zvuk_kamen_skript.hpp"
#include "game/sound/zvuk_motor.hpp"
#include "game/sound/zvuk_podla_polohy.hpp"
#include "game/sound/zvuk_podla_rychlosti.hpp"
#include "game/zones/balon_skript.hpp"
#include "game/zones/kopiruj_polohu.hpp"
#include "game/zones/neklop.hpp"
#include "game/zones/snura_skript.hpp"
#include "game/zones/trampolina_skript.hpp"

namespace game {

void register_game_types(engine::TypeRegistry& registry) {
    // Only the reset function is handed over. _moje itself has no add line in this table, so its
    // header is included for this call alone.
    registry.add_class_state_reset(&_moje::reset_class_state);
    registry.add<_menu>();
    // Stands apart from the other classes of the player headers, which come further down. Its
    // description exposes the target and the two random ranges; the position to return to is taken
    // on activation and cannot be set.
    registry.add<znovuzrodenie_skript>();
    // The classes of the sound headers run from here to zvuk_podla_rychlosti, with comfort_toggle
    // from the level headers among them.
    registry.add<PlaySound>();
    registry.add<default_volume_skript>();
    registry.add<player_prefs>();
    registry.add<prepni_button>();
    registry.add<comfort_toggle>();
    registry.add<hlasitost_podla_vzdialenosti>();
    registry.add<pocet_dotykov_skript>();
    registry.add<zahraj_zvuk_skript>();
    registry.add<zvuk_cart>();
    registry.add<zvuk_hit_skript>();
    registry.add<zvuk_kamen_skript>();
    registry.add<zvuk_motor>();
    registry.add<zvuk_podla_polohy>();
    registry.add<zvuk_podla_rychlosti>();
    registry.add<_game>();
    registry.add<cumil_skript>();
    registry.add<neklop>();
    registry.add<kopiruj_polohu>();
    registry.add<trampolina_skript>();
    // Numbered variants are separate classes, so each needs its own line and registering one does
    // not cover the next. The vypinac_paka variants are listed further down.
    registry.add<vypinac_skript01>();
    registry.add<vypinac_skript02>();
    registry.add<vypinac_skript03>();
    registry.add<vypinac_skript04>();
    registry.add<vypinac_skript05>();
    registry.add<GDPR>();
    registry.add<preloader_skript>();
    registry.add<funny_tween>();
    registry.add<oblaky_menu_skript>();
    registry.add<ovladanie_skript>();
    // Other classes in this table lean on this one: zoomovac_offsetu_skript, ScrollingScript and
    // oko_skript read its static centrum_rb, and their work stops while that reference is empty.
    registry.add<move_controller>();
    // Found by its type on the main camera. While it is not found, ScrollingScript leaves its row
    // where it is and zoomovac_offsetu_skript ignores what enters its zone.
    registry.add<Awesome2DCamera>();
    // Its awe and go fields are described too, but activation overwrites both, so only extra_zoom
    // and extra_offset are worth setting on a zone.
    registry.add<zoomovac_offsetu_skript>();
    registry.add<mracivec_skript>();
    registry.add<sopel_skript>();
    registry.add<set_cursor>();
    registry.add<singleton>();
    registry.add<log_skript>();
    registry.add<HUDFPS>();
    registry.add<moj_btn_skript>();
    registry.add<moj_btn_vlastnosti>();
    registry.add<checkpoint_flag>();
    registry.add<coin>();
    registry.add<helper_skript>();
    // Describes min_vzd alone; the references to the player and the line are looked up on
    // activation.
    registry.add<trajo_skript>();
    registry.add<respawn_jelly>();
    registry.add<smrt_skript>();
    registry.add<mapa_kamera_skript>();
    registry.add<spevak_skript>();
    registry.add<mikrofon_skript>();
    // Two of its described fields do not keep a value set from outside: povodna_poloha_y is
    // overwritten on activation, and delta whenever the tiles are sorted.
    registry.add<ScrollingScript>();
    registry.add<pozadie_skript>();
    registry.add<trava_skript>();
    registry.add<animacia_fen>();
    registry.add<rotacia_particles>();
    registry.add<set_alpha>();
    // Names its own counter reset inside describe(), so unlike _moje it needs no separate
    // add_class_state_reset call here.
    registry.add<obrazok_skript>();
    // Describes no fields: what it needs from its object is a child at the path "podoko/zrenicka".
    registry.add<oko_skript>();
    registry.add<postupna_rotacia>();
    registry.add<nahodna_rotacia>();
    registry.add<preklapacka_skript>();
    registry.add<pseudokladka_skript>();
    registry.add<pohyb_kocky_skript>();
    registry.add<kamen_skript>();
    registry.add<kamen2_skript>();
    registry.add<vypinac_paka_skript01>();
    registry.add<vypinac_paka_skript02>();
    registry.add<vypinac_paka_skript03>();
    registry.add<vypinac_paka_skript04>();
    registry.add<vypinac_paka_skript05>();
    registry.add<vypinac_paka_skript06>();
    // Path movers, elevators and pushers.
    registry.add<pohyb_trajektoria01>();
    registry.add<pohyb_trajektoria02>();
    registry.add<nastav_rychlost>();
    registry.add<nastav_pseudorychlost>();
    registry.add<vytah_skript>();
    registry.add<posuvac_skript>();
    // Water, balloons and their strings.
    registry.add<voda_skript>();
    registry.add<balon_skript>();
    registry.add<snura_skript>();
}

}  // namespace game
