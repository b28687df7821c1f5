/*
 * Opens an SDL renderer on a window or an offscreen surface, or none, and manages the textures
 * drawn through it. The constructor settles the mode; afterwards a null renderer_ means there is
 * nothing to draw on, and the methods that draw or make textures test for it. Textures take two
 * routes: texture() caches one per Image until the device goes, while make_target() and
 * make_texture() give out shared handles. Whether the renderer is SDL's software one decides the
 * pixel layout and the scaling filter of cached textures.
 */
#include "engine/render/render_device.hpp"

#include <stdexcept>

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/render/screen.hpp"

namespace engine {
namespace {

Uint8 channel(float v) {
    // Adding a half rounds to nearest: 0.5 becomes 128 and 1 stays 255.
    return Uint8(clamp01(v) * 255.0f + 0.5f);
}

}  // namespace

RenderDevice::RenderDevice(const RenderDeviceDesc& desc) {
    // Without a renderer, width() and height() report this requested size.
    fallback_width_ = desc.width;
    fallback_height_ = desc.height;
    if (desc.mode == RenderMode::window && !open_window(desc)) {
        log::warning(std::string("no window (") + SDL_GetError() + "): drawing offscreen");
        open_offscreen(desc.width, desc.height);
    } else if (desc.mode == RenderMode::offscreen) {
        open_offscreen(desc.width, desc.height);
    }
}

RenderDevice::~RenderDevice() {
    // Must come first: handles from owned() may outlive the device, and once this flag is gone
    // they leave their texture alone, since destroying the renderer frees it.
    alive_.reset();
    for (auto& [image, slot] : textures_) SDL_DestroyTexture(slot.texture);
    // The renderer goes before the surface or window it draws into, and the video subsystem goes
    // last.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_initialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool RenderDevice::open_window(const RenderDeviceDesc& desc) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    video_initialised_ = true;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (desc.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (desc.high_dpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (desc.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desc.width,
                               desc.height, flags);
    if (!window_) return false;
    fullscreen_ = desc.fullscreen;
    Uint32 renderer_flags = desc.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!desc.force_software)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | renderer_flags);
    // Reached when software is forced or when no accelerated renderer could be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | renderer_flags);
    if (!renderer_) {
        // Clearing window_ matters for the offscreen fallback: pixels_per_point() and
        // set_fullscreen() take a non-null window_ to mean a real window.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    // Asks what was really obtained, since the renderer may differ from the one requested, for
    // example in vsync.
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // An OpenGL renderer makes SDL recreate the window, hiding it for a moment: that hide is not the
    // player looking away, so the window's own making leaves no window events for the first frame.
    SDL_PumpEvents();
    // Flushing drops just what is already queued, so the pump has to run before it.
    SDL_FlushEvent(SDL_WINDOWEVENT);
    mode_ = RenderMode::window;
    return true;
}

void RenderDevice::open_offscreen(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_)
        throw std::runtime_error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    software_ = true;
    mode_ = RenderMode::offscreen;
}

std::string RenderDevice::description() const {
    std::string size = std::to_string(width()) + "x" + std::to_string(height());
    if (!renderer_) return "no drawing " + size;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    return std::string(info.name) + (mode_ == RenderMode::window ? " window " : " offscreen ") + size;
}

int RenderDevice::width() const {
    int w = fallback_width_, h = fallback_height_;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderDevice::height() const {
    int w = fallback_width_, h = fallback_height_;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

float RenderDevice::pixels_per_point() const {
    if (!window_) return 1.0f;
    int points_w = 0, points_h = 0;
    SDL_GetWindowSize(window_, &points_w, &points_h);
    // An output 2560 pixels wide in a window of 1280 points gives 2. A width of 0 points gives 1
    // instead of a division by zero.
    return points_w > 0 ? float(width()) / float(points_w) : 1.0f;
}

float RenderDevice::pixels_per_inch() const {
    const float per_point = pixels_per_point();
    if (window_) {
        float diagonal = 0, horizontal = 0, vertical = 0;
        const int display = SDL_GetWindowDisplayIndex(window_);
        // Some X servers and the browser report nothing useful: only a plausible figure is taken.
        if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) == 0 &&
            horizontal >= 72 && horizontal <= 1000)
            return horizontal;
    }
    return Screen::kPointsPerInchFallback * per_point;
}

