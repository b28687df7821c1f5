#pragma once
// Hover and click feedback of an interface button: the sounds "button_over" and "button_click" on
// "Canvas/gramec", an optional hover colour and hover scale (from moj_btn_vlastnosti on the same
// button), and the hand pointer of the main camera's set_cursor while the pointer is over it.
//
// Callbacks: on_first_active finds the sounds and the pointer and records the scene's colour and
// scale; pointer enter, exit and click arrive from the interface's event system.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class SceneNeeds;
}

namespace game {

class PlaySound;
class set_cursor;

class moj_btn_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    bool zvuk_over = true;
    bool zvuk_click = true;
    bool zmen_farbu = false;
    bool zmen_scale = false;
    engine::Color povodna_farba{1, 1, 1, 1};
    engine::Vec2 povodna_scale{1, 1};
    engine::Color nova_farba{0, 0, 0, 0};
    float nova_scale = 1.2f;
    engine::Ref<PlaySound> ps;
    engine::Ref<set_cursor> sc;

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_pointer_enter(const engine::PointerEvent&) override;
    void on_pointer_exit(const engine::PointerEvent&) override;
    void on_pointer_click(const engine::PointerEvent&) override;

  private:
    void restore_look();
};

}  // namespace game
