#pragma once
// The command line of the wobble program.
#include <optional>
#include <string>

namespace app {

// What a replay run is to show: `--expect goal` or `--expect death`.
enum class Expected { nothing, goal, death };

struct Options {
    bool headless = false;
    bool help = false;
    bool log = false;
    std::string scene;       // a scene name under data/scenes/ or a .json file; empty: the first scene
    int frames = -1;         // < 0: run until quit
    std::string dump_file;   // final state as JSON
    std::string screenshot;  // last frame as PNG
    std::string replay;      // input recorded per frame
    std::string record;      // where to write this run's input as a replay
    Expected expect = Expected::nothing;
    std::string data_dir;    // where saved progress lives
    bool save_soak = false;  // save progress after every frame (scripts/kill-test)
    int soak_seed = -1;      // >= 0: a seeded random player drives the game (scripts/soak)
    std::string overview;    // the whole level as one PNG, instead of playing
    int overview_width = 8192;
    std::string check;  // a scene to check for unmet needs instead of playing
    // --size: the window (points) or offscreen picture (pixels); 0: the replay's, else 1280x720
    int width = 0;
    int height = 0;
};

// Returns the options, or an error message for a bad command line.
struct ParseResult {
    Options options;
    std::string error;
};
ParseResult parse_options(int argc, char** argv);
const char* usage();

}  // namespace app
