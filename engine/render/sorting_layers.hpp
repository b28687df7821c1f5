#pragma once
// The named sorting layers, back to front, from data/render/sorting_layers.json
// ({"sorting_layers": ["pozadie", "Default", "poda"]}). Read on first use, and again whenever the data
// folder has changed since; "Default" is always present.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
  public:
    // -1 for an unknown name.
    static int index(std::string_view name);
    static int default_index() { return index("Default"); }
    static const std::vector<std::string>& names();
    // Replaces the table for the current data folder (tests); an empty list restores the one from data.
    static void set_names(std::vector<std::string> names);

  private:
    static std::vector<std::string>& table();
};

}  // namespace engine
