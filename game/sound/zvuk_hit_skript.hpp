#pragma once
// A crate's thump: a random "buch1".."buch3" when the body makes a new contact faster than
// `min_rychlost`, at most one per 0.5 s. Sits on a child of the body, with the sound player on its
// own object; the body's object carries the contact counter.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class RigidBody;
class SceneNeeds;
}  // namespace engine

namespace game {

class PlaySound;
class pocet_dotykov_skript;

class zvuk_hit_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::RigidBody> rb;
    float min_rychlost = 0;
    engine::Ref<PlaySound> ps;
    int pocet_dotykov = 0;
    int pocet_dotykov_zaloha = 0;
    float cas_zvuku = 0;

    // The parent's body and its contact counter, the thumps on the own object.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;

  private:
    engine::Ref<pocet_dotykov_skript> counter_;
};

}  // namespace game
