#pragma once
// Base of everything drawn in the world. A renderer draws while it is enabled on an active object whose
// layer the camera's culling mask holds. Cameras draw their renderers sorted by sorting layer (the order
// of SortingLayers), then sorting order (higher in front), then depth (the object's world z: higher z is
// farther and drawn first), then creation order.
//
// Contract of the callbacks, both called by the render system on the main thread in the render stage:
//   prepare(dt)  once per frame for every active renderer, before any camera draws; dt is the frame's
//                scaled time in seconds (0 while paused). Advance particles and trails here.
//   draw(ctx)    once per camera that sees the renderer; draw only, change no state of the scene.
#include <string>
#include <type_traits>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {

class DrawContext;

// An axis-aligned box in world units.
struct WorldBounds {
    Vec2 min{1e30f, 1e30f};
    Vec2 max{-1e30f, -1e30f};
    bool empty() const { return min.x > max.x || min.y > max.y; }
    void add(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void grow(float margin) {
        min -= Vec2{margin, margin};
        max += Vec2{margin, margin};
    }
    bool overlaps(const WorldBounds& o) const {
        return !empty() && !o.empty() && min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y &&
               o.min.y <= max.y;
    }
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

class Renderer : public Component {
  public:
    static TypeInfo describe();
    Renderer();

    // Unknown names fall back to "Default" (data files are checked: an unknown name is a load error).
    const std::string& sorting_layer() const { return sorting_layer_; }
    void set_sorting_layer(std::string name);
    int sorting_layer_index() const { return sorting_layer_index_; }
    int sorting_order() const { return sorting_order_; }
    void set_sorting_order(int order) { sorting_order_ = order; }

    // Where it draws now, in world units; empty when it draws nothing.
    virtual WorldBounds bounds() const = 0;
    virtual void prepare(float /*dt*/) {}
    virtual void draw(DrawContext& context) const = 0;

    // Whether the class overrides prepare: the render system calls only those (noted when made).
    bool prepares() const { return prepares_; }
    template <class T>
    static void note_made_class(T& made) {
        static_cast<Renderer&>(made).prepares_ =
            !std::is_same_v<decltype(&T::prepare), void (Renderer::*)(float)>;
    }

  private:
    std::string sorting_layer_data() const { return sorting_layer_; }
    void set_sorting_layer_data(std::string name);

    std::string sorting_layer_ = "Default";
    int sorting_layer_index_ = -2;  // resolved on first set
    int sorting_order_ = 0;
    bool prepares_ = true;
};

}  // namespace engine
