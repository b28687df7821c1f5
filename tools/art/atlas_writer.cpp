/*
 * Turns sprite rasters into sheets, each described by a JSON file. For an atlas, the rasters are
 * loaded and checked against their catalog sizes, the packer assigns each a rectangle, and the
 * pixels are copied onto one page with their edges repeated outwards. A tile keeps its own PNG, so
 * only its size is checked and its JSON written. Both paths share the loader, the sprite
 * description and the text layout, and failures surface as exceptions.
 */
#include "atlas_writer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace atlas {
namespace {

using nlohmann::json;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The size check lets place() copy rect.width pixels a row without reading past the raster,
// because the rects come from catalog sizes and not from the image. Converting to RGBA32 gives
// every pixel four bytes, whatever format the PNG had.
Surface load_rgba(const std::filesystem::path& file, const SpriteEntry& sprite) {
    Surface loaded(IMG_Load(file.string().c_str()));
    if (!loaded) throw std::runtime_error("cannot load " + file.string() + ": " + IMG_GetError());
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error("cannot convert " + file.string() + ": " + SDL_GetError());
    if (rgba->w != sprite.width || rgba->h != sprite.height)
        throw std::runtime_error(file.string() + " is " + std::to_string(rgba->w) + "x" +
                                 std::to_string(rgba->h) + " but sprites.json says " +
                                 std::to_string(sprite.width) + "x" + std::to_string(sprite.height));
    return rgba;
}

// Pitch counts bytes and may exceed four times the width, so the row offset is added before the
// cast and x, in pixels, after it.
std::uint32_t* pixel(SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            y * surface->pitch) +
           x;
}

// Copies the sprite's pixels in, then repeats its outermost pixels `border` deep around it.
void place(SDL_Surface* atlas, const SDL_Surface* sprite, const PackRect& rect, int border) {
    for (int y = 0; y < rect.height; ++y)
        std::memcpy(pixel(atlas, rect.x, rect.y + y),
                    static_cast<const std::uint8_t*>(sprite->pixels) + y * sprite->pitch,
                    static_cast<std::size_t>(rect.width) * 4);
    // With a border of 1, a rect at x = 3 of width 3 is walked from x = 2 to 6: 2 clamps to 3 and
    // 6 to 5, while 3 to 5 stay as they are. The sprite must be copied first, since the border
    // reads its colours back from the atlas.
    for (int y = rect.y - border; y < rect.y + rect.height + border; ++y) {
        for (int x = rect.x - border; x < rect.x + rect.width + border; ++x) {
            const int inside_x = std::clamp(x, rect.x, rect.x + rect.width - 1);
            const int inside_y = std::clamp(y, rect.y, rect.y + rect.height - 1);
            if (inside_x != x || inside_y != y) *pixel(atlas, x, y) = *pixel(atlas, inside_x, inside_y);
        }
    }
}

json describe(const SpriteEntry& sprite, const PackRect& rect) {
    json node = {{"rect", {rect.x, rect.y, rect.width, rect.height}},
                 {"pivot", {sprite.pivot_x, sprite.pivot_y}},
                 {"ppu", sprite.pixels_per_unit}};
    // The key is left out for packed sprites, so its absence means false.
    if (sprite.tile) node["tile"] = true;
    return node;
}

// One sprite a line, so that a change to one sprite shows as a one-line difference.
std::string sheet_text(const std::string& image, int width, int height, const json& sprites) {
    std::string text = "{\n  \"image\": " + json(image).dump() + ",\n  \"size\": [" + std::to_string(width) +
                       ", " + std::to_string(height) + "],\n  \"sprites\": {\n";
    std::size_t written = 0;
    for (const auto& [name, sprite] : sprites.items()) {
        text += "    " + json(name).dump() + ": " + sprite.dump();
        // The count rises before the comparison, so of three sprites the first two get a comma and
        // the last none, as JSON requires.
        text += ++written < sprites.size() ? ",\n" : "\n";
    }
    return text + "  }\n}\n";
}

void write_text(const std::filesystem::path& file, const std::string& text) {
    // Binary mode keeps a bare newline on Windows too, so the output is the same on every
    // platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

AtlasWriter::AtlasWriter(std::filesystem::path raster_dir, std::filesystem::path out_dir,
                         const SpriteCatalog& catalog)
    : raster_dir_(std::move(raster_dir)),
      out_dir_(std::move(out_dir)),
      packer_(kExtrusion, catalog.padding(), catalog.max_atlas_size()) {}

// Images, sizes and rects all share the index of their sprite. Every raster is loaded before
// packing starts, so a bad one throws before any output is written.
void AtlasWriter::write_atlas(const std::string& atlas, const std::vector<SpriteEntry>& sprites) const {
    std::vector<Surface> images;
    std::vector<PackSize> sizes;
    for (const SpriteEntry& sprite : sprites) {
        images.push_back(load_rgba(raster_dir_ / (sprite.name + ".png"), sprite));
        sizes.push_back({sprite.width, sprite.height});
    }
    const std::optional<PackResult> layout = packer_.pack(sizes);
    if (!layout) throw std::runtime_error("atlas '" + atlas + "' does not fit the largest atlas size");

    Surface page(SDL_CreateRGBSurfaceWithFormat(0, layout->atlas_width, layout->atlas_height, 32,
                                                SDL_PIXELFORMAT_RGBA32));
    if (!page) throw std::runtime_error(std::string("cannot create atlas surface: ") + SDL_GetError());
    // Zero is transparent black, which the gaps and unused areas keep.
    SDL_FillRect(page.get(), nullptr, 0);
    json described = json::object();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        place(page.get(), images[i].get(), layout->rects[i], kExtrusion);
        described[sprites[i].name] = describe(sprites[i], layout->rects[i]);
    }
    const std::filesystem::path png = out_dir_ / (atlas + ".png");
    if (IMG_SavePNG(page.get(), png.string().c_str()) != 0)
        throw std::runtime_error("cannot write " + png.string() + ": " + IMG_GetError());
    write_text(out_dir_ / (atlas + ".json"),
               sheet_text(atlas + ".png", layout->atlas_width, layout->atlas_height, described));
}

void AtlasWriter::write_tile_sheet(const SpriteEntry& tile) const {
    // Called only for its checks; the returned surface is dropped at once.
    load_rgba(out_dir_ / (tile.name + ".png"), tile);
    const PackRect whole{0, 0, tile.width, tile.height};
    write_text(out_dir_ / (tile.name + ".json"),
               sheet_text(tile.name + ".png", tile.width, tile.height, {{tile.name, describe(tile, whole)}}));
}

void AtlasWriter::write_index(const std::vector<std::string>& sheets) const {
    write_text(out_dir_ / "index.json", json{{"sheets", sheets}}.dump(2) + "\n");
}

}  // namespace atlas
