#pragma once
// How each field type is read from data, written for dumps and copied between objects.
// Add a specialisation of FieldCodec for a new field type.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {

using Json = nlohmann::json;
class SceneObject;

// A field value of the wrong shape; the loader adds file, object, component and field.
class FieldError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string json_kind(const Json& j);
[[noreturn]] void throw_expected(const char* expected, const Json& got);
// A JSON number a float can hold: JSON numbers go beyond one, and such a value would read as infinity.
bool fits_float(const Json& j);
float read_float(const Json& j);
Vec2 read_vec2(const Json& j);
Vec3 read_vec3(const Json& j);
Color read_color(const Json& j);
// "@path#Type" split into ("path", "Type"); throws when the string is not a reference.
std::pair<std::string, std::string> split_reference(const Json& j);
// Finds a component of the given registered type name on the object (nullptr if none).
Component* find_component_by_type_name(const SceneObject& object, const std::string& type_name);

template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static constexpr const char* kind = "bool";
    static void read(bool& v, const Json& j, FieldContext&) {
        if (!j.is_boolean()) throw_expected("true or false", j);
        v = j.get<bool>();
    }
    static Json write(const bool& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr const char* kind = "int";
    static void read(T& v, const Json& j, FieldContext&) {
        if (!j.is_number_integer()) throw_expected("an integer", j);
        v = j.get<T>();
    }
    static Json write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr const char* kind = "int";
    static void read(T& v, const Json& j, FieldContext&) {
        if (!j.is_number_integer()) throw_expected("an integer", j);
        v = static_cast<T>(j.get<int>());
    }
    static Json write(const T& v) { return static_cast<int>(v); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr const char* kind = "float";
    static void read(T& v, const Json& j, FieldContext&) { v = static_cast<T>(read_float(j)); }
    static Json write(const T& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static constexpr const char* kind = "string";
    static void read(std::string& v, const Json& j, FieldContext&) {
        if (!j.is_string()) throw_expected("a string", j);
        v = j.get<std::string>();
    }
    static Json write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
    static constexpr const char* kind = "vec2";
    static void read(Vec2& v, const Json& j, FieldContext&) { v = read_vec2(j); }
    static Json write(const Vec2& v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
    static constexpr const char* kind = "vec3";
    static void read(Vec3& v, const Json& j, FieldContext&) { v = read_vec3(j); }
    static Json write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Color> {
    static constexpr const char* kind = "color";
    static void read(Color& v, const Json& j, FieldContext&) { v = read_color(j); }
    static Json write(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

Json write_object_reference(const SceneObject* object);

template <>
struct FieldCodec<Ref<SceneObject>> {
    static constexpr const char* kind = "object reference";
    static void read(Ref<SceneObject>& v, const Json& j, FieldContext& ctx);
    static Json write(const Ref<SceneObject>& v) { return write_object_reference(v.get()); }
    static void copy(const Ref<SceneObject>& from, Ref<SceneObject>& to, const FieldContext& ctx);
};

// A reference to a component of type T: "@path" (the first T on that object) or "@path#TypeName".
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<!std::is_same_v<T, SceneObject>>> {
    static constexpr const char* kind = "component reference";
    static void read(Ref<T>& v, const Json& j, FieldContext& ctx);
    static Json write(const Ref<T>& v);
    static void copy(const Ref<T>& from, Ref<T>& to, const FieldContext& ctx);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr const char* kind = "list";
    static void read(std::vector<T>& v, const Json& j, FieldContext& ctx) {
        if (!j.is_array()) throw_expected("a list", j);
        v.clear();
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::read(v[i], j[i], ctx);
            } catch (const FieldError& e) {
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    static Json write(const std::vector<T>& v) {
        Json out = Json::array();
        for (const T& item : v) out.push_back(FieldCodec<T>::write(item));
        return out;
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, const FieldContext& ctx) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) copy_field_value(from[i], to[i], ctx);
    }

  private:
    template <class U>
    static void copy_field_value(const U& from, U& to, const FieldContext& ctx) {
        if constexpr (requires { FieldCodec<U>::copy(from, to, ctx); })
            FieldCodec<U>::copy(from, to, ctx);
        else
            to = from;
    }
};

}  // namespace engine
