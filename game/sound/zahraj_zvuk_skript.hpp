#pragma once
// A trigger zone that plays its sound when a collider whose name begins with one of `zaciatky_mien`
// enters, at most `pocet_spusteni` times, and shakes the camera lightly when the sound is heard there.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class AudioSource;
class SceneNeeds;
}  // namespace engine

namespace game {

class Awesome2DCamera;

class zahraj_zvuk_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    std::vector<std::string> zaciatky_mien;
    engine::Ref<engine::AudioSource> zvuk_on_enter;
    int pocet_spusteni = 99999;
    bool zatras = false;

    // The sound, its trigger collider and, to shake, the main camera's camera work.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_trigger_enter(engine::Collider& other) override;

  private:
    void shake_if_heard();

    engine::Ref<Awesome2DCamera> camera_;
};

}  // namespace game
