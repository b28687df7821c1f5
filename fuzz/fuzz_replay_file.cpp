// Replay files. A file either reads into per-frame events that write out and read back the same, or
// read_replay throws LoadError naming the file and the fault (anything else escaping is a failure).
#include <string>

#include "engine/core/scene_loader.hpp"
#include "engine/input/replay.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    const std::string file = fuzz::scratch("replay.json");
    fuzz::write_file(file, data, size);
    engine::Replay replay;
    try {
        replay = engine::read_replay(file);
    } catch (const engine::LoadError& e) {
        fuzz::expect_clear_error(e.what(), file);
        return 0;
    }
    const std::string copy = fuzz::scratch("replay-copy.json");
    engine::write_replay(replay, copy);
    const engine::Replay again = engine::read_replay(copy);
    fuzz::check(again == replay, "a replay does not write and read back");
    return 0;
}
