#include "engine/core/paths.hpp"

#include <cstdlib>

#ifndef WOBBLE_DEFAULT_DATA_DIR
#define WOBBLE_DEFAULT_DATA_DIR "data"
#endif
#ifndef WOBBLE_DEFAULT_GENERATED_DIR
#define WOBBLE_DEFAULT_GENERATED_DIR "generated"
#endif

namespace engine::paths {
namespace {

std::string default_user_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/wobble";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/wobble";
    return ".wobble";
}

std::string& data_slot() {
    static std::string s = WOBBLE_DEFAULT_DATA_DIR;
    return s;
}
std::string& generated_slot() {
    static std::string s = WOBBLE_DEFAULT_GENERATED_DIR;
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
