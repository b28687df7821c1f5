/*
 * Converts component fields to and from JSON. Readers check the JSON kind first and throw
 * FieldError with what was expected and what came, leaving the target field untouched on a
 * mismatch. Writers produce forms the readers accept: vectors and colours as lists, references as
 * "@path" or "@path#Type", and null for no target. Object references are not resolved while
 * reading but handed to the FieldContext.
 */
#include "engine/core/field_codec.hpp"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

std::string json_kind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            // Reached by the library's remaining kinds, binary and discarded values.
            return "an unsupported value";
    }
}

void throw_expected(const char* expected, const Json& got) {
    throw FieldError(std::string("expected ") + expected + ", got " + json_kind(got));
}

// Compared as a double, before narrowing: 1e39 is a valid JSON number but lies beyond the largest
// float, about 3.4e38.
bool fits_float(const Json& j) {
    return j.is_number() && std::fabs(j.get<double>()) <= double(std::numeric_limits<float>::max());
}

float read_float(const Json& j) {
    if (!j.is_number()) throw_expected("a number", j);
    if (!fits_float(j)) throw FieldError("expected a number a float can hold, got " + j.dump());
    return j.get<float>();
}

// Writes only as many entries as the list has, so the caller's initial values stand in for omitted
// trailing ones. A wrong length, a non-number and a number too large for a float all give the same
// message.
static void read_numbers(const Json& j, float* out, std::size_t min_count, std::size_t max_count,
                         const char* expected) {
    if (!j.is_array() || j.size() < min_count || j.size() > max_count) throw_expected(expected, j);
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!fits_float(j[i])) throw_expected(expected, j);
        out[i] = j[i].get<float>();
    }
}

Vec2 read_vec2(const Json& j) {
    float v[2] = {0, 0};
    read_numbers(j, v, 2, 2, "a list of 2 numbers");
    return {v[0], v[1]};
}

Vec3 read_vec3(const Json& j) {
    float v[3] = {0, 0, 0};
    // Two numbers are enough; z then stays 0.
    read_numbers(j, v, 2, 3, "a list of 2 or 3 numbers");
    return {v[0], v[1], v[2]};
}

static int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
Color read_color(const Json& j) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            // Each round reads the two digits after position i: "#ff8000" gives 255, 128 and 0, so
            // about 1, 0.502 and 0, and alpha keeps its initial 1. A bad digit only clears ok; the
            // colour is then dropped and the error below is thrown.
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = hex_digit(s[i + 1]), lo = hex_digit(s[i + 2]);
                if (hi < 0 || lo < 0) ok = false;
                c[i / 2] = float(hi * 16 + lo) / 255.0f;
            }
            if (ok) return {c[0], c[1], c[2], c[3]};
        }
        throw_expected("a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]", j);
    }
    float v[4] = {1, 1, 1, 1};
    read_numbers(j, v, 3, 4, "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    return {v[0], v[1], v[2], v[3]};
}

// Splits at the first '#': "@a/b#T" gives {"a/b", "T"}, and "@a/b" gives {"a/b", ""}. A lone "@"
// is refused.
std::pair<std::string, std::string> split_reference(const Json& j) {
    if (!j.is_string()) throw_expected("a reference \"@path\" or null", j);
    const std::string s = j.get<std::string>();
    if (s.size() < 2 || s[0] != '@') throw FieldError("expected a reference \"@path\", got \"" + s + "\"");
    std::size_t hash = s.find('#');
    if (hash == std::string::npos) return {s.substr(1), ""};
    return {s.substr(1, hash - 1), s.substr(hash + 1)};
}

// Matches the exact registered name, not base classes, and returns the first such component not
// being destroyed, or nullptr.
Component* find_component_by_type_name(const SceneObject& object, const std::string& type_name) {
    for (const auto& c : object.components())
        if (!c->destroying() && c->type().name == type_name) return c.get();
    return nullptr;
}

