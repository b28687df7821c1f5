/*
 * Reads and flips flags in the global settings store. Nothing is cached here, so each call asks
 * the store again; any non-zero value counts as on.
 */
#include "game/player/comfort_settings.hpp"

#include "engine/store/settings_store.hpp"

namespace game::comfort {

bool is_on(const char* key) {
    return engine::SettingsStore::global().get_int(key) != 0;
}

bool toggle(const char* key) {
    auto& store = engine::SettingsStore::global();
    const bool on = !is_on(key);
    store.set_int(key, on ? 1 : 0);
    store.save();
    return on;
}

float shake_strength() {
    return is_on(kReducedShakeKey) ? 0.25f : 1.0f;
}

}  // namespace game::comfort
