/*
 * Builds a component class's TypeInfo by wrapping typed member pointers in functions that take a
 * plain Component. Each wrapper casts back to T, so it may be called only with a component that
 * really is a T. FieldCodec, chosen from the member's type at compile time, does the reading and
 * writing of values. References get their own codec here, since they can be resolved only once the
 * target objects exist.
 */
#pragma once
// Builder for TypeInfo: engine::describe<T>("name").field(...).operation(...).class_field(...).
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

template <class T>
void FieldCodec<Ref<T>, std::enable_if_t<!std::is_same_v<T, SceneObject>>>::read(Ref<T>& v, const Json& j,
                                                                                 FieldContext& ctx) {
    if (is_null(j)) {
        v.reset();
        return;
    }
    auto [path, type_name] = split_reference(j);
    // The callback holds v by reference, so the component that owns the field must stay alive and
    // in place until references are resolved. The path and type name are copied into it.
    ctx.defer_reference(path, [&v, path = path, type_name = type_name](SceneObject& target) {
        Component* found =
            type_name.empty() ? target.get_component<T>() : find_component_by_type_name(target, type_name);
        // A component found by its type name may still be of a class that does not fit the field,
        // so the cast is checked before assigning.
        T* typed = component_cast<T>(found);
        if (!typed)
            throw FieldError("no component " +
                             (type_name.empty() ? std::string("of the expected type") : type_name) + " on '" +
                             path + "'");
        v.reset(typed);
    });
}

template <class T>
void FieldCodec<Ref<T>, std::enable_if_t<!std::is_same_v<T, SceneObject>>>::copy(const Ref<T>& from,
                                                                                 Ref<T>& to,
                                                                                 const FieldContext& ctx) {
    T* original = from.get();
    if (!original) {
        to.reset();
        return;
    }
    SceneObject* mapped = ctx.map_object(&original->object());
    // Getting the same object back means the target lies outside the copied tree, so the copy goes
    // on pointing at the original.
    if (mapped == &original->object()) {
        to.reset(original);
        return;
    }
    // The same component, by index among its object's components, on the copy.
    const auto& src = original->object().components();
    // A target at index 2 maps to index 2 on the copy, so the copied object must already hold its
    // components in the same order.
    for (std::size_t i = 0; i < src.size(); ++i)
        if (src[i].get() == original) to.reset(component_cast<T>(mapped->components()[i].get()));
}

template <class T>
class TypeBuilder {
  public:
    // An abstract T leaves create empty, and a T without a matching find_parts leaves that
    // function empty, so test either before calling it.
    explicit TypeBuilder(std::string name) {
        info_.name = std::move(name);
        if constexpr (!std::is_abstract_v<T>) info_.create = [] { return make_component<T>(); };
        if constexpr (requires(T & t, SceneNeeds & needs) { t.find_parts(needs); })
            info_.find_parts = [](Component& c, SceneNeeds& needs) { static_cast<T&>(c).find_parts(needs); };
    }

    template <class M, class C>
    TypeBuilder& field(std::string name, M C::*member) {
        // The member may be declared in a base of T, which allows describing inherited members
        // directly.
        static_assert(std::is_base_of_v<C, T>);
        using Codec = FieldCodec<M>;
        FieldInfo f;
        f.name = std::move(name);
        f.kind = Codec::kind;
        f.read = [member](Component& c, const Json& j, FieldContext& ctx) {
            Codec::read(static_cast<T&>(c).*member, j, ctx);
        };
        f.write = [member](const Component& c, Json& out) {
            Codec::write(static_cast<const T&>(c).*member, out);
        };
        f.copy = [member](const Component& from, Component& to, const FieldContext& ctx) {
            const M& src = static_cast<const T&>(from).*member;
            M& dst = static_cast<T&>(to).*member;
            // Codecs with their own copy, such as the one for component references, can remap the
            // value; other types are simply assigned.
            if constexpr (requires { Codec::copy(src, dst, ctx); })
                Codec::copy(src, dst, ctx);
            else
                dst = src;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A field read and written through accessors (for values that need work when set).
    template <class V>
    TypeBuilder& property(std::string name, V (T::*getter)() const, void (T::*setter)(V)) {
        using Plain = std::remove_cvref_t<V>;
        using Codec = FieldCodec<Plain>;
        FieldInfo f;
        f.name = std::move(name);
        f.kind = Codec::kind;
        f.read = [getter, setter](Component& c, const Json& j, FieldContext& ctx) {
            // Starts from the current value, so whatever the codec leaves untouched is kept. If
            // reading throws, the setter is not called.
            Plain value = (static_cast<T&>(c).*getter)();
            Codec::read(value, j, ctx);
            (static_cast<T&>(c).*setter)(value);
        };
        f.write = [getter](const Component& c, Json& out) {
            Codec::write((static_cast<const T&>(c).*getter)(), out);
        };
        // Copying goes through the setter as well, so the work it does on a change also happens on
        // the copy.
        f.copy = [getter, setter](const Component& from, Component& to, const FieldContext&) {
            (static_cast<T&>(to).*setter)((static_cast<const T&>(from).*getter)());
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // The method's signature selects the overload; this one records that no object is taken and
    // ignores the argument it is passed.
    template <class C>
    TypeBuilder& operation(std::string name, void (C::*fn)()) {
        info_.operations.push_back(
            {std::move(name), false, [fn](Component& c, SceneObject*) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class C>
    TypeBuilder& operation(std::string name, void (C::*fn)(SceneObject*)) {
        info_.operations.push_back(
            {std::move(name), true, [fn](Component& c, SceneObject* arg) { (static_cast<T&>(c).*fn)(arg); }});
        return *this;
    }

    // A class-wide (static) field, written once per class in dumps.
    template <class V>
    TypeBuilder& class_field(std::string name, V* variable) {
        // Keeps the pointer and reads through it at each dump, so the output shows the value at
        // that moment and the variable must outlive the description.
        info_.class_fields.push_back({std::move(name), [variable](Json& out) {
                                          FieldCodec<std::remove_cv_t<V>>::write(*variable, out);
                                      }});
        return *this;
    }

    TypeBuilder& reset_class_state(void (*reset)()) {
        info_.reset_class_state = reset;
        return *this;
    }

    // Fields and operations of a described base class. Its class fields and class-state reset stay
    // with the base's own description, so they are dumped and reset once, not once per derived class.
    TypeBuilder& inherit(const TypeInfo& base) {
        // Base entries are appended after those already added, so the place of inherit() in the
        // chain sets the field order. The copied functions cast to the base class, which also
        // holds for a derived component.
        info_.fields.insert(info_.fields.end(), base.fields.begin(), base.fields.end());
        info_.operations.insert(info_.operations.end(), base.operations.begin(), base.operations.end());
        return *this;
    }

    // The builder is spent afterwards (it moves its description out).
    operator TypeInfo() { return std::move(info_); }

  private:
    TypeInfo info_;
};

// The chained calls return a reference to this temporary, so convert the result to TypeInfo within
// the same expression, as a return statement does.
template <class T>
TypeBuilder<T> describe(std::string name) {
    return TypeBuilder<T>(std::move(name));
}

}  // namespace engine
