#pragma once
// The level map's camera. The map's paths are world renderers (terrain lines) standing inside the
// menu's canvas, whose elements have screen pixels as world positions; this camera keeps itself over
// the screen one pixel per world unit, so it draws them exactly under the canvas's map items. Its
// culling mask should hold only the map's layer, and it draws over the main camera without clearing.
//
// Callbacks: on_first_active and after_frame (the screen may change size between frames).
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class Camera;
class SceneNeeds;
}  // namespace engine

namespace game {

class mapa_kamera_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::Camera> camera;
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void after_frame() override { nastav(); }

  private:
    void nastav();
};

}  // namespace game
