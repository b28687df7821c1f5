/*
 * Reads a file through one descriptor: open, check type and size with fstat, then read until end
 * of file. Failures come back as a state and a reason, not as exceptions from here. The size from
 * fstat is only a first guess; the read loop enforces the bound itself.
 */
#include "engine/core/bounded_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Whole mebibytes read as such: 16u << 20 gives "16 MiB", while 1000 gives "1000 bytes".
std::string size_text(std::size_t bytes) {
    return bytes % (1u << 20) == 0 ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes) + " bytes";
}

FileText refused(std::string reason) {
    return {FileText::State::refused, {}, std::move(reason)};
}

}  // namespace

FileText read_bounded_file(const std::string& file, std::size_t max_bytes) {
    // Non-blocking, so that opening a FIFO returns at once; the type check below then refuses it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, because later library calls may overwrite errno.
        const int error = errno;
        return {error == ENOENT || error == ENOTDIR ? FileText::State::absent : FileText::State::refused,
                {},
                std::string("cannot open file: ") + std::strerror(error)};
    }
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return refused(std::string("cannot open file: ") + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return refused("not a regular file");
    if (std::size_t(info.st_size) > max_bytes)
        return refused("larger than " + size_text(max_bytes) + " (" + std::to_string(info.st_size) +
                       " bytes)");
    // One spare byte tells a file that grew past the bound while being read.
    FileText result;
    // A 10-byte file gets 11 bytes: the first read fills 10, and the next returns 0 and ends the
    // loop without growing the buffer.
    result.text.resize(std::min(std::size_t(info.st_size), max_bytes) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == result.text.size()) {
            if (filled > max_bytes) return refused("larger than " + size_text(max_bytes));
            result.text.resize(std::min(max_bytes + 1, 2 * filled));
        }
        const ssize_t got = ::read(fd, result.text.data() + filled, result.text.size() - filled);
        // A signal interrupted the read before any data came; try again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return refused(std::string("cannot read file: ") + std::strerror(errno));
        if (got == 0) break;
        filled += std::size_t(got);
    }
    result.text.resize(filled);
    return result;
}

}  // namespace engine
