#pragma once
// Joint limits: hinge angles in degrees, slider translations in units. In data: {"min": -30, "max": 45}.
#include "engine/core/field_codec.hpp"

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
        if (!j.is_object()) throw_expected("an object with \"min\" and \"max\"", j);
        for (const auto& [key, value] : j.items()) {
            if (key == "min")
                v.min = read_float(value);
            else if (key == "max")
                v.max = read_float(value);
            else
                throw FieldError("unknown limits field \"" + key + "\" (expected min, max)");
        }
    }
    static Json write(const JointLimits& v) { return Json{{"min", v.min}, {"max", v.max}}; }
};

}  // namespace engine
