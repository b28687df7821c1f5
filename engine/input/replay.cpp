#include "engine/input/replay.hpp"

#include <fstream>
#include <stdexcept>

#include "engine/core/scene_loader.hpp"
#include "engine/input/input_event_json.hpp"

namespace engine {

Replay read_replay(const std::string& file) {
    const nlohmann::json doc = read_json_file(file, kReplayFileLimit);
    Replay replay;
    if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array())
        throw LoadError(file + ": a replay needs a list \"events\"");
    if (doc.contains("scene") && !doc["scene"].is_string())
        throw LoadError(file + ": \"scene\" must be a string");
    replay.scene = doc.value("scene", "");
    const auto& events = doc["events"];
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        try {
            if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_integer() ||
                e["frame"].get<int>() < 0)
                throw std::invalid_argument("\"frame\" must be a whole number from 0");
            replay.frames[e["frame"].get<int>()].push_back(input_event_from_json(e));
        } catch (const std::exception& ex) {
            throw LoadError(file + ": event " + std::to_string(i) + ": " + ex.what());
        }
    }
    return replay;
}

void write_replay(const Replay& replay, const std::string& file) {
    nlohmann::json events = nlohmann::json::array();
    for (const auto& [frame, list] : replay.frames)
        for (const InputEvent& e : list) {
            nlohmann::json j = input_event_to_json(e);
            j["frame"] = frame;
            events.push_back(std::move(j));
        }
    std::ofstream out(file);
    out << nlohmann::json{{"scene", replay.scene}, {"events", events}}.dump(1) << "\n";
    if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace engine
