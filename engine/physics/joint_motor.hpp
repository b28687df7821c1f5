#pragma once
// A joint motor as game code reads, changes and writes it back. In data: {"speed": 90, "max_force": 1000}.
#include "engine/physics/named_floats.hpp"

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
        read_named_floats(j, {{"speed", &v.speed}, {"max_force", &v.max_force}});
    }
    static void write(const JointMotor& v, Json& out) {
        write_named_floats({{"speed", v.speed}, {"max_force", v.max_force}}, out);
    }
};

}  // namespace engine
