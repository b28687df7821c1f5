#pragma once
// Makes its object transparent when it first becomes active, the first of these that applies: an
// interface image, a terrain shape (then rebuilt), with `vratane_deti` the object and everything
// under it (to `alpha`), else its sprite. Only the whole-tree case uses `alpha`; the others go to 0.
// Fade-ins start from here.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace game {

class set_alpha : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    float alpha = 0;
    bool vratane_deti = true;

    void nastav_alfu();

    void on_first_active() override;
};

}  // namespace game