void read_bool(bool& v, const Json& j) {
    if (!j.is_boolean()) throw_expected("true or false", j);
    v = j.get<bool>();
}

void read_string(std::string& v, const Json& j) {
    if (!j.is_string()) throw_expected("a string", j);
    v = j.get<std::string>();
}

template <class T>
void read_integer(T& v, const Json& j) {
    // Judged by how the number is stored, so 3.0 is refused although its value is whole.
    if (!j.is_number_integer()) throw_expected("an integer", j);
    v = j.get<T>();
}

template <class T>
void write_integer(T v, Json& out) {
    out = v;
}

// The integer templates are defined in this source file, so other files can link only against the
// types instantiated here. Both long and long long are listed because they are distinct types even
// where their sizes match.
#define WOBBLE_INTEGER_CODEC(T)                     \
    template void read_integer<T>(T&, const Json&); \
    template void write_integer<T>(T, Json&);
WOBBLE_INTEGER_CODEC(char)
WOBBLE_INTEGER_CODEC(signed char)
WOBBLE_INTEGER_CODEC(unsigned char)
WOBBLE_INTEGER_CODEC(short)
WOBBLE_INTEGER_CODEC(unsigned short)
WOBBLE_INTEGER_CODEC(int)
WOBBLE_INTEGER_CODEC(unsigned)
WOBBLE_INTEGER_CODEC(long)
WOBBLE_INTEGER_CODEC(unsigned long)
WOBBLE_INTEGER_CODEC(long long)
WOBBLE_INTEGER_CODEC(unsigned long long)
#undef WOBBLE_INTEGER_CODEC

void write_bool(bool v, Json& out) {
    out = v;
}
void write_number(double v, Json& out) {
    out = v;
}
void write_string(const std::string& v, Json& out) {
    out = v;
}
void write_vec2(Vec2 v, Json& out) {
    out = Json::array({v.x, v.y});
}
void write_vec3(Vec3 v, Json& out) {
    out = Json::array({v.x, v.y, v.z});
}
void write_color(Color v, Json& out) {
    out = Json::array({v.r, v.g, v.b, v.a});
}

bool is_null(const Json& j) {
    return j.is_null();
}

void write_object_reference(const SceneObject* object, Json& out) {
    out = object ? Json("@" + object->path()) : Json(nullptr);
}

void write_component_reference(const Component* component, Json& out) {
    out = component ? Json("@" + component->object().path() + "#" + component->type().name) : Json(nullptr);
}

std::size_t list_size(const Json& j) {
    if (!j.is_array()) throw_expected("a list", j);
    return j.size();
}
const Json& list_item(const Json& j, std::size_t i) {
    return j.at(i);
}
// Set explicitly so that an empty list is written as [] and not as null.
void start_list(Json& out) {
    out = Json::array();
}
// The returned reference holds only until the next append, which may move the items.
Json& append_item(Json& list) {
    return list.emplace_back();
}

void FieldCodec<Ref<SceneObject>>::read(Ref<SceneObject>& v, const Json& j, FieldContext& ctx) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    auto [path, type_name] = split_reference(j);
    // A component suffix has no meaning for an object field, so it is an error rather than
    // ignored.
    if (!type_name.empty()) throw FieldError("expected an object reference without \"#Type\"");
    // The callback captures v by reference: the field must stay alive at the same address until
    // the context has run it.
    ctx.defer_reference(path, [&v](SceneObject& target) { v.reset(&target); });
}

// The copy points to whatever object the context maps the source's target to; an empty source
// clears it.
void FieldCodec<Ref<SceneObject>>::copy(const Ref<SceneObject>& from, Ref<SceneObject>& to,
                                        const FieldContext& ctx) {
    to.reset(from ? ctx.map_object(from.get()) : nullptr);
}

// Linear search by exact name; the pointer leads into the type's own list and is nullptr when
// nothing matches.
const FieldInfo* TypeInfo::field(const std::string& n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(const std::string& n) const {
    for (const auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

}  // namespace engine
