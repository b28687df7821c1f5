#pragma once
// The frame-rate overlay, shown only while the debug switch "ukaz_fps" is in the settings store:
// "level N" (the level being played) and the frames per second, read every `frequency` seconds.
//
// Callbacks: on_first_active disables it without the switch and starts the reading routine either
// way; on_frame counts frames; on_gui draws the text at the top left.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"
#include "engine/ui/gui.hpp"

namespace game {

class HUDFPS : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    bool allowDrag = true;
    // Seconds between two readings.
    float frequency = 0.5f;
    // Decimals shown, 0..10.
    int nbDecimal = 0;
    float accum = 0;
    int frames = 0;
    // Green at 30 or more, red above 10, yellow otherwise; the label itself is white.
    engine::Color color{1, 1, 1, 1};
    std::string sFPS;
    engine::GuiStyle style;
    bool style_made = false;
    engine::Vec2 size;
    static bool ukaz_hudfps;

    void on_first_active() override;
    void on_frame() override;
    void on_gui() override;

    // One reading: the rate since the last one, then the counters start again.
    void read_rate();

  private:
    engine::Routine readings();
};

}  // namespace game
