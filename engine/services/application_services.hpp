#pragma once
// What the game asks of the application around it: quit, open a web page in the system's browser,
// a target frame rate, and keeping the screen awake.
//
// The game uses global(); the program configures it once at start (headless runs never start a
// browser and never touch the display). The ServicesSystem calls update() every frame. Main thread only.
#include <string>
#include <string_view>

#include "engine/services/process_launcher.hpp"

namespace engine {

struct ApplicationServicesDesc {
    // Opens a web address given as its one argument; looked up in PATH.
    std::string browser = "xdg-open";
    // No browser is started (the address is only logged) and the screen saver is left alone.
    bool headless = false;
};

class ApplicationServices {
  public:
    explicit ApplicationServices(ApplicationServicesDesc desc = {});

    static ApplicationServices& global();
    // Replaces the game's services (program start); reset_global() goes back to the defaults.
    static void configure_global(ApplicationServicesDesc desc);
    static void reset_global();

    // Ends the program after the current frame.
    void quit();

    // Starts the browser on an address that passes is_web_address; anything else is refused and
    // logged. False when refused or when the browser could not be started (logged); a browser that
    // starts and then fails is logged by a later update().
    bool open_url(std::string_view address);

    // Frames per second the program loop should keep to; 0 lets it run as fast as the display
    // allows. frame_interval() is the matching frame time in seconds (0 for no target).
    void set_target_frame_rate(int frames_per_second);
    int target_frame_rate() const { return target_frame_rate_; }
    double frame_interval() const;

    // Keeps the display from dimming or locking while the game runs. Takes effect once the video
    // system is up (at the next update() if it is not yet).
    void set_keep_screen_awake(bool awake);
    bool keep_screen_awake() const { return keep_screen_awake_; }

    // Collects finished helper programs and brings the screen saver in line with the wish above.
    void update();

    ProcessLauncher& launcher() { return launcher_; }

  private:
    ApplicationServicesDesc desc_;
    ProcessLauncher launcher_;
    int target_frame_rate_ = 0;
    bool keep_screen_awake_ = false;
};

}  // namespace engine
