/*
 * Turns a channel name into an audio source on every playback call and acts on that source, so no
 * lookup is cached and a missing channel ends the call early. The fades add a tween on the
 * source's object and share one remembered volume, which has to be read before the tween starts
 * changing it. The static lookups serve other classes while they gather their parts, and report
 * what is missing through SceneNeeds.
 */
#include "game/sound/PlaySound.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/tween/tweens.hpp"
#include "game/sound/default_volume_skript.hpp"

namespace game {
namespace {

// The channel's volume before its first fade.
float remembered_volume(engine::AudioSource& source) {
    // Only the first call stores the volume. If a channel at 0.8 is faded again when it is down to
    // 0.3, the component already exists and 0.8 is still returned.
    auto* remembered = source.object().get_component<default_volume_skript>();
    if (!remembered) {
        remembered = &source.object().add_component<default_volume_skript>();
        remembered->default_volume = source.volume();
    }
    return remembered->default_volume;
}

}  // namespace

engine::TypeInfo PlaySound::describe() {
    return engine::describe<PlaySound>("PlaySound");
}

engine::AudioSource* PlaySound::channel(const std::string& str) {
    // Only direct children are searched, and a child with the right name but no AudioSource is
    // passed over.
    for (engine::Transform* child : transform().children())
        if (child->object().name() == str)
            if (auto* source = child->object().get_component<engine::AudioSource>()) return source;
    engine::log::error("PlaySound '" + object().path() + "' has no channel '" + str + "'");
    return nullptr;
}

PlaySound* PlaySound::needed(engine::SceneNeeds& needs, const engine::SceneObject* holder,
                             std::initializer_list<const char*> channels) {
    PlaySound* player = needs.component<PlaySound>(holder);
    // The channels are looked up just to report the missing ones; the player is returned even if
    // some are absent.
    for (const char* name : channels) needed_channel(needs, holder, name);
    return player;
}

engine::AudioSource* PlaySound::needed_channel(engine::SceneNeeds& needs, const engine::SceneObject* holder,
                                               std::string_view name) {
    // Without a holder there is no path to name in a report, so this returns before making one.
    if (!holder) return nullptr;
    const engine::SceneObject* channel = holder->find(name);
    auto* source = channel ? channel->get_component<engine::AudioSource>() : nullptr;
    if (!source)
        needs.missing("the sound channel \"" + std::string(name) + "\" on \"" + holder->path() + "\"");
    return source;
}

void PlaySound::zahraj(const std::string& str) {
    if (auto* source = channel(str)) source->play();
}

void PlaySound::zastav(const std::string& str) {
    if (auto* source = channel(str)) source->stop();
}

void PlaySound::zahraj_shot(const std::string& str) {
    if (auto* source = channel(str)) source->play_once(1);
}

void PlaySound::zahraj_shot_nanovo(const std::string& str) {
    if (auto* source = channel(str)) {
        source->stop();
        source->play_once(1);
    }
}

void PlaySound::hlasitost(const std::string& str, float volume) {
    if (auto* source = channel(str)) source->set_volume(volume);
}

bool PlaySound::is_playing(const std::string& str) {
    auto* source = channel(str);
    return source && source->is_playing();
}

void PlaySound::fade_out(const std::string& str) {
    fade(str, 1.5);
}

void PlaySound::fade_out2(const std::string& str) {
    fade(str, 0.75);
}

void PlaySound::fade(const std::string& str, double duration) {
    auto* source = channel(str);
    if (!source) return;
    const float restore = remembered_volume(*source);
    // The callbacks run on later frames, when the source may be gone, so they hold a Ref and test
    // it before each use.
    engine::Ref<engine::AudioSource> faded = source;
    engine::tween::value(source->object(), source->volume(), 0.0f, duration, [faded](float v) {
        if (faded) faded->set_volume(v);
    }).on_complete([faded, restore] {
        if (!faded) return;
        // Stopping comes before the volume is restored, otherwise the faded clip would sound at
        // full volume again.
        faded->stop();
        faded->set_volume(restore);
    });
}

void PlaySound::volume_down(const std::string& str) {
    zastav(str);
}

void PlaySound::volume_up(const std::string& str) {
    auto* source = channel(str);
    if (!source) return;
    const float restore = remembered_volume(*source);
    // Silenced before playing, so the clip runs unheard through the 0.5 s delay. With a remembered
    // 0.6 the volume reaches 1 after one second and is then set to 0.6.
    source->set_volume(0);
    source->play();
    engine::Ref<engine::AudioSource> raised = source;
    engine::tween::value(source->object(), 0.0f, 1.0f, 0.5,
                         [raised](float v) {
                             if (raised) raised->set_volume(v);
                         })
        .delay(0.5)
        .on_complete([raised, restore] {
            if (raised) raised->set_volume(restore);
        });
}

}  // namespace game
