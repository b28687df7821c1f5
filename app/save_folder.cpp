/*
 * Decides at start-up whether this process may write the settings store, and writes what is still
 * pending at the end. A successful claim parks the lock in a static that outlives the call, while
 * each way of failing goes through play_without_saving, which tells the player and stops the
 * store's saving. The closing save consults the store's saving state, so the claim has to run
 * before it.
 */
#include "app/save_folder.hpp"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/store/file_store_backend.hpp"
#include "engine/store/save_folder_lock.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/notices.hpp"

namespace app {
namespace {

// Null until a claim succeeds; being static, it keeps the lock after claim_save_folder returns.
std::unique_ptr<engine::SaveFolderLock>& held_lock() {
    static std::unique_ptr<engine::SaveFolderLock> lock;
    return lock;
}

// A variable set to an empty string counts as unset too.
bool unset(const char* variable) {
    const char* value = std::getenv(variable);
    return !value || !*value;
}

// The log names the folder; the screen says it the player's way.
void play_without_saving(const std::string& why, const std::string& on_screen) {
    engine::log::warning(why + "; playing without saving");
    engine::notices::show(on_screen + ".\nThis game plays without saving.");
    engine::SettingsStore::global().stop_saving();
}

}  // namespace

void claim_save_folder(const Options& options) {
    // A given data_dir, or either variable alone, is enough to go on to the lock.
    if (options.data_dir.empty() && unset("XDG_DATA_HOME") && unset("HOME")) {
        // The fallback would be a hidden folder in whatever folder the game was started from.
        engine::SettingsStore::use_global(nullptr);
        play_without_saving("neither HOME nor XDG_DATA_HOME is set, so progress has no folder",
                            "There is no folder to keep progress in (HOME is not set)");
        return;
    }
    const std::string& dir = engine::paths::user_dir();
    auto lock = std::make_unique<engine::SaveFolderLock>(dir);
    switch (lock->state()) {
        case engine::SaveFolderLock::State::held:
            // No other copy can be saving now: what a killed save left behind can go.
            engine::FileStoreBackend(dir + "/" + engine::SettingsStore::kFileName).remove_stale_temporaries();
            // Only this case moves the lock out; in the others the local pointer destroys it on
            // return, after reason() has been read.
            held_lock() = std::move(lock);
            return;
        case engine::SaveFolderLock::State::taken_by_another_copy:
            play_without_saving(
                "progress is being kept by the copy of the game already running (" + dir + ")",
                "Progress is being kept by the copy of the game already running");
            return;
        case engine::SaveFolderLock::State::failed:
            play_without_saving("cannot keep progress in " + dir + " (" + lock->reason() + ")",
                                "Progress cannot be kept (" + lock->reason() + ")");
            return;
    }
}

void save_unsaved_settings() {
    auto& store = engine::SettingsStore::global();
    // Both conditions matter: a game playing without saving keeps its changes in memory only.
    if (store.saving() && store.has_unsaved_changes()) store.save();
}

}  // namespace app
