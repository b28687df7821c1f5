#pragma once
// The size of the game's output in pixels, as the render system last saw it (1280x720 before the
// first frame and in runs that draw nothing). Screen positions are pixels from the bottom-left
// corner, y up; viewport positions run from (0, 0) at the bottom-left to (1, 1) at the top-right.
namespace engine {

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void set_size(int width, int height) {
        width_ = width;
        height_ = height;
    }

  private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace engine
