// Scene files past what any level needs: a tree of 100 000 nested children crashed the loader on its
// stack, placement checks grew with the cube of the depth, nested templates multiplied into millions
// of objects, and a scene path leading to a device or a FIFO read for ever or hung.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/paths.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "support/engine_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using engine::SceneLoader;

// Objects nested `depth` deep, each one unit right of its parent and turned 90 degrees.
std::string chain_scene(int depth) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i)
        text += R"({"name": "n", "position": [1, 0], "rotation": 90, "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

std::string write(const std::string& file, const std::string& text) {
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file) << text;
    return file;
}

std::string load_error(const std::string& file) {
    try {
        SceneLoader(engine::TypeRegistry::global()).load_file(file);
    } catch (const engine::LoadError& e) {
        return e.what();
    }
    return "loaded";
}

class LoadBounds : public test_support::EngineTest {
  protected:
    // Per test: ctest runs them side by side.
    std::string dir = ::testing::TempDir() + "load_bounds_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    void TearDown() override {
        fs::remove_all(dir);
        SceneLoader::clear_template_cache();
        EngineTest::TearDown();
    }
};

TEST_F(LoadBounds, NestingAtTheBoundLoadsWithItsPlacesRight) {
    auto scene = SceneLoader(engine::TypeRegistry::global())
                     .load_file(write(dir + "deep.json", chain_scene(SceneLoader::kMaxDepth)));
    const engine::SceneObject* deepest = scene->objects().back().get();
    // Four turns of 90 degrees walk a unit square: after 256 steps the chain is back near its start.
    EXPECT_NEAR(deepest->transform().position().x, 0, 1e-3);
    EXPECT_NEAR(deepest->transform().position().y, 0, 1e-3);
}

TEST_F(LoadBounds, DeeperNestingIsALoadErrorNamingTheFile) {
    for (int depth : {SceneLoader::kMaxDepth + 1, 10000, 100000}) {
        const std::string file = write(dir + "deep" + std::to_string(depth) + ".json", chain_scene(depth));
        const std::string error = load_error(file);
        EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
        EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
    }
    EXPECT_TRUE(scene().objects().empty());
}

TEST_F(LoadBounds, TemplatesThatMultiplyStopAtTheObjectBound) {
    // Six templates of ten instances of the next make a million objects.
    const std::string data = dir + "data/";
    engine::paths::set_data_dir(data);
    for (int level = 0; level < 6; ++level) {
        std::string children;
        for (int i = 0; i < 10 && level < 5; ++i)
            children +=
                std::string(i ? ", " : "") + R"({"template": "t)" + std::to_string(level + 1) + R"("})";
        write(data + "templates/t" + std::to_string(level) + ".json",
              R"({"name": "t", "children": [)" + children + "]}");
    }
    const std::string error = load_error(write(dir + "many.json", R"({"objects": [{"template": "t0"}]})"));
    EXPECT_NE(error.find("more than 100000 objects in one load"), std::string::npos) << error;
}

TEST_F(LoadBounds, OnlyRegularFilesOfBoundedSizeAreRead) {
    const std::string fifo = dir + "fifo.json";
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(load_error(fifo), fifo + ": not a regular file");
    EXPECT_EQ(load_error("/dev/zero"), "/dev/zero: not a regular file");
    const std::string huge = dir + "huge.json";
    std::ofstream(huge).close();
    fs::resize_file(huge, engine::kSceneFileLimit + 1);
    EXPECT_NE(load_error(huge).find(huge + ": larger than 16 MiB"), std::string::npos);
    EXPECT_NE(load_error(dir + "absent.json").find("cannot open file"), std::string::npos);
}

}  // namespace
