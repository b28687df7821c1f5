#pragma once
// The interface elements of a scene whose layout is out of date: moved by hand, given another
// parent, or standing in a parent whose rect changed size. The UI system lays them out in its next
// layout pass; everything else keeps the layout it has.
#include <cstdint>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"

namespace engine {

class RectTransform;

class LayoutQueue : public SceneExtension {
  public:
    explicit LayoutQueue(Scene& scene);
    static LayoutQueue& of(Scene& scene) { return scene.extension<LayoutQueue>(); }

    // Adds it unless it already waits.
    void add(RectTransform& rect);
    bool empty() const { return waiting_.empty(); }
    // Everything waiting; what is added meanwhile waits for the next take.
    std::vector<Ref<RectTransform>> take();

  private:
    // Tells this queue from others (a previous scene's) on the elements it holds.
    std::uint64_t id_;
    std::vector<Ref<RectTransform>> waiting_;
};

}  // namespace engine
