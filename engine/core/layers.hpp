#pragma once
// The 32 named object layers. Names come from data/layers.json (loaded at start-up); layers not
// named there are empty strings. Layer masks are bit sets over layer indices.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;

class Layers {
  public:
    // -1 when no layer has that name.
    static int index(std::string_view name);
    static const std::string& name(int index);
    static void set_name(int index, std::string name);
    // Reads {"layers": ["Default", "ja", ...]} (index = position). Throws LoadError naming the file.
    static void load(const std::string& file);
    // Back to the built-in table (tests).
    static void reset();
    static LayerMask mask(std::initializer_list<std::string_view> names);

  private:
    static std::array<std::string, kLayerCount>& table();
};

}  // namespace engine
