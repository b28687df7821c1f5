#pragma once
// A rope drawn as an open Terrain path through a chain of bodies (`objekty`, in order along the rope).
// When first active the path gets one sharp point per body unless it already has as many; after every
// frame, while the middle body is on screen, each point takes its body's place (the rope's object is
// neither rotated nor scaled). Off screen the drawing is left as it was.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class SceneNeeds;
class Terrain;
}  // namespace engine

namespace game {

class snura_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    static constexpr float kOnScreenMargin = 40;

    std::vector<engine::Ref<engine::SceneObject>> objekty;
    engine::Ref<engine::Terrain> teren;

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void after_frame() override;
};

}  // namespace game
