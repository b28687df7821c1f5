#pragma once
// The settings store's place in a web browser: one entry of the page's localStorage, which survives
// reloads and keeps each write whole (setItem replaces the entry in one step). Only in the web build.
// Where the page has no storage (private modes, node), reading finds nothing and writing fails (logged).
#include <string>

#include "engine/store/store_backend.hpp"

namespace engine {

class WebStoreBackend : public StoreBackend {
  public:
    // key: the localStorage entry, such as "wobble/settings.json".
    explicit WebStoreBackend(std::string key);

    StoredText read() override;
    bool write(const std::string& text) override;
    // Copies the entry to "<key>.damaged-<UTC time>" (with "-2", "-3" … if taken), then removes it.
    std::string set_aside() override;
    // Copies the entry to such a name and leaves it in place.
    std::string keep_copy() override;
    std::string where() const override;

  private:
    std::string key_;
};

}  // namespace engine
