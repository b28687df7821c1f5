/*
 * Runs the writer on small generated images in a temporary folder and reads the written files
 * back. The fixture supplies a catalog with two packed sprites and one tile, along with helpers to
 * save and load images. One test follows pixels and metadata through packing; the other covers
 * tile sheets, the index and the error cases.
 */
#include "atlas_writer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace atlas {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Red sits in the lowest byte, which matches the R, G, B, A memory order of RGBA32 on a
// little-endian machine. Alpha is therefore the top byte, read back with a shift by 24.
std::uint32_t rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return static_cast<std::uint32_t>(r) | (g << 8) | (b << 16) | (static_cast<std::uint32_t>(a) << 24);
}

std::uint32_t& at(SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            y * surface->pitch)[x];
}

class AtlasWriterTest : public testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so the tests do not share a folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("wobble_atlas_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_ / "raster");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test loads it. "left" omits ppu and "right" omits pivot, so both rely on defaults.
        std::ofstream(dir_ / "sprites.json") << R"({
          "defaults": {"padding": 2},
          "sprites": {
            "left": {"size": [3, 2], "atlas": "pack", "pivot": [0, 0]},
            "right": {"size": [4, 4], "atlas": "pack", "ppu": 64},
            "wrap": {"size": [8, 4], "tile": true}
          }})";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Saves a w×h image whose pixel (x, y) is colour(x, y).
    template <typename Colour>
    void save(const std::filesystem::path& file, int w, int h, Colour colour) {
        Surface image(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) at(image.get(), x, y) = colour(x, y);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(IMG_SavePNG(image.get(), file.string().c_str()), 0);
    }

    static Surface load(const std::filesystem::path& file) {
        Surface loaded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
        // Converting to RGBA32 lets at() read four-byte pixels whatever format the PNG loader
        // returned.
        return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    }

    static nlohmann::json read_json(const std::filesystem::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    }

    std::filesystem::path dir_;
};

TEST_F(AtlasWriterTest, PacksPixelsExtrudesEdgesAndDescribesEverySprite) {
    // Red differs by column (0, 80, 160) and alpha by row (255, 128), so a shifted or flipped copy
    // changes the values compared.
    auto left_colour = [](int x, int y) {
        return rgba(static_cast<std::uint8_t>(80 * x), 200, 0, y ? 128 : 255);
    };
    auto right_colour = [](int x, int y) { return rgba(0, 0, static_cast<std::uint8_t>(60 * x + y), 255); };
    save(dir_ / "raster" / "left.png", 3, 2, left_colour);
    save(dir_ / "raster" / "right.png", 4, 4, right_colour);
    const SpriteCatalog catalog = SpriteCatalog::load(dir_ / "sprites.json");
    const AtlasWriter writer(dir_ / "raster", dir_, catalog);
    writer.write_atlas("pack", catalog.sprites_in_atlas("pack"));

    const nlohmann::json sheet = read_json(dir_ / "pack.json");
    EXPECT_EQ(sheet["image"], "pack.png");
    const Surface page = load(dir_ / "pack.png");
    ASSERT_TRUE(page);
    EXPECT_EQ(sheet["size"][0], page->w);
    EXPECT_EQ(sheet["size"][1], page->h);
    EXPECT_EQ(sheet["sprites"]["left"]["pivot"], nlohmann::json::array({0.0, 0.0}));
    EXPECT_EQ(sheet["sprites"]["right"]["ppu"], 64.0);
    EXPECT_FALSE(sheet["sprites"]["right"].contains("tile"));

    // The position is read from the sheet instead of being fixed here, so the pixel checks also
    // prove that the JSON points at the right place, and a different layout would still pass.
    const nlohmann::json& rect = sheet["sprites"]["left"]["rect"];
    const int x0 = rect[0], y0 = rect[1];
    ASSERT_EQ(rect[2], 3);
    ASSERT_EQ(rect[3], 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(at(page.get(), x0 + x, y0 + y), left_colour(x, y));
    // One pixel of extrusion on every side, corners included, then transparent gap.
    EXPECT_EQ(at(page.get(), x0 - 1, y0), left_colour(0, 0));
    // Column 3 lies just right of the 3-pixel sprite, so it must repeat column 2 of the same row.
    EXPECT_EQ(at(page.get(), x0 + 3, y0 + 1), left_colour(2, 1));
    EXPECT_EQ(at(page.get(), x0 + 1, y0 + 2), left_colour(1, 1));
    EXPECT_EQ(at(page.get(), x0 - 1, y0 - 1), left_colour(0, 0));
    // Two pixels out is past the one-pixel border and inside the padding of 2, so alpha must be
    // zero.
    EXPECT_EQ(at(page.get(), x0 - 2, y0) >> 24, 0u);

    const nlohmann::json& right = sheet["sprites"]["right"]["rect"];
    // Blue is 60 * 3 + 2 = 182 here, a value that depends on both coordinates.
    EXPECT_EQ(at(page.get(), right[0].get<int>() + 3, right[1].get<int>() + 2), right_colour(3, 2));
}

TEST_F(AtlasWriterTest, DescribesTilesAndIndexesSheets) {
    const SpriteCatalog catalog = SpriteCatalog::load(dir_ / "sprites.json");
    const AtlasWriter writer(dir_ / "raster", dir_, catalog);
    // The tile is saved straight into the output folder, where write_tile_sheet() looks for it.
    // The first image is one row too high for the catalog's 8 x 4; the second replaces it with the
    // right size.
    save(dir_ / "wrap.png", 8, 5, [](int, int) { return rgba(1, 2, 3, 255); });
    EXPECT_THROW(writer.write_tile_sheet(catalog.tiles()[0]), std::runtime_error) << "5 px high, not 4";
    save(dir_ / "wrap.png", 8, 4, [](int, int) { return rgba(1, 2, 3, 255); });
    writer.write_tile_sheet(catalog.tiles()[0]);
    const nlohmann::json sheet = read_json(dir_ / "wrap.json");
    EXPECT_EQ(sheet["image"], "wrap.png");
    EXPECT_EQ(sheet["sprites"]["wrap"]["rect"], nlohmann::json::array({0, 0, 8, 4}));
    EXPECT_EQ(sheet["sprites"]["wrap"]["tile"], true);

    // This test saves nothing in the raster folder, so loading the first sprite throws before any
    // packing.
    EXPECT_THROW(writer.write_atlas("pack", catalog.sprites_in_atlas("pack")), std::runtime_error)
        << "the rasters are missing";
    writer.write_index({"pack", "wrap"});
    EXPECT_EQ(read_json(dir_ / "index.json")["sheets"], nlohmann::json::array({"pack", "wrap"}));
}

}  // namespace
}  // namespace atlas
