// The scene check: every class's own lookups, run over a scene built without running it, name each
// missing part by object path and class, in the program's `--check` and in the tests alike.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/render/camera.hpp"
#include "engine/shapes/terrain.hpp"
#include "game/level/level_world.hpp"
#include "game/player/sopel_skript.hpp"
#include "game/sound/PlaySound.hpp"

namespace {

using nlohmann::json;

// A mechanism of the kind still to be written, asking for one part of every kind.
class lever_under_test : public engine::Behaviour {
  public:
    // The names registered here are the keys lever_scene() uses in its JSON: "target" and, in some
    // cases, "spawns".
    static engine::TypeInfo describe() {
        return engine::describe<lever_under_test>("lever_under_test")
            .field("target", &lever_under_test::target)
            .field("spawns", &lever_under_test::spawns);
    }
    engine::Ref<engine::SceneObject> target;
    std::string spawns;

    // The cases of the first test below take these parts away one at a time. A need added here
    // wants its part in lever_scene() and a case of its own.
    void find_parts(engine::SceneNeeds& needs) {
        // A missing child is reported once: with "arm" gone there is no second line about its
        // HingeJoint.
        needs.component<engine::HingeJoint>(needs.child(&object(), "arm"));
        // The channel is looked up as a child object, so the PlaySound and its "click" can be
        // missing independently.
        game::PlaySound::needed(needs, needs.child(&object(), "gramec"), {"click"});
        needs.object("Canvas/lamp");
        needs.setting(bool(target), "target");
        needs.tagged("Respawn");
        needs.in_scene<engine::Camera>();
        // Left empty in lever_scene(), so a template is asked for only where a test sets one.
        if (!spawns.empty()) needs.instantiates(spawns);
    }
};

// The cases reach into this document by position: objects 0, 1, 3 and 4 are the lever, Canvas,
// checkpoint and camera; the lever's children 0 and 1 are "arm" and "gramec", and the joint is
// component 1 of the arm. Adding or reordering entries here means adjusting those indices.
json lever_scene() {
    return json::parse(R"json({"name": "level009", "objects": [
        {"name": "lever", "components": [{"type": "lever_under_test", "target": "@door"}], "children": [
            {"name": "arm", "components": [{"type": "RigidBody"}, {"type": "HingeJoint"}]},
            {"name": "gramec", "components": [{"type": "PlaySound"}], "children": [
                {"name": "click", "components": [{"type": "AudioSource"}]}]}]},
        {"name": "Canvas", "children": [{"name": "lamp"}]},
        {"name": "door"},
        {"name": "checkpoint", "tag": "Respawn"},
        {"name": "Main Camera", "components": [{"type": "Camera"}]}]})json");
}

// Returns a reference into the given scene, so edits through it change that scene.
json& lever(json& scene) {
    return scene["objects"][0];
}

class SceneCheck : public test_support::LevelWorld {
  protected:
    void SetUp() override {
        LevelWorld::SetUp();
        // The loader finds types by name in this registry, so the class has to be there before the
        // first unmet().
        engine::TypeRegistry::global().add<lever_under_test>();
    }
    // Builds the document and lists its unmet needs as plain text, so nothing returned refers to
    // the scene, which is destroyed on return.
    static std::vector<std::string> unmet(const json& doc) {
        auto built = engine::SceneLoader(engine::TypeRegistry::global()).load_json(doc, "check.json", false);
        return engine::unmet_needs(*built);
    }
};

// take_away edits a copy of the complete scene; line is the start of the one message expected from
// that.
struct Missing {
    const char* part;
    std::function<void(json&)> take_away;
    const char* line;
};

}  // namespace

