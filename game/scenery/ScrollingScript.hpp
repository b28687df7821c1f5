#pragma once
// The far row of a level's background: a horizontal row of evenly spaced sprite tiles (the direct
// children of this object that carry a sprite renderer) drawn by the "back_camera". Every frame the
// row follows 80% of the main camera's x, sinks a little as the player climbs (and rises as it falls,
// within `min_posun_y`..`max_posun_y` of the player's start height), the back camera is kept over the
// main camera, and a tile that has left the view behind the player is moved to the row's other end,
// so the row never ends. A row needs at least two tiles; with fewer it logs "Nothing to scroll!" and
// only follows the camera.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class Camera;
class SceneNeeds;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ScrollingScript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    float offset = 5;
    float rychlost_scrollovania = 0.8f;
    float max_posun_y = 50;
    float min_posun_y = -30;
    std::vector<engine::Ref<engine::SpriteRenderer>> backgroundPart;
    engine::Vec2 repeatableSize;
    engine::Ref<engine::SceneObject> poz_stat;
    engine::Ref<engine::SceneObject> cam;
    engine::Ref<engine::SceneObject> cam_hl;
    engine::Ref<engine::Camera> kamera;
    engine::Vec2 speed;
    float start_size_kamera = 0;
    engine::Vec2 start_scale;
    float povodna_poloha_y = 0;
    float povodna_poloha_y_auta = 0;
    float povodna_poloha_y_cam = 0;
    engine::Vec3 povodna_poloha_pozadie_staticke;
    engine::Ref<engine::SpriteRenderer> first, second, last, second_last;
    float delta = 0;

    // Sorts the tiles by x, rightmost first, and finds the two tiles at each end and the spacing.
    void zorad_backgroundPart();

    void on_first_active() override;
    void on_frame() override;

    // The back camera, its static layer and the main camera.
    void find_parts(engine::SceneNeeds& needs);

  private:
    // Moves every tile along x by `dx` world units.
    void shift_tiles(float dx);
    bool start_height_known_ = false;
};

}  // namespace game
