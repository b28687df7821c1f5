#pragma once
// What the elevator and the pusher share: a trigger zone that counts the player's central point
// inside it (`pocet_dotykov`; colliders of any other body, the outline points included, are
// ignored) and, every physics step while it is inside, pushes the central point alone by `sila`
// along the zone's own angle (0 right, 90 up). A count left by a player that is gone is dropped.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class RigidBody;
class SceneNeeds;
}  // namespace engine

namespace game {

class push_zone : public engine::Behaviour {
  public:
    float sila = 100;
    int pocet_dotykov = 0;

    // A trigger collider on its own object.
    virtual void find_parts(engine::SceneNeeds& needs);

    void on_first_active() override;
    // Switched off, it hears no exit: it lets go now and counts afresh when switched on again.
    void on_disable() override;
    void on_physics_step() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

  protected:
    // Whether this step pushes, given that the player is inside.
    virtual bool pushes() const { return true; }
    // After the count changed.
    virtual void count_changed() {}

  private:
    bool is_centre(const engine::Collider& other) const;

    // The central point counted, so that its loss (the player gone) clears the count.
    engine::Ref<engine::RigidBody> counted;
};

}  // namespace game
