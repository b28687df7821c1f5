#pragma once
// One copy of the game at a time keeps progress in a save folder. The copy that holds this advisory
// lock (flock on "<folder>/wobble.lock", held until the object is destroyed or the process ends, even
// by a kill) saves; a second copy finds it taken and plays without saving, so neither writes over the
// other's newer progress. The lock file itself holds nothing and is left in place.
#include <string>

namespace engine {

class SaveFolderLock {
  public:
    enum class State { held, taken_by_another_copy, failed };

    // Makes the folder if needed and tries the lock without waiting.
    explicit SaveFolderLock(const std::string& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    State state() const { return state_; }
    // Why the lock failed (the system's words), when it did.
    const std::string& reason() const { return reason_; }

    static constexpr const char* kFileName = "wobble.lock";

  private:
    int fd_ = -1;
    State state_ = State::failed;
    std::string reason_;
};

}  // namespace engine
