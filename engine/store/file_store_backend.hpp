#pragma once
// The settings store's file on the desktop. A save writes a temporary file of its own beside the file
// ("<file>.tmp-<process>-<n>", so two writers never share one), flushes it to the disk, renames it
// over the file and flushes the folder, so a crash or a power cut at any moment leaves either the old
// or the new file whole. A file that is a symbolic link is written through to the file it leads to,
// the link staying as it is, and a new file takes over the old one's permissions. Only a regular file
// of at most kSettingsFileLimit bytes is read.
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
    // Copies the file under such a name and leaves it in place.
    std::string keep_copy() override;
    std::string where() const override { return file_; }

    const std::string& file() const { return file_; }
    // Removes the temporary files of saves that a crash cut short. Only while no other copy of the game
    // can be saving into the same folder (see SaveFolderLock).
    void remove_stale_temporaries() const;

  private:
    // The file a save replaces: the end of the link chain when the file is a symbolic link.
    std::string written_file() const;
    std::string damaged_name() const;

    std::string file_;
};

}  // namespace engine
