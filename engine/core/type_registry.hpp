#pragma once
// Maps type names in data to component factories. Filled explicitly, one registration table per
// layer (engine/registration for the engine, game/ for the game): static self-registration would be
// dropped by the linker from static libraries.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_info.hpp"

namespace engine {

class TypeRegistry {
  public:
    // The registry the loader and the engine use.
    static TypeRegistry& global();

    template <class T>
    void add() {
        add(type_of<T>());
    }
    // Adding the same type again does nothing; another type under a taken name throws std::logic_error.
    void add(const TypeInfo& info);
    const TypeInfo* find(const std::string& name) const;
    // A new, unattached component of the named type (nullptr for unknown or abstract types).
    std::unique_ptr<Component> create(const TypeInfo& info) const;
    std::vector<const TypeInfo*> types() const;
    // Class-wide state of a class that is not a component (a static helper class).
    void add_class_state_reset(void (*reset)());
    // Runs every registered class's reset_class_state (tests, fresh program start).
    void reset_all_class_state() const;

  private:
    std::map<std::string, const TypeInfo*> types_;
    std::vector<void (*)()> extra_resets_;
};

}  // namespace engine
