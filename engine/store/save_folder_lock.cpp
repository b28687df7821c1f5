/*
 * Tries for the lock once, in the constructor, and reports the outcome through state and reason.
 * The open descriptor carries the lock, so closing it in the destructor gives the lock up.
 */
#include "engine/store/save_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

SaveFolderLock::SaveFolderLock(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        reason_ = ec.message();
        return;
    }
    const std::string file = folder + "/" + kFileName;
    // Close-on-exec keeps a program started by the game from inheriting the lock.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        reason_ = std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::taken_by_another_copy;
    } else {
        reason_ = std::strerror(errno);
    }
}

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
