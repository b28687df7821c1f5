#pragma once
// Rendering in the frame's render stage (stage 7). render(): every active renderer is prepared once
// with the frame's scaled time, then each enabled camera on an active object draws, in order of
// depth, the renderers on layers it sees whose bounds meet its view, sorted as Renderer describes.
// Interface canvases draw after this (their system is added after this one) through painter(), then
// behaviours' on_gui runs; present() shows the frame, first writing it to a file if one was asked for.
// A scene without a camera shows black.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.hpp"
#include "engine/render/painter.hpp"

namespace engine {

class Camera;
class RenderDevice;
class Renderer;
class Scene;
class SpriteMask;

struct RenderStats {
    int cameras = 0;
    int renderers_drawn = 0;
    PainterStats painter;
};

class RenderSystem : public System {
  public:
    // Draws on a device that outlives the system.
    explicit RenderSystem(RenderDevice& device, QuadPath quads = QuadPath::automatic);
    // Opens a device of its own (the program's: the engine then owns all of it).
    explicit RenderSystem(std::unique_ptr<RenderDevice> device, QuadPath quads = QuadPath::automatic);

    void render(Scene& scene) override;
    void present(Scene& scene) override;

    // Prepares with dt and draws one frame of the scene (render() uses the engine's scaled delta).
    void draw_scene(Scene& scene, float dt);
    // The next present() writes the frame as PNG to this file before showing it.
    void capture_next_frame(std::string file) { capture_file_ = std::move(file); }
    // False when the last capture could not be written.
    bool last_capture_ok() const { return last_capture_ok_; }

    RenderDevice& device() const { return device_; }
    Painter& painter() { return painter_; }
    const RenderStats& stats() const { return stats_; }

  private:
    void draw_camera(const Camera& camera, const std::vector<Renderer*>& renderers, Scene& scene);

    std::unique_ptr<RenderDevice> owned_device_;
    RenderDevice& device_;
    Painter painter_;
    RenderStats stats_;
    std::string capture_file_;
    bool last_capture_ok_ = true;
    // Kept between frames so that no frame allocates them.
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<SpriteMask*> masks_;
    std::vector<Renderer*> visible_;
};

}  // namespace engine
