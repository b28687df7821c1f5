/*
 * Turns input events into JSON objects and back. There is no type field: the kind of an event is
 * told by which key the object has, such as "mouse" or "finger". ToJson and
 * input_event_from_json() must therefore agree on the keys and fields of each kind. Bad input ends
 * in an exception, either std::invalid_argument from here or one of the JSON library's own.
 */
#include "engine/input/input_event_json.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/input/touch.hpp"

namespace engine {
namespace {

using nlohmann::json;

json position_json(Vec2 p) {
    return json::array({p.x, p.y});
}

Vec2 read_position(const json& j, const char* key) {
    // at() throws the JSON library's exception when the key is missing; the check below covers a
    // value of the wrong shape.
    const json& p = j.at(key);
    if (!p.is_array() || p.size() != 2 || !fits_float(p[0]) || !fits_float(p[1]))
        throw std::invalid_argument(std::string("\"") + key + "\" must be [x, y]");
    return {p[0].get<float>(), p[1].get<float>()};
}

// Strict on purpose of meaning: a missing "down" or a 1 is refused, although the event structs
// default to true.
bool read_down(const json& j) {
    if (!j.contains("down") || !j["down"].is_boolean())
        throw std::invalid_argument("\"down\" must be true or false");
    return j["down"].get<bool>();
}

// lookup takes a name and returns an optional. A value that is not a string ends in the same error
// as an unknown name, and dump() shows it as written, quotes included.
template <class E, class Lookup>
E read_name(const json& j, const char* key, Lookup lookup) {
    const json& v = j.at(key);
    if (v.is_string())
        if (auto e = lookup(v.get<std::string>())) return *e;
    throw std::invalid_argument(std::string("unknown ") + key + " " + v.dump());
}

FingerAction read_action(const json& j) {
    // A missing "action" reads as an empty string and so reaches the throw at the end.
    const std::string a = j.value("action", "");
    if (a == "down") return FingerAction::down;
    if (a == "move") return FingerAction::move;
    if (a == "up") return FingerAction::up;
    throw std::invalid_argument("\"action\" must be \"down\", \"move\" or \"up\"");
}

const char* action_name(FingerAction a) {
    switch (a) {
        case FingerAction::down:
            return "down";
        case FingerAction::move:
            return "move";
        case FingerAction::up:
            return "up";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

// std::visit needs an overload for each alternative of InputEvent, so a new event kind does not
// compile until it is added here. The reading side has no such check. The JSON library makes an
// object of a braced list of pairs that start with a string: {{"focus_lost", true}} becomes
// {"focus_lost": true}.
struct ToJson {
    json operator()(const KeyEvent& e) const { return {{"key", key_name(e.key)}, {"down", e.down}}; }
    json operator()(const MouseMoveEvent& e) const { return {{"mouse", position_json(e.position)}}; }
    json operator()(const MouseButtonEvent& e) const {
        return {{"mouse_button", mouse_button_name(e.button)}, {"down", e.down}};
    }
    json operator()(const FingerEvent& e) const {
        // The device's own id is stored, not the small finger id, so an event read back goes
        // through the same mapping as a live one.
        return {{"finger", e.device_finger},
                {"action", action_name(e.action)},
                {"position", position_json(e.position)}};
    }
    json operator()(const CancelTouchesEvent&) const { return {{"cancel_touches", true}}; }
    json operator()(const FocusLostEvent&) const { return {{"focus_lost", true}}; }
    json operator()(const GamepadAxisEvent& e) const {
        return {{"gamepad_axis", gamepad_axis_name(e.axis)}, {"value", e.value}};
    }
    json operator()(const GamepadButtonEvent& e) const {
        return {{"gamepad_button", gamepad_button_name(e.button)}, {"down", e.down}};
    }
    json operator()(const GamepadResetEvent&) const { return {{"gamepad_reset", true}}; }
};

}  // namespace

json input_event_to_json(const InputEvent& event) {
    return std::visit(ToJson{}, event);
}

InputEvent input_event_from_json(const json& j) {
    if (!j.is_object()) throw std::invalid_argument("an input event must be an object");
    // The keys are tried in a fixed order and the first match decides: an object with both "key"
    // and "mouse" is read as a key event, and "mouse" is ignored.
    if (j.contains("key")) return KeyEvent{read_name<Key>(j, "key", key_from_name), read_down(j)};
    if (j.contains("mouse")) return MouseMoveEvent{read_position(j, "mouse")};
    if (j.contains("mouse_button"))
        return MouseButtonEvent{read_name<MouseButton>(j, "mouse_button", mouse_button_from_name),
                                read_down(j)};
    if (j.contains("finger")) {
        // Checked first because get() would quietly cut 1.5 down to 1.
        if (!j["finger"].is_number_integer()) throw std::invalid_argument("\"finger\" must be an integer");
        return FingerEvent{j["finger"].get<std::int64_t>(), read_action(j), read_position(j, "position")};
    }
    // For the events without data only the presence of the key counts, not its value.
    if (j.contains("cancel_touches")) return CancelTouchesEvent{};
    if (j.contains("focus_lost")) return FocusLostEvent{};
    if (j.contains("gamepad_axis")) {
        if (!j.contains("value") || !fits_float(j["value"]))
            throw std::invalid_argument("\"value\" must be a number");
        return GamepadAxisEvent{read_name<GamepadAxis>(j, "gamepad_axis", gamepad_axis_from_name),
                                j["value"].get<float>()};
    }
    if (j.contains("gamepad_button"))
        return GamepadButtonEvent{read_name<GamepadButton>(j, "gamepad_button", gamepad_button_from_name),
                                  read_down(j)};
    if (j.contains("gamepad_reset")) return GamepadResetEvent{};
    // An empty object ends here too, with the message "unknown input event {}".
    throw std::invalid_argument("unknown input event " + j.dump());
}

}  // namespace engine
