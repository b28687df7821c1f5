#pragma once
// A hum heard only while its object moves: muted in every frame the object stands where it stood the
// frame before.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class AudioSource;
class SceneNeeds;
}  // namespace engine

namespace game {

class zvuk_podla_polohy : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::AudioSource> zvuk;
    engine::Vec2 poloha_zaloha;

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;
};

}  // namespace game
