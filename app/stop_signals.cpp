#include "app/stop_signals.hpp"

#include <csignal>

#include "engine/core/engine.hpp"
#include "engine/core/system.hpp"

namespace app {
namespace {

volatile std::sig_atomic_t stop_asked = 0;

extern "C" void ask_to_stop(int) {
    stop_asked = 1;
}

// First of the systems, so the frame the signal arrives in is the last one.
class StopOnSignal : public engine::System {
  public:
    void poll_input(engine::Engine& engine) override {
        if (stop_asked) engine.quit();
    }
};

}  // namespace

void stop_on_signals(engine::Engine& engine) {
    struct sigaction action {};
    action.sa_handler = ask_to_stop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
    engine.add_system<StopOnSignal>();
}

}  // namespace app