TEST_F(SceneCheck, EachMissingPartIsOneLineNamingObjectClassAndPart) {
    // The whole scene has to be complete first, or a line found later could not be blamed on the
    // part removed.
    ASSERT_TRUE(unmet(lever_scene()).empty()) << ::testing::PrintToString(unmet(lever_scene()));
    const Missing cases[] = {
        {"child", [](json& s) { lever(s)["children"].erase(0); },
         "lever: lever_under_test needs the object \"lever/arm\""},
        {"joint", [](json& s) { lever(s)["children"][0]["components"].erase(1); },
         "lever: lever_under_test needs a HingeJoint on \"lever/arm\""},
        {"component", [](json& s) { lever(s)["children"][1]["components"] = json::array(); },
         "lever: lever_under_test needs a PlaySound on \"lever/gramec\""},
        {"channel", [](json& s) { lever(s)["children"][1]["children"] = json::array(); },
         "lever: lever_under_test needs the sound channel \"click\" on \"lever/gramec\""},
        {"path", [](json& s) { s["objects"][1]["children"] = json::array(); },
         "lever: lever_under_test needs the object \"Canvas/lamp\""},
        {"setting", [](json& s) { lever(s)["components"][0].erase("target"); },
         "lever: lever_under_test needs its setting \"target\" set"},
        {"tag", [](json& s) { s["objects"][3].erase("tag"); },
         "lever: lever_under_test needs an object tagged \"Respawn\""},
        {"scene-wide component", [](json& s) { s["objects"][4]["components"] = json::array(); },
         "lever: lever_under_test needs a Camera in the scene"},
        {"template", [](json& s) { lever(s)["components"][0]["spawns"] = "no_such_template"; },
         "lever: lever_under_test needs the template \"no_such_template\""},
    };
    for (const Missing& c : cases) {
        json scene = lever_scene();
        c.take_away(scene);
        const auto lines = unmet(scene);
        // ASSERT, because lines[0] is read next; exactly one line also proves that a missing part
        // draws no follow-on messages.
        ASSERT_EQ(lines.size(), 1u) << c.part << ":\n" << ::testing::PrintToString(lines);
        // rfind from position 0 is a starts-with test, so text may follow the named part.
        EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << c.part << ": " << lines[0];
    }
}

TEST_F(SceneCheck, APlacedTemplateIsCheckedAsPartOfTheScene) {
    json scene = lever_scene();
    lever(scene)["components"][0]["spawns"] = "coin";
    // The coin template holds all a coin needs; placed bare, without its parts, it would not.
    EXPECT_TRUE(unmet(scene).empty()) << ::testing::PrintToString(unmet(scene));
    scene["objects"].push_back(
        json::parse(R"json({"name": "coin (1)", "components": [{"type": "coin"}]})json"));
    const auto lines = unmet(scene);
    // Searched for rather than counted, since a bare coin may lack other parts too.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "coin (1): coin needs the object \"coin (1)/gramec\""),
              lines.end())
        << ::testing::PrintToString(lines);
}

TEST_F(SceneCheck, AtRunTimeAMissingPartStopsTheSetUpWithAWarning) {
    // Another test may have switched the log off, as the game's single-instance keeper does.
    const bool was_enabled = engine::log::enabled();
    engine::log::set_enabled(true);
    std::vector<std::string> warnings;
    // The sink holds a reference to the local warnings, so it must be removed before the test
    // returns.
    const int sink = engine::log::add_sink([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::warning) warnings.emplace_back(line);
    });
    // Has the Terrain but no children, so the lookup of "kolajder1" fails.
    engine::SceneObject& icicle = scene().create_object("sopel");
    icicle.add_component<engine::Terrain>();
    auto& strand = icicle.add_component<game::sopel_skript>();
    frames(1);
    engine::log::remove_sink(sink);
    engine::log::set_enabled(was_enabled);
    EXPECT_TRUE(strand.polohy.empty()) << "the set-up ran without its colliders";
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        "sopel: sopel_skript needs the object \"sopel/kolajder1\""),
              warnings.end())
        << ::testing::PrintToString(warnings);
}

