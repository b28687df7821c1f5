#include "engine/core/paths.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

// Where an installed copy keeps its files, relative to the folder of its program. The build derives it
// from the install folders; being relative, it holds for whatever prefix the game is installed under.
#ifndef WOBBLE_INSTALLED_FILES
#define WOBBLE_INSTALLED_FILES "../share/wobble"
#endif

namespace engine::paths {
namespace {

namespace fs = std::filesystem;

std::string default_user_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/wobble";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/wobble";
    return ".wobble";
}

// The folder holding data/ and generated/: an installed copy's share folder, else the build tree the
// program sits in (build/app/wobble beside build/data and build/generated), wherever either was moved;
// failing both, the working folder.
fs::path files_root() {
#ifdef __EMSCRIPTEN__
    return "/wobble";  // where the page's file system holds them (cmake/web/wobble_web.cmake)
#else
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    for (const char* relative : {WOBBLE_INSTALLED_FILES, ".."}) {
        const fs::path root = (program.parent_path() / relative).lexically_normal();
        if (fs::is_regular_file(root / "data" / "layers.json", ec)) return root;
    }
    return {};
#endif
}

const fs::path& root() {
    static const fs::path folder = files_root();
    return folder;
}

std::string& data_slot() {
    static std::string s = (root() / "data").string();
    return s;
}
std::string& generated_slot() {
    static std::string s = (root() / "generated").string();
    return s;
}
std::string& user_slot() {
    static std::string s = default_user_dir();
    return s;
}

}  // namespace

const std::string& data_dir() {
    return data_slot();
}
void set_data_dir(std::string dir) {
    data_slot() = std::move(dir);
}
const std::string& generated_dir() {
    return generated_slot();
}
void set_generated_dir(std::string dir) {
    generated_slot() = std::move(dir);
}
const std::string& user_dir() {
    return user_slot();
}
void set_user_dir(std::string dir) {
    user_slot() = std::move(dir);
}
std::string data(const std::string& relative) {
    return data_slot() + "/" + relative;
}
std::string generated(const std::string& relative) {
    return generated_slot() + "/" + relative;
}

}  // namespace engine::paths
