#pragma once
// An RGBA picture in memory (an SDL surface of bytes R, G, B, A, straight alpha): sprite sheets
// before they become textures, and captured frames. Loading and saving use SDL2_image.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class Image {
  public:
    // Takes ownership of the surface, converting it to RGBA if needed.
    explicit Image(SDL_Surface* surface);
    Image(int width, int height);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Throws std::runtime_error naming the file when it cannot be read.
    static std::unique_ptr<Image> load_png(const std::string& file);
    // Returns false when the file cannot be written.
    bool save_png(const std::string& file) const;

    int width() const;
    int height() const;
    // (0, 0) is the top-left pixel.
    Rgba8 pixel(int x, int y) const;
    void set_pixel(int x, int y, Rgba8 colour);
    SDL_Surface* surface() const { return surface_; }

  private:
    SDL_Surface* surface_;
};

}  // namespace engine
