/*
 * Feeds small JSON documents to the catalog loader through real files and checks what comes out.
 * The fixture gives each test a directory of its own, writes the text there and deletes it
 * afterwards. One test follows defaults, overrides, sorting and the split between atlas sprites
 * and tiles, the other expects an exception for each malformed document.
 */
#include "sprite_catalog.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace atlas {
namespace {

class SpriteCatalogTest : public testing::Test {
  protected:
    // The directory carries the test's name, so different tests running at the same time don't
    // overwrite each other's sprites.json.
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() /
            ("wobble_catalog_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is returned. Each call replaces the text of the one before.
    std::filesystem::path write(const std::string& text) {
        const auto file = dir_ / "sprites.json";
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path dir_;
};

TEST_F(SpriteCatalogTest, FillsInDefaultsAndKeepsOverrides) {
    // The names are deliberately out of order here, so the index checks below fail if the catalog
    // keeps file order.
    const auto catalog = SpriteCatalog::load(write(R"({
      "defaults": {"ppu": 50, "pivot": [0.25, 0.75], "padding": 3},
      "sprites": {
        "zeta": {"size": [10, 20], "atlas": "b"},
        "alpha": {"size": [4, 8], "atlas": "a", "ppu": 200, "pivot": [0.5, 0]},
        "sky": {"size": [64, 32], "tile": true}
      }})"));
    EXPECT_EQ(catalog.padding(), 3);
    ASSERT_EQ(catalog.sprites().size(), 3u);
    const SpriteEntry& alpha = catalog.sprites()[0];  // sorted by name
    EXPECT_EQ(alpha.name, "alpha");
    EXPECT_DOUBLE_EQ(alpha.pixels_per_unit, 200);
    // An explicit 0 has to win over the default of 0.75 and not count as absent.
    EXPECT_DOUBLE_EQ(alpha.pivot_y, 0);
    const SpriteEntry& zeta = catalog.sprites()[2];
    EXPECT_EQ(zeta.width, 10);
    EXPECT_EQ(zeta.height, 20);
    EXPECT_DOUBLE_EQ(zeta.pixels_per_unit, 50);
    EXPECT_DOUBLE_EQ(zeta.pivot_x, 0.25);
    // The tile names no atlas and so adds no entry here, though it is counted among the three
    // sprites.
    EXPECT_EQ(catalog.atlas_names(), (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(catalog.tiles().size(), 1u);
    EXPECT_EQ(catalog.tiles()[0].name, "sky");
    EXPECT_EQ(catalog.sprites_in_atlas("b").size(), 1u);
}

TEST_F(SpriteCatalogTest, RejectsMalformedSprites) {
    const char* cases[] = {
        R"({"sprites": {"s": {"size": [4, 4]}}})",                              // neither atlas nor tile
        R"({"sprites": {"s": {"size": [4, 4], "tile": true, "atlas": "a"}}})",  // both
        R"({"sprites": {"s": {"atlas": "a"}}})",                                // no size
        R"({"sprites": {"s": {"size": [0, 4], "atlas": "a"}}})",                // empty
        R"({"sprites": {"s": {"size": [4, 4], "atlas": "a", "pivot": [1]}}})",  // half a pivot
        R"({"sprites": {"s": {"size": [4, 4], "atlas": "a", "ppu": 0}}})",      // no scale
        R"({"sprites": {"a": {"size": [4, 4], "tile": true}, "b": {"size": [4, 4], "atlas": "a"}}})",  // a.json
                                                                                                       // twice
    };
    // Any standard exception passes, and the streamed text shows which document was accepted by
    // mistake.
    for (const char* text : cases) EXPECT_THROW(SpriteCatalog::load(write(text)), std::exception) << text;
}

}  // namespace
}  // namespace atlas
