#pragma once
// A named sound player. Every child of its scene object is one channel: an object named after its
// sound ("svih", "coin2", "melodia1" ...) with an AudioSource holding the clip and its volume, pitch
// and loop settings as the scene gives them. Code never handles clips: it plays, stops, fades and
// tests channels by name. A missing channel is a scene error: it is logged and the call does nothing.
//
// Fades are tweens attached to the channel's object; they run in scaled time, so a paused game holds
// them, and on a player kept alive across scene loads they continue through the switch. The first
// fade of a channel remembers its volume (default_volume_skript) and every fade ends there.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class AudioSource;
class SceneNeeds;
}  // namespace engine

namespace game {

class PlaySound : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    // Plays the channel's clip from its start (a playing clip restarts).
    void zahraj(const std::string& str);
    void zastav(const std::string& str);
    // Plays the clip once at volume scale 1 over whatever the channel plays; calls overlap.
    void zahraj_shot(const std::string& str);
    // Stops the channel, then plays its clip once.
    void zahraj_shot_nanovo(const std::string& str);
    void hlasitost(const std::string& str, float volume);
    bool is_playing(const std::string& str);
    // To silence over 1.5 s (fade_out2: 0.75 s), then stop and restore the remembered volume.
    void fade_out(const std::string& str);
    void fade_out2(const std::string& str);
    // Stops at once.
    void volume_down(const std::string& str);
    // Starts silent, rises to 1 over 0.5 s after 0.5 s, then drops to the remembered volume.
    void volume_up(const std::string& str);

    // The channel's audio source, or nullptr (logged) when the player has no such channel.
    engine::AudioSource* channel(const std::string& str);

    // Scene lookups of the classes that play sounds: the sound player on `holder` with each of
    // `channels`, and one channel's audio source below `holder`.
    static PlaySound* needed(engine::SceneNeeds& needs, const engine::SceneObject* holder,
                             std::initializer_list<const char*> channels);
    static engine::AudioSource* needed_channel(engine::SceneNeeds& needs, const engine::SceneObject* holder,
                                               std::string_view name);

  private:
    void fade(const std::string& str, double duration);
};

}  // namespace game
