#pragma once
// The full-screen black cover ("zakrytie") that fades a scene in and out. Fading in over a new screen
// it lets taps through, so the player can answer from the first frame drawn; fading to black before a
// scene change it catches them, so nothing is pressed twice on the way out.
namespace engine {
class SceneObject;
}

namespace game {

void cover_catches_taps(engine::SceneObject& cover, bool catches);

}  // namespace game
