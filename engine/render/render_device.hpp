#pragma once
// The drawing surface: an SDL2 renderer in a window (the GPU renderer when there is one, else SDL's
// software renderer), SDL's software renderer into an offscreen surface (headless frames that can be
// captured, pixel-identical run to run), or nothing at all (headless runs that draw no frame).
// A window that cannot be opened (no display) falls back to the offscreen surface.
// Sizes are output pixels; with high DPI a window has more pixels than points.
// Owns the textures made from images (cached by image; images must outlive the device, as the sprite
// library's do). Events are not polled here: the input system pumps them.
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

enum class RenderMode { window, offscreen, none };

struct RenderDeviceDesc {
    RenderMode mode = RenderMode::window;
    int width = 1280;  // window: points; offscreen: pixels
    int height = 720;
    std::string title = "Wobble";
    bool vsync = true;
    bool fullscreen = false;
    bool high_dpi = true;
    bool resizable = true;
    // Use SDL's software renderer even when a GPU renderer exists (benchmarks, comparisons).
    bool force_software = false;
};

class RenderDevice {
  public:
    explicit RenderDevice(const RenderDeviceDesc& desc = {});
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    RenderMode mode() const { return mode_; }
    // False for RenderMode::none: nothing is drawn, renderers only keep their state.
    bool draws() const { return renderer_ != nullptr; }
    // SDL's software renderer (offscreen, or a window without a GPU renderer).
    bool software() const { return software_; }
    // E.g. "opengl window 1280x720" or "software offscreen 1280x720".
    std::string description() const;

    // Output size in pixels (follows window resizes).
    int width() const;
    int height() const;
    // Output pixels per window point (2 on a high-DPI screen); 1 without a window.
    float pixels_per_point() const;
    // Output pixels per inch: the display's DPI when SDL reports a plausible one, else
    // Screen::kPointsPerInchFallback per point.
    float pixels_per_inch() const;

    bool fullscreen() const { return fullscreen_; }
    void set_fullscreen(bool fullscreen);
    void toggle_fullscreen() { set_fullscreen(!fullscreen_); }
    bool vsync() const { return vsync_; }

    SDL_Renderer* sdl() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // The texture of an image, made on first use. nullptr when the device draws nothing.
    SDL_Texture* texture(const Image& image);
    // Sets a texture's colour and alpha modulation when it differs from the last one set.
    void set_texture_tint(SDL_Texture* texture, Color tint);

    // A transparent texture to draw into (SDL_SetRenderTarget), released when the last handle goes or
    // with the device, whichever comes first.
    std::shared_ptr<SDL_Texture> make_target(int width, int height);
    // A texture of the surface's pixels, released like a target.
    std::shared_ptr<SDL_Texture> make_texture(SDL_Surface* surface);

    // The pixels drawn so far this frame (call before present on a window).
    std::unique_ptr<Image> capture() const;
    void present();

  private:
    SDL_Texture* texture_from(SDL_Surface* surface);
    std::shared_ptr<SDL_Texture> owned(SDL_Texture* texture);
    bool open_window(const RenderDeviceDesc& desc);
    void open_offscreen(int width, int height);

    RenderMode mode_ = RenderMode::none;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool video_initialised_ = false;
    int fallback_width_ = 0;
    int fallback_height_ = 0;
    struct TextureSlot {
        SDL_Texture* texture = nullptr;
        Color tint;
    };
    std::map<const Image*, TextureSlot> textures_;
    std::map<SDL_Texture*, TextureSlot*> slots_by_texture_;
    // Watched by target textures: SDL frees a renderer's textures with it.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace engine
