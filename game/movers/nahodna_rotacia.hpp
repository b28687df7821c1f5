#pragma once
// Turns its object to a random angle between 0 and 180 degrees when first active, so that rows of the
// same piece do not all stand alike.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace game {

class nahodna_rotacia : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    void on_first_active() override;
};

}  // namespace game
