/*
 * Registers the fields of a plain data component under their names; it has no behaviour of its
 * own, and moj_btn_skript copies the values once, on its first activation, so later changes do not
 * reach the button.
 */
#include "game/level/moj_btn_vlastnosti.hpp"

#include "engine/core/type_builder.hpp"

namespace game {

engine::TypeInfo moj_btn_vlastnosti::describe() {
    return engine::describe<moj_btn_vlastnosti>("moj_btn_vlastnosti")
        .field("zvuk_over", &moj_btn_vlastnosti::zvuk_over)
        .field("zvuk_click", &moj_btn_vlastnosti::zvuk_click)
        .field("zmen_farbu", &moj_btn_vlastnosti::zmen_farbu)
        .field("zmenena_farba", &moj_btn_vlastnosti::zmenena_farba)
        .field("zmen_scale", &moj_btn_vlastnosti::zmen_scale)
        .field("zmenena_scale", &moj_btn_vlastnosti::zmenena_scale);
}

}  // namespace game
