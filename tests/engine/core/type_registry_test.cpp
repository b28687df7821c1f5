#include "engine/core/type_registry.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(TypeRegistry, TakesTheSameTypeAgainButNoOtherUnderItsName) {
    engine::TypeRegistry registry;
    engine::TypeInfo first;
    first.name = "Twin";
    engine::TypeInfo second;
    second.name = "Twin";
    registry.add(first);
    registry.add(first);
    EXPECT_THROW(registry.add(second), std::logic_error);
    EXPECT_EQ(registry.find("Twin"), &first);
}
