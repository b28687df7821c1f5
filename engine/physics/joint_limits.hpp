#pragma once
// Joint limits: hinge angles in degrees, slider translations in units. In data: {"min": -30, "max": 45}.
#include "engine/physics/named_floats.hpp"

namespace engine {

struct JointLimits {
    float min = 0;
    float max = 0;
    bool operator==(const JointLimits&) const = default;
};

template <>
struct FieldCodec<JointLimits> {
    static constexpr const char* kind = "joint limits";
    static void read(JointLimits& v, const Json& j, FieldContext&) {
        read_named_floats(j, {{"min", &v.min}, {"max", &v.max}});
    }
    static void write(const JointLimits& v, Json& out) {
        write_named_floats({{"min", v.min}, {"max", v.max}}, out);
    }
};

}  // namespace engine
