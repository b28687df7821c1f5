#pragma once
// SIGTERM and SIGINT (a logout, a service manager, Ctrl+C) end the game at the end of the frame they
// arrive in, through the engine's own quit, so the run ends as any quit does (settings saved, see
// app/save_folder.hpp). Installed before any device starts, so SDL keeps its own handlers out.
namespace engine {
class Engine;
}

namespace app {

void stop_on_signals(engine::Engine& engine);

}  // namespace app
