/*
 * Reloads the active scene in two halves joined by swap_pending_ and kept_place_. reload() notes
 * where the kept object stands and asks for the file to be loaded; scene_activated() finishes the
 * job on the new scene and ignores activations that no reload asked for. Both report through
 * say(), whose text render() draws until its time runs out.
 */
#include "engine/devtools/live_reload.hpp"

#include <algorithm>

#include "engine/audio/audio_device.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {
namespace {

// Unscaled, so that a message still expires while the time scale is 0.
double now() {
    return Engine::current().time().unscaled_time;
}

SceneObject& root_of(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    return *root;
}

}  // namespace

void LiveReload::poll_input(Engine& engine) {
    if (input().key_pressed(desc_.key)) reload(engine);
}

bool LiveReload::reload(Engine& engine) {
    const std::string file = engine.scene().file();
    if (file.empty()) {
        say("cannot reload " + engine.scene().name() + ": it was not read from a file", true);
        return false;
    }
    // Cleared first, so a place from an earlier reload is not used when the object is absent this
    // time.
    kept_place_.reset();
    if (!desc_.keep_place_of.empty())
        if (const SceneObject* kept = engine.scene().find_path(desc_.keep_place_of))
            kept_place_ = kept->transform().position2();
    // Templates are read again too: they are as likely to have been edited as the scene.
    SceneLoader::clear_template_cache();
    try {
        engine.scenes().load(file);
    } catch (const std::exception& e) {
        say(std::string("cannot reload: ") + e.what(), true);
        return false;
    }
    // Set only once load() has returned: after a failure, the next ordinary scene change would
    // otherwise be taken for a reload.
    swap_pending_ = true;
    return true;
}

void LiveReload::scene_activated(Scene& scene) {
    if (!swap_pending_) return;
    swap_pending_ = false;
    Engine::current().set_time_scale(1);
    AudioDevice::current().set_master_volume(1);
    if (kept_place_ && !desc_.keep_place_of.empty())
        if (SceneObject* kept = scene.find_path(desc_.keep_place_of)) {
            // Moving the root carries the whole tree along. If the old object stood at (7, 3) and
            // the new one is at (2, 1) under a root at (1, 1), the shift is (5, 2) and the root
            // goes to (6, 3).
            Transform& root = root_of(*kept).transform();
            const Vec2 shift = *kept_place_ - kept->transform().position2();
            root.set_position(root.position2() + shift);
        }
    say("reloaded " + scene.file(), false);
}

void LiveReload::say(std::string text, bool error) {
    if (error)
        log::error(text);
    else
        log::info(text);
    message_ = std::move(text);
    error_ = error;
    message_until_ = now() + (error ? kErrorSeconds : kDoneSeconds);
}

std::string LiveReload::message() const {
    return now() < message_until_ ? message_ : std::string();
}

void LiveReload::render(Scene&) {
    const std::string text = message();
    RenderSystem* render = Engine::current().system<RenderSystem>();
    if (text.empty() || !render) return;
    const float scale = render->device().pixels_per_point();
    const float width = float(render->device().width());
    GuiStyle style = GuiStyle::box();
    style.font_size = int(16 * scale);
    style.word_wrap = true;
    style.text_color = error_ ? Color{1, 0.55f, 0.5f, 1} : Color{0.7f, 1, 0.7f, 1};
    style.padding = 10 * scale;
    // As wide as the text needs, up to the screen less a margin; as tall as its wrapped lines.
    const float box_width = std::min(style.calc_size(text).x, width - 40 * scale);
    // Laid out once just to learn the height, at the width left inside the padding. At scale 2 on
    // a screen 1000 wide, the box is at most 920 wide and its text wraps at 880.
    TextLayout wrapped;
    layout_text(
        parse_rich_text(text), Font::interface(style.font_size), [](int) { return std::optional<float>(); },
        {{box_width - 2 * style.padding, 0}, true, TextAlignment::upper_left}, wrapped);
    const float box_height = wrapped.natural_size.y + 2 * style.padding;
    gui::box({(width - box_width) / 2, 20 * scale, box_width, box_height}, text, style);
}

}  // namespace engine