void RenderDevice::set_fullscreen(bool fullscreen) {
    if (!window_ || fullscreen == fullscreen_) return;
    // The flag follows SDL's success, so after a failed switch the same call tries again instead
    // of returning early.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = fullscreen;
}

SDL_Texture* RenderDevice::texture(const Image& image) {
    if (!renderer_) return nullptr;
    // The key is the image's address and its pixels are read once, so later changes to the image
    // do not reach the cached texture.
    auto it = textures_.find(&image);
    if (it != textures_.end()) return it->second.texture;
    SDL_Texture* t = texture_from(image.surface());
    if (!t) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // SDL's software renderer filters linearly only on slow paths; nearest keeps it fast.
    SDL_SetTextureScaleMode(t, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    TextureSlot& slot = textures_[&image];
    slot.texture = t;
    // This pointer stays valid because a std::map does not move its elements when others are
    // added; a container that does would leave it dangling.
    slots_by_texture_[t] = &slot;
    return t;
}

void RenderDevice::set_texture_tint(SDL_Texture* texture, Color tint) {
    auto it = slots_by_texture_.find(texture);
    // Textures missing from the image cache, such as those from make_target(), are ignored here. A
    // new slot holds the default Color, which therefore has to match SDL's initial modulation of
    // opaque white. Changing the modulation directly through SDL would make the remembered tint
    // stale.
    if (it == slots_by_texture_.end() || it->second->tint == tint) return;
    it->second->tint = tint;
    SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(texture, channel(tint.a));
}

std::shared_ptr<SDL_Texture> RenderDevice::owned(SDL_Texture* texture) {
    // A failed creation becomes an empty handle, so callers of make_target() and make_texture()
    // must test for null, whereas texture() throws.
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The deleter holds a weak reference; a shared one would keep the flag alive past the device
    // and defeat the test.
    std::weak_ptr<char> alive = alive_;
    return std::shared_ptr<SDL_Texture>(texture, [alive](SDL_Texture* t) {
        if (!alive.expired()) SDL_DestroyTexture(t);
    });
}

std::shared_ptr<SDL_Texture> RenderDevice::make_target(int width, int height) {
    if (!renderer_) return nullptr;
    return owned(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
}

std::shared_ptr<SDL_Texture> RenderDevice::make_texture(SDL_Surface* surface) {
    if (!renderer_) return nullptr;
    return owned(texture_from(surface));
}

SDL_Texture* RenderDevice::texture_from(SDL_Surface* surface) {
    // SDL's software renderer blends a texture of the output's pixel layout several times faster
    // than one it has to swizzle on every pixel (images are read as RGBA).
    if (!software_ || surface->format->format == SDL_PIXELFORMAT_ARGB8888)
        return SDL_CreateTextureFromSurface(renderer_, surface);
    // Converts into a copy and leaves the caller's surface as it was.
    SDL_Surface* same_layout = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!same_layout) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, same_layout);
    // The texture has its own copy of the pixels, so the converted surface can go at once.
    SDL_FreeSurface(same_layout);
    return t;
}

std::unique_ptr<Image> RenderDevice::capture() const {
    auto image = std::make_unique<Image>(width(), height());
    if (renderer_) {
        // SDL reads back the current viewport when given no rectangle, so it is reset to cover the
        // whole output. It stays reset, and a caller that had set one must set it again.
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_Surface* s = image->surface();
        // Passing the image's own format makes SDL convert the pixels to that layout while
        // reading.
        SDL_RenderReadPixels(renderer_, nullptr, s->format->format, s->pixels, s->pitch);
    }
    return image;
}

void RenderDevice::present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
