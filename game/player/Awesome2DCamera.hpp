#pragma once
// The level's camera work, on the main camera: after every frame's updates it places the camera over
// the player's soft body ("ja/SoftBody") with a fixed offset, a look-ahead in the direction last
// steered, the zones' extra zoom and offset and a short random shake; it keeps the view between the
// scene objects "border_left" and "border_right" and sets the orthographic size (half-height).
// Clearing `target` stops it: the camera keeps its last place and size.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info.hpp"
#include "engine/tween/tween_desc.hpp"

namespace engine {
class Camera;
class SceneNeeds;
}  // namespace engine

namespace game {

class move_controller;

class Awesome2DCamera : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    float shakeDuration = 0;
    float shakeAmount = 10;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> target_zaloha;
    float zoom = 6;
    engine::Vec3 offset{0, 1.5f, -5};
    engine::Vec2 extra_offset;
    float extra_zoom = 0;
    engine::Vec2 banner_offset{0, 0.8f};
    float banner_zoom_koef = 1.1f;
    float b_on = 0;
    engine::Vec3 targetPos;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::SceneObject> border_left_object;
    engine::Ref<engine::SceneObject> border_right_object;
    float border_left = 0;
    float border_right = 0;
    float border_right_zaloha = 0;
    float minX = 0;
    float maxX = 0;
    float facing_offset = 3;
    float facing_offset2 = 0;
    engine::TweenId look_ahead_tween = 0;  // the running turn of the look-ahead
    engine::Ref<move_controller> mc;
    int smer_zaloha = 0;
    engine::Vec2 velocity;

    // Shakes; a new one replaces the one in progress.
    void zatras();
    void zatras_silno();
    void zatras_megasilno();

    // Its camera and the level's borders "border_left" and "border_right".
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void after_frame() override;

  private:
    void turn_look_ahead(float zoom_factor);
};

}  // namespace game
