#pragma once
// A stone's voice: a rolling rumble while it rolls on tagged ground (kept 0.2 s past the last contact,
// so small hops do not cut it) and a random thump on a hard landing while the rumble is silent. Sits
// on the stone's own object, which has the child "gramec_kamen" with "buch1".."buch3" and the looping
// "rolling". A ball (`gula`) measures its spin instead of its sliding speed.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class AudioSource;
class RigidBody;
class SceneNeeds;
}  // namespace engine

namespace game {

class PlaySound;

class zvuk_kamen_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    float min_rychlost = 1;
    float min_rychlost_buch = 2;
    std::vector<std::string> tags;
    float rychlost = 0;
    int pocet_dotykov = 0;
    engine::Ref<engine::AudioSource> zvuk_kamen;
    float cas_nedotyku = 0;
    float cas_buch = 0;
    engine::Ref<PlaySound> ps;
    bool gula = false;

    // The sounds under "gramec_kamen"; a ball's own body.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;
    void on_collision_begin(const engine::Collision& collision) override;
    void on_collision_stay(const engine::Collision& collision) override;
    void on_collision_end(const engine::Collision& collision) override;

  private:
    int matches(const engine::Collision& collision) const;

    engine::Ref<engine::RigidBody> rb_;
};

}  // namespace game
