#pragma once
// The settings store's file on the desktop. A save writes "<file>.tmp", flushes it to the disk, renames
// it over the file and flushes the folder, so a crash or a power cut at any moment leaves either the
// old or the new file whole. A stale temporary file from such a crash is simply overwritten later.
#include <string>

#include "engine/store/store_backend.hpp"

namespace engine {

class FileStoreBackend : public StoreBackend {
  public:
    explicit FileStoreBackend(std::string file);

    StoredText read() override;
    bool write(const std::string& text) override;
    // Renames the file to "<file>.damaged-<UTC time>" (with "-2", "-3" … if that name is taken).
    std::string set_aside() override;
    std::string where() const override { return file_; }

    const std::string& file() const { return file_; }
    std::string temporary_file() const { return file_ + ".tmp"; }

  private:
    std::string file_;
};

}  // namespace engine
