#pragma once
// Water: the floating is the BuoyancyEffector on the same object; this class adds what the player
// sees and hears of it. The object also carries a trigger collider covering the water and a closed
// Terrain whose path outlines it (local points, the object neither rotated nor scaled); its top points
// are the surface.
//
//   trigger enter/exit  the player's central point: in-water flag (counted over overlapping waters),
//                       and when crossing faster than 5 units/s vertically a splash ("splash1" in,
//                       "splash2" out), a burst of drops and a wave. A body whose object's name holds
//                       "splash" falling in more than 3 units from the player splashes too, without a
//                       wave.
//   on_frame            the under-water loop while the central point is more than 1 unit deep; a wave
//                       drags the surface point nearest the crossing with the central point for 0.25 s,
//                       then springs it back to rest over 4 s with an elastic ease. Each point has its
//                       own spring-back, so a new crossing never leaves an earlier point dented.
// Sounds and drops are the player's: the channels of "gramec" under the soft body's object and the
// particle system "particles_voda" beside it, found again whenever the player is a new one.
#include <map>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/tween/tween_desc.hpp"

namespace engine {
class BuoyancyEffector;
class ParticleSystem;
class SceneNeeds;
class SoftBody;
class Terrain;
class Transform;
}  // namespace engine

namespace game {

class PlaySound;

class voda_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    static constexpr float kFastCrossing = 5;
    static constexpr float kWaveFollowTime = 0.25f;
    static constexpr float kSpringBackTime = 4;
    static constexpr float kUnderWaterDepth = 1;

    engine::Ref<engine::Terrain> teren;
    int najblizsi_bod = 0;
    engine::Vec2 poloha_najblizsieho_bodu;
    float najmensia_vzd = 0;
    bool nasleduj_ponoreny_objekt = false;
    float trvanie_vlny = 0;
    // The path points when first active: the water's rest shape.
    std::vector<engine::Vec2> bodiky;
    engine::Ref<PlaySound> ps;
    bool zvuk_pod_vodou = false;
    bool zvuk_pod_vodou_zaloha = false;
    bool v_tejto_vode = false;
    engine::Ref<engine::ParticleSystem> particle_voda;

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
    void on_frame() override;

    // Picks the surface point nearest `other`'s body to drag (none while the player is dead).
    void vyhodnot_dotyk(engine::Collider& other);
    // A burst of drops at `obj`, turned by its body's velocity; below it into the water, above it out.
    void ukaz_kvapky(engine::Transform& obj, bool do_vody);
    // The spring-back of the dragged point to its rest position.
    void vytvor_vlnu();

  private:
    bool is_centre(const engine::Collider& other) const;
    // The player's sound player and drops, looked up again for each new player.
    bool find_player_parts();
    void play(const char* channel);
    void splash(engine::Collider& other, const char* channel, bool do_vody);
    engine::Vec2 centre_in_terrain() const;
    void follow_centre();

    engine::Ref<engine::BuoyancyEffector> buoyancy_;
    engine::Ref<engine::SoftBody> parts_of_;
    // The running spring-back of each surface point, by path index.
    std::map<int, engine::TweenId> spring_backs_;
};

}  // namespace game