namespace {

struct CheckRun {
    // The exit code, or -1 when the program did not exit normally.
    int status;
    std::string out;
    std::string err;
};

CheckRun run_check(const std::string& scene) {
    // One file per test process: ctest runs the tests side by side.
    const std::string err_file = ::testing::TempDir() + "/check_stderr_" + std::to_string(getpid()) + ".txt";
    // popen delivers only standard output, so standard error goes through a file.
    const std::string command = std::string(WOBBLE_BINARY) + " --check " + scene + " 2>" + err_file;
    FILE* pipe = popen(command.c_str(), "r");
    CheckRun run{};
    char buffer[512];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    // Waits for the program to end, so the error file is complete when it is read below.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(err_file);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

}  // namespace

TEST(SceneCheckCommand, EverySceneFileHoldsWhatItsClassesNeed) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(WOBBLE_TEST_DATA_DIR) + "/scenes")) {
        // Only files directly in the folder are visited, each checked by its own process.
        if (entry.path().extension() != ".json") continue;
        const CheckRun run = run_check(entry.path().string());
        EXPECT_EQ(run.status, 0) << entry.path().filename() << ":\n" << run.out << run.err;
        EXPECT_EQ(run.out, "") << entry.path().filename();
    }
}

TEST(SceneCheckCommand, ExitsByWhatItFound) {
    const std::string broken = ::testing::TempDir() + "/broken_level.json";
    // The temporary stream closes at the end of the statement, so the file is written out before
    // the program starts.
    std::ofstream(broken) << R"({"name": "level009", "objects": [
        {"name": "Main Camera", "components": [{"type": "_game"}]}, {"template": "respawn"}]})";
    const std::string unreadable = ::testing::TempDir() + "/unreadable_level.json";
    std::ofstream(unreadable) << "{\"objects\": [";

    // The exit codes are 0 for nothing missing, 1 for unmet needs listed on standard output, and 2
    // for a scene that cannot be loaded, with one line on standard error and an empty output.
    const CheckRun lacking = run_check(broken);
    EXPECT_EQ(lacking.status, 1) << lacking.err;
    EXPECT_NE(lacking.out.find("Main Camera: _game needs the object \"Canvas/gramec\"\n"), std::string::npos)
        << lacking.out;
    EXPECT_NE(lacking.out.find("respawn_jelly: respawn_jelly needs an object tagged \"Respawn\"\n"),
              std::string::npos)
        << lacking.out;

    for (const std::string& bad : {unreadable, std::string("no_such_level")}) {
        const CheckRun failed = run_check(bad);
        EXPECT_EQ(failed.status, 2) << bad;
        EXPECT_EQ(failed.out, "") << bad;
        EXPECT_EQ(failed.err.rfind("wobble: ", 0), 0u) << failed.err;
        EXPECT_EQ(std::count(failed.err.begin(), failed.err.end(), '\n'), 1) << failed.err;
    }
}

// The level shows one of its eight background sets and skips a missing one; a check names it beforehand.
TEST_F(SceneCheck, AMissingBackgroundSetIsNamed) {
    json still = json::array(), row = json::array();
    for (int set = 1; set <= 8; ++set) {
        // Names have two digits: 5 becomes "05".
        const std::string number = (set < 10 ? "0" : "") + std::to_string(set);
        still.push_back({{"name", "statik_set" + number}});
        // Only the row lacks set 5; the still background has all eight, so one line is due and not
        // two.
        if (set != 5) row.push_back({{"name", "pozo_set" + number}});
    }
    const json scene = {
        {"name", "background_check"},
        {"objects",
         {{{"name", "back_camera"}, {"children", {{{"name", "pozadie_staticke"}, {"children", still}}}}},
          {{"name", "row"}, {"components", {{{"type", "pozadie_skript"}}}}, {"children", row}}}}};
    const auto lines = unmet(scene);
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "row: pozadie_skript needs the object \"row/pozo_set05\"");
}
