#pragma once
// Points the game's settings store at a fresh empty folder for one test and back afterwards.
#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/paths.hpp"
#include "engine/store/settings_store.hpp"

namespace test_support {

class TempUserFolder {
  public:
    TempUserFolder() : previous_(engine::paths::user_dir()) {
        static int counter = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("wobble-progress-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(folder_);
        engine::paths::set_user_dir(folder_.string());
        engine::SettingsStore::reset_global();
    }
    ~TempUserFolder() {
        engine::SettingsStore::reset_global();
        engine::paths::set_user_dir(previous_);
        std::filesystem::remove_all(folder_);
    }
    TempUserFolder(const TempUserFolder&) = delete;
    TempUserFolder& operator=(const TempUserFolder&) = delete;

    // Forgets the in-memory store, as a new program run would.
    void reopen() const { engine::SettingsStore::reset_global(); }

  private:
    std::string previous_;
    std::filesystem::path folder_;
};

}  // namespace test_support
