#pragma once
// A joint motor as game code reads, changes and writes it back. In data: {"speed": 90, "max_force": 1000}.
#include "engine/core/field_codec.hpp"

namespace engine {

struct JointMotor {
    // Hinge: degrees per second, counter-clockwise positive. Slider: units per second along the axis.
    float speed = 0;
    // Hinge: the largest torque (N m). Slider: the largest force (N).
    float max_force = 10000;
    bool operator==(const JointMotor&) const = default;
};

template <>
struct FieldCodec<JointMotor> {
    static constexpr const char* kind = "joint motor";
    static void read(JointMotor& v, const Json& j, FieldContext&) {
        if (!j.is_object()) throw_expected("an object with \"speed\" and \"max_force\"", j);
        for (const auto& [key, value] : j.items()) {
            if (key == "speed")
                v.speed = read_float(value);
            else if (key == "max_force")
                v.max_force = read_float(value);
            else
                throw FieldError("unknown motor field \"" + key + "\" (expected speed, max_force)");
        }
    }
    static Json write(const JointMotor& v) { return Json{{"speed", v.speed}, {"max_force", v.max_force}}; }
};

}  // namespace engine
