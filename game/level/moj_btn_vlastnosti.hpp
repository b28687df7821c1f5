#pragma once
// Per-button choices for moj_btn_skript on the same button: sounds, hover colour and hover scale.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace game {

class moj_btn_vlastnosti : public engine::Component {
  public:
    static engine::TypeInfo describe();

    bool zvuk_over = true;
    bool zvuk_click = true;
    bool zmen_farbu = false;
    engine::Color zmenena_farba{0, 0, 0, 0};
    bool zmen_scale = false;
    float zmenena_scale = 1.2f;
};

}  // namespace game
