/*
 * Keeps one text in a file and replaces it whole at each save, so the old file stays untouched
 * until the final rename. Damaged files are moved or copied to a free, time-stamped name beside
 * the original. Failures to save, move or copy are logged here and returned as false or an empty
 * name, which the caller must check.
 */
#include "engine/store/file_store_backend.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/bounded_file.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string utc_stamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// A bare file name has no parent path; "." lets the folder still be created, opened and listed.
std::string folder_of(const std::string& file) {
    fs::path parent = fs::path(file).parent_path();
    return parent.empty() ? "." : parent.string();
}

// A rename is only durable once the folder that holds the name is flushed too.
void flush_folder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Reads errno, so it must come straight after the failed call. It returns false so that a caller
// can log and give up in one statement.
bool fail(const std::string& what, const std::string& file) {
    log::error("settings: cannot " + what + " " + file + ": " + std::strerror(errno));
    return false;
}

// Must match the names create_temporary makes, or stale files would not be found: "a.json" gives
// "a.json.tmp", which begins "a.json.tmp-812-0".
std::string temporary_prefix(const std::string& file) {
    return fs::path(file).filename().string() + ".tmp";
}

// Creates a temporary file no other save uses: the process id tells copies of the game apart, the
// count a name left by an earlier process with the same id. Mode 0666 less the umask, like any new file.
int create_temporary(const std::string& file, std::string& name) {
    for (int n = 0;; ++n) {
        name = file + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL makes the open fail on a name that exists, and only that failure moves on to the
        // next count. Any other error ends the loop with errno set for the caller.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
}

// One write may take only part of the text, so the loop goes on from the bytes already done. An
// interrupted call is tried again; an empty text succeeds without a write.
bool write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

FileStoreBackend::FileStoreBackend(std::string file) : file_(std::move(file)) {}

StoredText FileStoreBackend::read() {
    FileText read = read_bounded_file(file_, kSettingsFileLimit);
    // Absent and refused must stay apart: the store may save over a missing file, but stops
    // writing when one exists that it could not read.
    switch (read.state) {
        case FileText::State::read:
            return {StoredText::State::present, std::move(read.text), {}};
        case FileText::State::absent:
            return {};
        case FileText::State::refused:
            break;
    }
    return {StoredText::State::unreadable, {}, read.reason};
}

std::string FileStoreBackend::written_file() const {
    std::error_code ec;
    if (!fs::is_symlink(file_, ec)) return file_;
    // Resolved link by link, so that a link to a file not yet made still names where it will be.
    fs::path target = file_;
    // The hop limit ends a chain of links that leads back to itself.
    for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
        fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        // A relative link counts from the folder that holds it: "../b/s" in /x/a leads to
        // /x/a/../b/s.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.string();
}

bool FileStoreBackend::write(const std::string& text) {
    const std::string target = written_file();
    const std::string folder = folder_of(target);
    std::error_code ec;
    // create_directories also returns false when the folder already exists, so only the error code
    // tells a failure.
    if (!fs::create_directories(folder, ec) && ec) {
        log::error("settings: cannot create the folder " + folder + ": " + ec.message());
        return false;
    }
    std::string temp;
    // Made beside the target because a rename cannot cross file systems.
    const int fd = create_temporary(target, temp);
    if (fd < 0) return fail("create", temp);
    // The new file keeps the permissions the player gave the old one (read-only, say).
    struct stat old {};
    // With no old file the permission step is skipped. A read-only mode does not stop the writing,
    // as the descriptor is already open. The flush must come before the rename, or a power cut
    // could leave the new name on a file without its contents.
    bool written = (::stat(target.c_str(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0) &&
                   write_all(fd, text) && ::fsync(fd) == 0;
    // close may change errno, so the cause of a failed step above is kept for the log.
    const int write_error = errno;
    if (::close(fd) != 0 && written) written = false;
    if (!written) {
        errno = write_error;
        fail("write", temp);
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        fail("replace", target);
        std::remove(temp.c_str());
        return false;
    }
    flush_folder(folder);
    return true;
}

// The stamp counts whole seconds, so a second file within one second needs the "-2". The name has
// to be free because a rename would silently replace a file that had it.
std::string FileStoreBackend::damaged_name() const {
    const std::string base = file_ + ".damaged-" + utc_stamp();
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::string FileStoreBackend::set_aside() {
    const std::string target = damaged_name();
    if (std::rename(file_.c_str(), target.c_str()) != 0) {
        fail("set aside", file_);
        return {};
    }
    flush_folder(folder_of(file_));
    return target;
}

std::string FileStoreBackend::keep_copy() {
    const std::string target = damaged_name();
    std::error_code ec;
    if (!fs::copy_file(file_, target, ec)) {
        log::error("settings: cannot copy " + file_ + " to " + target + ": " + ec.message());
        return {};
    }
    flush_folder(folder_of(file_));
    return target;
}

// Looks beside the link's target, not beside the link, since that is where write puts its
// temporaries. An error ends the sweep without a log entry.
void FileStoreBackend::remove_stale_temporaries() const {
    const std::string target = written_file();
    const std::string prefix = temporary_prefix(target);
    std::error_code ec;
    for (fs::directory_iterator it(folder_of(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && it->is_regular_file(ec)) fs::remove(it->path(), ec);
    }
}

}  // namespace engine
