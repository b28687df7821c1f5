/*
 * Reads and writes a path point as JSON in two forms: a bare [x, y] for a point with default
 * settings, or an object with named settings. Writing picks the shorter form where it loses
 * nothing, and reading fills what was left out with defaults. Choices are stored as words whose
 * table position is the enumerator's value.
 */
#include "engine/shapes/path_point.hpp"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A missing key gives the fallback, but a key with a wrong type or unknown word throws, listing
// the choices, as in: kind: one of "sharp" "smooth", got "round".
template <class E, std::size_t N>
E read_choice(const Json& j, const char* key, const char* const (&names)[N], E fallback) {
    if (!j.contains(key)) return fallback;
    const Json& v = j[key];
    if (v.is_string())
        for (std::size_t i = 0; i < N; ++i)
            if (v.get<std::string>() == names[i]) return E(i);
    std::string expected = "one of";
    for (const char* n : names) expected += std::string(" \"") + n + "\"";
    throw FieldError(std::string(key) + ": " + expected + ", got " + v.dump());
}

// The order in these tables must follow the enumerators: reading casts the index to the enum and
// writing indexes by it. A new enumerator needs its word at the same position.
constexpr const char* kKinds[] = {"sharp", "smooth"};
constexpr const char* kFaces[] = {"auto", "top", "side", "bottom", "none"};
constexpr const char* kControls[] = {"auto", "handles", "rounded"};

}  // namespace

void FieldCodec<PathPoint>::read(PathPoint& v, const Json& j, FieldContext&) {
    // Resets first, so settings absent from the data do not keep values from an earlier read.
    v = PathPoint{};
    if (j.is_array()) {
        v.position = read_vec2(j);
        return;
    }
    if (!j.is_object() || !j.contains("position")) throw_expected("[x, y] or an object with \"position\"", j);
    v.position = read_vec2(j["position"]);
    v.kind = read_choice(j, "kind", kKinds, PointKind::sharp);
    if (j.contains("scale")) v.data.scale = read_float(j["scale"]);
    v.data.direction = read_choice(j, "direction", kFaces, EdgeFace::automatic);
    v.data.cut_before = j.value("cut_before", false);
    v.data.cut_after = j.value("cut_after", false);
    v.control.type = read_choice(j, "control", kControls, ControlType::automatic);
    // Radius and handles are read whatever the control type is, so values not in use at the moment
    // survive a save and load.
    if (j.contains("radius")) v.control.radius = read_float(j["radius"]);
    if (j.contains("next")) v.control.next = read_vec2(j["next"]);
    if (j.contains("previous")) v.control.previous = read_vec2(j["previous"]);
}

void FieldCodec<PathPoint>::write(const PathPoint& v, Json& out) {
    Json position = Json::array({v.position.x, v.position.y});
    // The array form can hold only a position, so kind, data and control must all be at their
    // defaults.
    if (v.kind == PointKind::sharp && v.data == PathPointData{} && v.control == PathControl{}) {
        out = position;
        return;
    }
    Json j = {{"position", position}, {"kind", kKinds[int(v.kind)]}};
    // Each group is written whole once any member differs from its default. A smooth point at (1,
    // 2) with default groups gets only "position" and "kind".
    if (!(v.data == PathPointData{})) {
        j["scale"] = v.data.scale;
        j["direction"] = kFaces[int(v.data.direction)];
        j["cut_before"] = v.data.cut_before;
        j["cut_after"] = v.data.cut_after;
    }
    if (!(v.control == PathControl{})) {
        j["control"] = kControls[int(v.control.type)];
        j["radius"] = v.control.radius;
        j["next"] = Json::array({v.control.next.x, v.control.next.y});
        j["previous"] = Json::array({v.control.previous.x, v.control.previous.y});
    }
    out = std::move(j);
}

}  // namespace engine
