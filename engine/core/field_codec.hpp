#pragma once
// How each field type is read from data, written for dumps and copied between objects.
// Add a specialisation of FieldCodec for a new field type: kind, read(value, json, context),
// write(value, json out) and, where plain assignment does not do, copy(from, to, context).
// Only forward declarations of the JSON library here: describing a type must not parse it, so every
// use of a JSON value's members stays in field_codec.cpp (and in the codecs' own .cpp files).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

// The plain kinds, one out-of-line reader and writer each.
void read_bool(bool& v, const Json& j);
void read_string(std::string& v, const Json& j);
// Any standard integer type (instantiated in field_codec.cpp).
template <class T>
void read_integer(T& v, const Json& j);
template <class T>
void write_integer(T v, Json& out);
void write_bool(bool v, Json& out);
void write_number(double v, Json& out);
void write_string(const std::string& v, Json& out);
void write_vec2(Vec2 v, Json& out);
void write_vec3(Vec3 v, Json& out);
void write_color(Color v, Json& out);
bool is_null(const Json& j);
// "@path", or null for none.
void write_object_reference(const SceneObject* object, Json& out);
// "@path#Type", or null for none.
void write_component_reference(const Component* component, Json& out);
// Lists: the size of a list (throws for anything else), its items, and a list being written.
std::size_t list_size(const Json& j);
const Json& list_item(const Json& j, std::size_t i);
void start_list(Json& out);
Json& append_item(Json& list);

// Finds a component of the given registered type name on the object (nullptr if none).
Component* find_component_by_type_name(const SceneObject& object, const std::string& type_name);

template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static constexpr const char* kind = "bool";
    static void read(bool& v, const Json& j, FieldContext&) { read_bool(v, j); }
    static void write(const bool& v, Json& out) { write_bool(v, out); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr const char* kind = "int";
    static void read(T& v, const Json& j, FieldContext&) { read_integer(v, j); }
    static void write(const T& v, Json& out) { write_integer(v, out); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr const char* kind = "int";
    static void read(T& v, const Json& j, FieldContext&) {
        int value = 0;
        read_integer(value, j);
        v = static_cast<T>(value);
    }
    static void write(const T& v, Json& out) { write_integer(static_cast<int>(v), out); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr const char* kind = "float";
    static void read(T& v, const Json& j, FieldContext&) { v = static_cast<T>(read_float(j)); }
    static void write(const T& v, Json& out) { write_number(v, out); }
};

template <>
struct FieldCodec<std::string> {
    static constexpr const char* kind = "string";
    static void read(std::string& v, const Json& j, FieldContext&) { read_string(v, j); }
    static void write(const std::string& v, Json& out) { write_string(v, out); }
};

template <>
struct FieldCodec<Vec2> {
    static constexpr const char* kind = "vec2";
    static void read(Vec2& v, const Json& j, FieldContext&) { v = read_vec2(j); }
    static void write(const Vec2& v, Json& out) { write_vec2(v, out); }
};

template <>
struct FieldCodec<Vec3> {
    static constexpr const char* kind = "vec3";
    static void read(Vec3& v, const Json& j, FieldContext&) { v = read_vec3(j); }
    static void write(const Vec3& v, Json& out) { write_vec3(v, out); }
};

template <>
struct FieldCodec<Color> {
    static constexpr const char* kind = "color";
    static void read(Color& v, const Json& j, FieldContext&) { v = read_color(j); }
    static void write(const Color& v, Json& out) { write_color(v, out); }
};

template <>
struct FieldCodec<Ref<SceneObject>> {
    static constexpr const char* kind = "object reference";
    static void read(Ref<SceneObject>& v, const Json& j, FieldContext& ctx);
    static void write(const Ref<SceneObject>& v, Json& out) { write_object_reference(v.get(), out); }
    static void copy(const Ref<SceneObject>& from, Ref<SceneObject>& to, const FieldContext& ctx);
};

// A reference to a component of type T: "@path" (the first T on that object) or "@path#TypeName".
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<!std::is_same_v<T, SceneObject>>> {
    static constexpr const char* kind = "component reference";
    static void read(Ref<T>& v, const Json& j, FieldContext& ctx);
    static void write(const Ref<T>& v, Json& out) { write_component_reference(v.get(), out); }
    static void copy(const Ref<T>& from, Ref<T>& to, const FieldContext& ctx);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr const char* kind = "list";
    static void read(std::vector<T>& v, const Json& j, FieldContext& ctx) {
        const std::size_t size = list_size(j);
        v.clear();
        v.resize(size);
        for (std::size_t i = 0; i < size; ++i) {
            try {
                FieldCodec<T>::read(v[i], list_item(j, i), ctx);
            } catch (const FieldError& e) {
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    static void write(const std::vector<T>& v, Json& out) {
        start_list(out);
        for (const T& item : v) FieldCodec<T>::write(item, append_item(out));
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
