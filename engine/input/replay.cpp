/*
 * Reads replay files with strict checks and writes them back as JSON. On reading, the header is
 * checked before the events; helpers throw std::invalid_argument with the local detail,
 * read_events adds the event's index, and read_replay turns the result into a LoadError with the
 * file name. Writing builds the text by hand, which fixes the order of the top-level keys and
 * gives each event its own line.
 */
#include "engine/input/replay.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scene_loader.hpp"
#include "engine/core/whole_file.hpp"
#include "engine/input/input_event_json.hpp"

namespace engine {
namespace {

using nlohmann::json;

// A new top-level key must be added here, or read_header refuses files that have it.
constexpr const char* kKeys[] = {"scene", "events", "steps", "seed", "screen", "mouse_as_touch"};
// A frame's step as the limiter can give it at most, with room to spare.
constexpr double kLongestStep = 1.0;
constexpr int kLargestScreen = 65536;

// The JSON library stores only whole numbers without a minus sign as unsigned, so -1 and 2.0 are
// refused. The limit is compared in 64 bits before narrowing: 4294967296 is an error instead of
// wrapping to frame 0.
int read_frame(const json& e) {
    if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_unsigned() ||
        e["frame"].get<std::uint64_t>() > std::uint64_t(Replay::kLastFrame))
        throw std::invalid_argument("\"frame\" must be a whole number from 0 to " +
                                    std::to_string(Replay::kLastFrame));
    return int(e["frame"].get<std::uint64_t>());
}

void read_events(const json& events, Replay& replay) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        try {
            const int frame = read_frame(events[i]);
            // The map sorts by frame, so the file may list frames in any order; events of one
            // frame keep their file order.
            replay.frames[frame].push_back(input_event_from_json(events[i]));
        } catch (const std::exception& ex) {
            // Catching std::exception also turns errors from the JSON library into the one type
            // read_replay handles.
            throw std::invalid_argument("event " + std::to_string(i) + ": " + ex.what());
        }
    }
}

// Frames run from 0 to kLastFrame, so one more step than kLastFrame is allowed.
void read_steps(const json& steps, Replay& replay) {
    if (!steps.is_array() || steps.size() > std::size_t(Replay::kLastFrame) + 1)
        throw std::invalid_argument("\"steps\" must be a list of seconds, one a frame");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const json& s = steps[i];
        if (!s.is_number() || !(s.get<double>() > 0 && s.get<double>() <= kLongestStep))
            throw std::invalid_argument("step " + std::to_string(i) +
                                        " must be a number of seconds above 0 and "
                                        "at most 1, got " +
                                        s.dump());
        replay.steps.push_back(s.get<double>());
    }
}

// Each side must be a whole number from 1 to kLargestScreen, which also makes the narrowing to int
// lossless.
ScreenSize read_screen(const json& s) {
    auto side = [](const json& v) {
        return v.is_number_unsigned() && v.get<std::uint64_t>() >= 1 &&
               v.get<std::uint64_t>() <= kLargestScreen;
    };
    if (!s.is_array() || s.size() != 2 || !side(s[0]) || !side(s[1]))
        throw std::invalid_argument("\"screen\" must be [width, height] in pixels");
    return {s[0].get<int>(), s[1].get<int>()};
}

void read_header(const json& doc, Replay& replay) {
    // Checked first, so a misspelled optional key such as "step" is an error and not silently
    // ignored.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys))
            throw std::invalid_argument(
                "unknown key \"" + it.key() +
                "\" (a replay has scene, events, steps, seed, screen, mouse_as_touch)");
    if (doc.contains("scene")) {
        if (!doc["scene"].is_string()) throw std::invalid_argument("\"scene\" must be a string");
        replay.scene = doc["scene"].get<std::string>();
    }
    // A missing key leaves its optional empty, which keeps "not recorded" apart from a seed of 0.
    if (doc.contains("seed")) {
        if (!doc["seed"].is_number_unsigned())
            throw std::invalid_argument("\"seed\" must be a whole number from 0");
        replay.seed = doc["seed"].get<std::uint64_t>();
    }
    if (doc.contains("screen")) replay.screen = read_screen(doc["screen"]);
    if (doc.contains("mouse_as_touch")) {
        if (!doc["mouse_as_touch"].is_boolean())
            throw std::invalid_argument("\"mouse_as_touch\" must be true or false");
        replay.mouse_as_touch = doc["mouse_as_touch"].get<bool>();
    }
    if (doc.contains("steps")) read_steps(doc["steps"], replay);
}

// One event a line, its frame first, so that a recording reads (and compares) line by line.
std::string event_line(int frame, const InputEvent& event) {
    std::string line = "{\"frame\": " + std::to_string(frame);
    // The library keeps object keys sorted, so a key press in frame 12 becomes {"frame": 12,
    // "down": true, "key": "right"}.
    const json fields = input_event_to_json(event);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        line += ", " + json(it.key()).dump() + ": " + it->dump();
    return line + "}";
}

}  // namespace

Replay read_replay(const std::string& file) {
    const json doc = read_json_file(file);
    if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array())
        throw LoadError(file + ": a replay needs a list \"events\"");
    Replay replay;
    try {
        read_header(doc, replay);
        read_events(doc["events"], replay);
    } catch (const std::invalid_argument& e) {
        throw LoadError(file + ": " + e.what());
    }
    return replay;
}

void write_replay(const Replay& replay, const std::string& file) {
    // Dumping through json adds the quotes and escapes special characters in the name.
    std::string text = "{\"scene\": " + json(replay.scene).dump();
    if (replay.seed) text += ",\n \"seed\": " + std::to_string(*replay.seed);
    if (replay.screen)
        text += ",\n \"screen\": [" + std::to_string(replay.screen->width) + ", " +
                std::to_string(replay.screen->height) + "]";
    if (replay.mouse_as_touch)
        text += std::string(",\n \"mouse_as_touch\": ") + (*replay.mouse_as_touch ? "true" : "false");
    text += ",\n \"events\": [";
    // Only the first event goes without a comma; with no events the list is just an empty pair of
    // brackets.
    const char* separator = "\n  ";
    for (const auto& [frame, list] : replay.frames)
        for (const InputEvent& e : list) {
            text += separator + event_line(frame, e);
            separator = ",\n  ";
        }
    text += "\n ]";
    if (!replay.steps.empty()) {
        text += ",\n \"steps\": [";
        // Ten steps a line: step 0 has no separator, step 10 starts a new line, the others follow
        // a comma. The library prints doubles so that they read back to the same value, which
        // keeps playback steps exact.
        for (std::size_t i = 0; i < replay.steps.size(); ++i)
            text += (i == 0 ? "" : i % 10 == 0 ? ",\n  " : ", ") + json(replay.steps[i]).dump();
        text += "]";
    }
    write_file_whole(file, text + "\n}\n");
}

}  // namespace engine
