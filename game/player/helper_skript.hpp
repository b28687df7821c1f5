#pragma once
// A hint sign: bobs back and forth along its own x axis, can start invisible and fade in when the
// player nears `zobrazovaci_target`, and fades out when the player nears `skryvaci_target`; each fade
// happens at most once. A sign left of where the player started is not shown at all.
//
// Callbacks: on_first_active starts the bobbing and finds the player; on_frame watches the distances.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class SceneNeeds;
class SpriteRenderer;
}  // namespace engine

namespace game {

class helper_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    bool neviditelny_na_zaciatku = false;
    bool zobraz = false;
    bool skry = true;
    // Unset: the sign itself.
    engine::Ref<engine::SceneObject> zobrazovaci_target;
    engine::Ref<engine::SceneObject> skryvaci_target;
    // How near (units) the player must come to a spot.
    float vzd_min = 4;
    float full_alpha = 0.7f;
    // Fade-out time (s); the fade-in takes 0.6 of it.
    float cas_fade = 0.7f;
    engine::Ref<engine::SceneObject> ja;
    bool neukazuj_ak_respawn_za_mnou = true;

    // Makes the sign fully transparent (the argument is not used).
    void nastav_alpha(float a);

    engine::Ref<engine::SpriteRenderer> obrazok;
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;

  private:
    engine::SpriteRenderer* sprite() const;
    bool player_near(const engine::Ref<engine::SceneObject>& spot) const;
};

}  // namespace game
