/*
 * Keeps a picture as an SDL surface of RGBA bytes that it owns, with PNG load and save and direct
 * pixel access. The constructors convert or throw, so the other methods rely on a surface that
 * exists and has four bytes per pixel.
 */
#include "engine/render/image.hpp"

#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

Image::Image(SDL_Surface* surface) : surface_(surface) {
    if (!surface_) throw std::runtime_error("image: no surface");
    if (surface_->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
        // The source is freed before the result is checked, as a throwing constructor runs no
        // destructor.
        SDL_FreeSurface(surface_);
        surface_ = converted;
        if (!surface_) throw std::runtime_error(std::string("image: cannot convert: ") + SDL_GetError());
    }
}

Image::Image(int width, int height)
    : Image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {}

Image::~Image() {
    SDL_FreeSurface(surface_);
}

std::unique_ptr<Image> Image::load_png(const std::string& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) throw std::runtime_error("cannot read image " + file + ": " + IMG_GetError());
    return std::make_unique<Image>(s);
}

bool Image::save_png(const std::string& file) const {
    return IMG_SavePNG(surface_, file.c_str()) == 0;
}

int Image::width() const {
    return surface_->w;
}
int Image::height() const {
    return surface_->h;
}

Rgba8 Image::pixel(int x, int y) const {
    // Needs x and y inside the picture. Rows are pitch bytes apart, which may exceed width * 4:
    // with a pitch of 64, (3, 2) starts at byte 140.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::set_pixel(int x, int y, Rgba8 c) {
    auto* row = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    std::uint8_t* p = row + x * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

}  // namespace engine
