#pragma once
// The microphone on the main menu: an interface element the user drags. While it is held the menu
// music fades out and the singer may sing (`zapnuty`); let go, it springs back to where the drag
// began (0.45 s, elastic) and the music returns. It stays inside its parent's rectangle (treated as
// centred on the parent's pivot).
//
// Callbacks: the drag events of the pointer on this element (begin, move, end), on the main thread.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class RectTransform;
class SceneNeeds;
}  // namespace engine

namespace game {

class mikrofon_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    // The parent rectangle's upper-right corner in the parent's frame, taken when a drag begins.
    engine::Vec2 limits{};
    // The microphone is being dragged: the singer may sing.
    static bool zapnuty;
    // World position when the drag began.
    engine::Vec2 poloha_povodna{};

    // The rectangle it stays in: its parent's.
    engine::Ref<engine::RectTransform> frame;
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_drag_begin(const engine::PointerEvent& event) override;
    void on_drag(const engine::PointerEvent& event) override;
    void on_drag_end(const engine::PointerEvent& event) override;
};

}  // namespace game
