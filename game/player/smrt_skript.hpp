#pragma once
// Makes its object lethal to the player: spikes, saws, pits. A part of the player (layer "ja")
// touching it, by trigger or collision, kills the player once; loose pieces of the burst are impaled
// on it with a fixed joint (one per strand), and a saw sparks once through its child
// "gramec_pila/pila_iskra". Anything not on the layer "ja" is ignored.
//
// Callbacks: on_first_active finds the level camera; contacts arrive after the physics step that made
// them, so joints may be added there.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class SceneNeeds;
}

namespace game {

class Awesome2DCamera;

class smrt_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    // A pit: the player falls in whole, no burst, and the camera stops following.
    bool jama = true;
    engine::Ref<Awesome2DCamera> awe;
    // Do not impale loose pieces.
    bool nenapichni_na_osten = false;
    // The burst pieces draw in front.
    bool zmen_sortinglayer = false;
    // Turn the body belly-up on death.
    bool hore_brucho = false;

    void vyhodnot_dotyk(engine::SceneObject* go);
    // True when go's parent is a strand ("sopel") that already holds an impaled piece.
    bool sopel_napichnuty(engine::SceneObject* go);

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_collision_begin(const engine::Collision& collision) override;

  private:
    void impale(engine::SceneObject& go);
    void spark();
};

}  // namespace game
