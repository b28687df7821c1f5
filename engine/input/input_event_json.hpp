#pragma once
// InputEvent <-> the JSON object used in replay files:
//   {"key": "right", "down": true}            {"mouse": [x, y]}
//   {"mouse_button": "left", "down": true}    {"finger": 3, "action": "down", "position": [x, y]}
//   {"cancel_touches": true}                  {"gamepad_axis": "left_x", "value": 0.5}
//   {"gamepad_button": "a", "down": true}     {"gamepad_reset": true}
//   {"focus_lost": true}
// Positions are screen pixels, origin bottom-left.
#include <nlohmann/json.hpp>

#include "engine/input/input_event.hpp"

namespace engine {

nlohmann::json input_event_to_json(const InputEvent& event);
// Throws std::invalid_argument saying what was expected.
InputEvent input_event_from_json(const nlohmann::json& j);

}  // namespace engine
