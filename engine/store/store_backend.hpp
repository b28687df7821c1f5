#pragma once
// Where the settings store keeps its text. The desktop keeps a file (FileStoreBackend); the web build
// plugs in the browser's storage through this same interface. All calls come from the main thread.
#include <string>

namespace engine {

struct StoredText {
    enum class State { absent, present, unreadable };
    State state = State::absent;
    std::string text;    // when present
    std::string reason;  // when unreadable
};

class StoreBackend {
  public:
    virtual ~StoreBackend() = default;
    // The stored text; absent when nothing was ever saved.
    virtual StoredText read() = 0;
    // Replaces the stored text in one step: afterwards either the new text or the previous one is
    // stored, never a mix, also when the program dies half way. Returns false (and logs) on failure.
    virtual bool write(const std::string& text) = 0;
    // Keeps the stored text under a new name, out of the store's way. Returns that name, or an empty
    // string when it could not be moved (then nothing may be written over it).
    virtual std::string set_aside() = 0;
    // Keeps a copy of the stored text under such a name and leaves the text in place. Returns that
    // name, or an empty string when no copy could be made.
    virtual std::string keep_copy() = 0;
    // Names the place in log lines.
    virtual std::string where() const = 0;
};

}  // namespace engine
