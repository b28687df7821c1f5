/*
 * Makes one alpha change at first activation, and again whenever the registered operation is
 * called, on the first target that fits.
 */
#include "game/scenery/set_alpha.hpp"

#include "engine/core/type_builder.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/shapes/terrain.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

engine::TypeInfo set_alpha::describe() {
    return engine::describe<set_alpha>("set_alpha")
        .field("alpha", &set_alpha::alpha)
        .field("vratane_deti", &set_alpha::vratane_deti)
        .operation("nastav_alfu", &set_alpha::nastav_alfu);
}

void set_alpha::on_first_active() {
    nastav_alfu();
}

void set_alpha::nastav_alfu() {
    if (auto* image = object().get_component<engine::UiImage>()) {
        image->set_alpha(0);
    } else if (auto* shape = object().get_component<engine::Terrain>()) {
        shape->set_alpha(0);
        shape->rebuild();
    } else if (vratane_deti) {
        // An image or terrain on this object is handled before the flag is looked at; the tree
        // change is a tween of zero duration owned by this component.
        engine::tween::alpha_tree(object(), alpha, 0).owned_by(*this);
    } else if (auto* sprite = object().get_component<engine::SpriteRenderer>()) {
        sprite->set_alpha(0);
    }
}

}  // namespace game
