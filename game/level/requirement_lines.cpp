/*
 * Turns each unmet need into one line of text, prefixed with the owner's path and type, and
 * appends it to the caller's list, which must outlive this object because only a reference is
 * held.
 */
#include "game/level/requirement_lines.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_info.hpp"

namespace game {

void RequirementLines::missing(const std::string& what) {
    lines_.push_back(owner_.object().path() + ": " + owner_.type().name + " needs " + what);
}

void RequirementLines::channels(const engine::SceneObject* player, std::initializer_list<const char*> names) {
    // A missing player adds nothing here; reporting that is left to the lookup that produced the
    // null.
    if (!player) return;
    for (const char* name : names) {
        const engine::SceneObject* channel = player->find(name);
        if (!channel || !channel->get_component<engine::AudioSource>())
            missing("the sound channel \"" + std::string(name) + "\" on \"" + player->path() + "\"");
    }
}

}  // namespace game
