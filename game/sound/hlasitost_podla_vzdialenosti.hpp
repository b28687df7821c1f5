#pragma once
// Sounds play unplaced (no distance attenuation), so a part that keeps moving for the whole level, a
// tipper or a stone rolling between its markers, would be heard from one end of the level to the
// other. This fades its sound with the distance from the main camera: the source's own volume within
// `plna_do`, silence beyond `ticho_od`, a straight fade between. It sets only the volume, so it goes
// with the sounds that mute and unmute (`zvuk_podla_polohy`, `zvuk_podla_rychlosti`, `zvuk_motor`,
// the stones' rolling), not with `zvuk_cart`, which sets the volume itself.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class AudioSource;
class SceneNeeds;
class SceneObject;
}  // namespace engine

namespace game {

class hlasitost_podla_vzdialenosti : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::AudioSource> zvuk;
    float plna_do = 14;
    float ticho_od = 28;
    // The source's volume when first active: heard at it near the camera.
    float hlasitost = 1;

    // The sound, and the main camera it is heard from.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;

  private:
    engine::Ref<engine::SceneObject> camera_;
};

}  // namespace game
