#pragma once
// The size of the game's output in pixels, as the render system last saw it (1280x720 before the
// first frame and in runs that draw nothing). Screen positions are pixels from the bottom-left
// corner, y up; viewport positions run from (0, 0) at the bottom-left to (1, 1) at the top-right.
// Pixels per inch: the display's own figure where the system gives one, else a phone-like 160 per
// window point (a CSS pixel in the browser), so sizes meant for fingers can be worked out anywhere.
namespace engine {

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float pixels_per_inch() { return pixels_per_inch_; }
    static void set_size(int width, int height) {
        width_ = width;
        height_ = height;
    }
    static void set_pixels_per_inch(float ppi) { pixels_per_inch_ = ppi; }
    static constexpr float kPointsPerInchFallback = 160;

  private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline float pixels_per_inch_ = kPointsPerInchFallback;
};

}  // namespace engine
