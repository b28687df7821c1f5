#include "engine/store/file_store_backend.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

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

bool fail(const std::string& what, const std::string& file) {
    log::error("settings: cannot " + what + " " + file + ": " + std::strerror(errno));
    return false;
}

}  // namespace

FileStoreBackend::FileStoreBackend(std::string file) : file_(std::move(file)) {}

StoredText FileStoreBackend::read() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return {};
    std::ifstream in(file_, std::ios::binary);
    if (!in) return {StoredText::State::unreadable, {}, std::string("cannot open: ") + std::strerror(errno)};
    try {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) return {StoredText::State::unreadable, {}, "read error"};
        return {StoredText::State::present, std::move(text), {}};
    } catch (const std::exception& e) {  // a folder in the file's place, say
        return {StoredText::State::unreadable, {}, e.what()};
    }
}

bool FileStoreBackend::write(const std::string& text) {
    std::error_code ec;
    if (!fs::create_directories(folder_of(file_), ec) && ec) {
        log::error("settings: cannot create the folder " + folder_of(file_) + ": " + ec.message());
        return false;
    }
    const std::string temp = temporary_file();
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) return fail("create", temp);
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                   ::fsync(::fileno(out)) == 0;
    if (std::fclose(out) != 0) written = false;
    if (!written) {
        fail("write", temp);
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), file_.c_str()) != 0) {
        fail("replace", file_);
        std::remove(temp.c_str());
        return false;
    }
    flush_folder(folder_of(file_));
    return true;
}

std::string FileStoreBackend::set_aside() {
    const std::string base = file_ + ".damaged-" + utc_stamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    if (std::rename(file_.c_str(), target.c_str()) != 0) {
        fail("set aside", file_);
        return {};
    }
    flush_folder(folder_of(file_));
    return target;
}

}  // namespace engine
