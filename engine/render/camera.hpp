#pragma once
// An orthographic camera on its object: it looks along +z from the object's position, turned by the
// object's rotation. orthographic_size is half the view's height in world units; the width follows
// the viewport's aspect. Cameras draw in order of depth (lower first, so a background camera with a
// lower depth sits under the main one), each into its viewport rect of the screen, clearing it first
// to its background colour unless its clear mode says otherwise.
//
// Coordinates: world units; screen positions in pixels from the bottom-left corner of the output,
// y up (z carries through unchanged); viewport positions 0..1 across the camera's own rect.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class Scene;

enum class CameraClear { solid_color, depth_only, nothing };

class Camera : public Component {
  public:
    static TypeInfo describe();
    Camera();

    // The main camera: the first active one tagged "MainCamera", else the one named "main_camera",
    // else the active one with the highest depth. nullptr when the scene has none.
    static Camera* main(const Scene& scene);

    float orthographic_size() const { return orthographic_size_; }
    void set_orthographic_size(float half_height) { orthographic_size_ = half_height; }
    float depth() const { return depth_; }
    void set_depth(float depth) { depth_ = depth; }
    Color background() const { return background_; }
    void set_background(Color c) { background_ = c; }
    CameraClear clear() const { return clear_; }
    void set_clear(CameraClear clear) { clear_ = clear; }
    LayerMask culling_mask() const { return culling_mask_; }
    void set_culling_mask(LayerMask mask) { culling_mask_ = mask; }
    bool sees_layer(int layer) const { return (culling_mask_ >> layer) & 1u; }
    // Normalised rect of the screen: x, y from the bottom-left, then width and height.
    Vec2 viewport_origin() const { return viewport_origin_; }
    Vec2 viewport_size() const { return viewport_size_; }
    void set_viewport(Vec2 origin, Vec2 size) {
        viewport_origin_ = origin;
        viewport_size_ = size;
    }

    // Width over height of the camera's rect on the current screen.
    float aspect() const;
    // The rect in output pixels, origin top-left, y down (for drawing).
    IntRect pixel_rect() const;
    // What the camera sees, in world units.
    WorldBounds view_bounds() const;

    Vec3 world_to_viewport(Vec3 world) const;
    Vec3 viewport_to_world(Vec3 viewport) const;
    Vec3 world_to_screen(Vec3 world) const;
    Vec3 screen_to_world(Vec3 screen) const;
    Vec3 screen_to_viewport(Vec3 screen) const;
    Vec3 viewport_to_screen(Vec3 viewport) const;

  private:
    std::string clear_name() const;
    void set_clear_name(std::string name);
    std::vector<std::string> culling_layers() const;
    void set_culling_layers(std::vector<std::string> names);
    std::vector<float> viewport_rect() const;
    void set_viewport_rect(std::vector<float> rect);

    float orthographic_size_ = 5;
    float depth_ = 0;
    Color background_{0.19f, 0.30f, 0.47f, 1};
    CameraClear clear_ = CameraClear::solid_color;
    LayerMask culling_mask_ = kAllLayers;
    Vec2 viewport_origin_{0, 0};
    Vec2 viewport_size_{1, 1};
};

}  // namespace engine
