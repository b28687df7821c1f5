// Leaving the menu: the intermediate scene is held loaded from the menu's opening on, so that leaving
// costs only the fade to black.
#include "engine/core/engine.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/tween/alpha_target.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/screen_cover.hpp"
#include "game/menu/_menu.hpp"

namespace game {

namespace tw = engine::tween;

engine::Routine _menu::AsynchronousLoad(std::string scene) {
    co_await engine::next_frame();
    ao = engine::Engine::current().scenes().load_async(scene, false);
    const auto load = ao;
    while (!load->is_done()) co_await engine::next_frame();
}

void _menu::spusti_nacitanu_scenu() {
    auto release = [this] {
        // The play button can beat the opening step that starts the held load: wait for it then.
        if (ao) {
            ao->set_allow_activation(true);
            return;
        }
        start_routine([](_menu& self) -> engine::Routine {
            co_await engine::until([&self] { return bool(self.ao); });
            self.ao->set_allow_activation(true);
        }(*this));
    };
    if (!zakrytie) {
        release();
        return;
    }
    auto& cover = zakrytie->object();
    tw::cancel(cover);
    for (auto* target : cover.get_components<engine::AlphaTarget>()) target->set_alpha(0);
    cover_catches_taps(cover, true);
    cover.set_active(true);
    tw::alpha(cover, 1, 0.5).on_complete(release);
}

}  // namespace game
