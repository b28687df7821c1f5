#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/paths.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/physics_materials.hpp"
#include "support/engine_fixture.hpp"

using test_support::EngineTest;

// A misspelt material must fail the load with the field named, not stop the game when points are made.
TEST_F(EngineTest, UnknownSoftBodyMaterialIsALoadError) {
    engine::paths::set_data_dir(WOBBLE_TEST_DATA_DIR);  // the game's material table
    engine::PhysicsMaterials::reset();
    const std::string file = ::testing::TempDir() + "/soft_body_bad_material.json";
    std::ofstream(file)
        << R"({"objects": [ {"name": "blob", "components": [ {"type": "SoftBody", "material": "no_such_material"} ]} ]})";
    engine::SceneLoader loader(engine::TypeRegistry::global());
    try {
        loader.load_file(file);
        FAIL() << "loaded an unknown material";
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("field \"material\""), std::string::npos) << e.what();
    }
    engine::PhysicsMaterials::reset();
}
