/*
 * Holds the process-wide list of layer names, where a name's position is its sorting index. Access
 * goes through table(), which reloads the list when it is empty or belongs to another data folder.
 */
#include "engine/render/sorting_layers.hpp"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"

namespace engine {
namespace {

// A missing file quietly yields just "Default"; a malformed one is logged and ends the same way.
std::vector<std::string> read_table() {
    std::vector<std::string> names;
    std::ifstream in(paths::data("render/sorting_layers.json"));
    try {
        if (in) names = nlohmann::json::parse(in).at("sorting_layers").get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& e) {
        log::error(std::string("render/sorting_layers.json: ") + e.what());
    }
    // Put at the front when absent: ["a", "b"] becomes ["Default", "a", "b"], which moves a to
    // index 1.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    return names;
}

// The table of the data folder in use; read again when the folder changes (tests switch it).
std::string& table_folder() {
    static std::string folder;
    return folder;
}

}  // namespace

std::vector<std::string>& SortingLayers::table() {
    static std::vector<std::string> names;
    if (names.empty() || table_folder() != paths::data_dir()) {
        names = read_table();
        table_folder() = paths::data_dir();
    }
    return names;
}

int SortingLayers::index(std::string_view name) {
    const auto& t = table();
    auto it = std::find(t.begin(), t.end(), name);
    return it == t.end() ? -1 : int(it - t.begin());
}

const std::vector<std::string>& SortingLayers::names() {
    return table();
}

void SortingLayers::set_names(std::vector<std::string> names) {
    table() = std::move(names);
    // Recorded so that the next table() call keeps these names. An empty list is still reloaded,
    // by the table() call just below.
    table_folder() = paths::data_dir();
    if (!table().empty() && index("Default") < 0) table().insert(table().begin(), "Default");
}

}  // namespace engine
