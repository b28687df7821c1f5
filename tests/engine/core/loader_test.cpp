/*
 * Checks that JSON scene files and templates become live objects, and that a bad file is refused
 * with a message saying where and why. Good input comes from the scene basic and the template
 * face, read through a SceneLoader on the global type registry; the tests then inspect names,
 * transforms, a layer and the fields of Probe components. Bad input comes from a table of JSON
 * texts, each written to a temporary file and loaded by one parameterised test. That test relies
 * on Probe::events staying empty to show that no probe came to life.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

using engine::SceneLoader;
using engine::SceneObject;
using test_support::EngineTest;
using test_support::Probe;

namespace {
SceneLoader loader() {
    return SceneLoader(engine::TypeRegistry::global());
}
}  // namespace

TEST_F(EngineTest, LoadsObjectsTemplatesOverridesAndReferences) {
    // This local hides the fixture's scene(), so the checks below look at the loaded scene and not
    // at the engine's running one.
    auto scene = loader().load_file(SceneLoader::resolve_scene_file("basic"));
    EXPECT_EQ(scene->name(), "basic");
    SceneObject* hero = scene->find_path("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->tag(), "face");
    EXPECT_FLOAT_EQ(hero->transform().local_position().x, 4);
    EXPECT_EQ(hero->transform().local_scale(), (engine::Vec2{2, 2}));

    Probe* p = hero->get_component<Probe>();
    EXPECT_EQ(p->number, 5);       // instance override merges into the template's component
    EXPECT_FLOAT_EQ(p->speed, 2);  // the rest stays as the template has it
    // A merge, not an addition: the override must not leave a second Probe beside the template's.
    EXPECT_EQ(hero->get_components<Probe>().size(), 1u);
    // References inside a template resolve relative to the instance.
    EXPECT_EQ(p->target.get(), hero->find("left"));
    EXPECT_EQ(p->partner.get(), hero->find("right")->get_component<Probe>());
    EXPECT_EQ(hero->find("left")->get_component<Probe>()->target.get(), hero->find("left/pupil"));
    // The two pupils hold different x values, so a value meant for one eye must not leak into the
    // other.
    EXPECT_FLOAT_EQ(hero->find("left/pupil")->transform().local_position().x, 0.1f);
    EXPECT_FLOAT_EQ(hero->find("right/pupil")->transform().local_position().x, 0.05f);
    EXPECT_EQ(hero->find("right")->get_component<Probe>()->label, "winker");
    EXPECT_EQ(hero->find("left")->get_component<Probe>()->label, "eye");

    Probe* cam = scene->find_path("camera")->get_component<Probe>();
    EXPECT_EQ(cam->target.get(), scene->find_path("hud/score"));
    EXPECT_EQ(scene->find_path("hud")->layer(), engine::Layers::index("UI"));
}

TEST_F(EngineTest, ReferencesAreResolvedBeforeOnCreate) {
    // The four creates counted below are the probes on hero, its two eyes and the camera.
    auto scene = loader().load_file(SceneLoader::resolve_scene_file("basic"));
    // Every create ran after the whole file was built.
    EXPECT_EQ(std::count_if(Probe::events.begin(), Probe::events.end(),
                            [](const std::string& e) { return e.ends_with(":create"); }),
              4);
}

TEST_F(EngineTest, TemplateInstanceAtRunTime) {
    auto& reg = engine::TypeRegistry::global();
    SceneLoader l(reg);
    SceneObject& face = l.instantiate_template(scene(), "face", {{"name", "copy"}, {"position", {1, 2}}});
    EXPECT_EQ(face.name(), "copy");
    EXPECT_EQ(face.get_component<Probe>()->target.get(), face.find("left"));
    EXPECT_THROW(l.instantiate_template(scene(), "loop_a"), engine::LoadError);
    // Scaled up this far, the left eye moved out to 10 lies beyond a float: the error names the template
    // file.
    try {
        // 10 times 3e38 is 3e39, while a float ends near 3.4e38, although both factors fit on
        // their own.
        l.instantiate_template(scene(), "face",
                               {{"scale", 3e38}, {"overrides", {{"left", {{"position", {10, 0}}}}}}});
        // ADD_FAILURE does not return, so the check for leftovers below still runs.
        ADD_FAILURE() << "no error";
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find(SceneLoader::template_file("face") + "): object \"face/left\""),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(scene().roots().size(), 1u);  // the failed instances left nothing behind
}

struct BadCase {
    const char* name;
    const char* json;
    // Every part must occur in the message; their order is not checked.
    std::vector<const char*> message_parts;
};

// Test names and failure messages show the case by its name, not its bytes.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadErrors : public EngineTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(LoadErrors, NamePlaceAndExpectationAndLoadNothing) {
    const BadCase& c = GetParam();
    // The case name goes into the path, so the cases do not overwrite one another's files.
    const std::string file = ::testing::TempDir() + "/bad_" + c.name + ".json";
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before the loader opens the file.
    std::ofstream(file) << c.json;
    // Emptied here so that what the last check sees comes from this load alone.
    Probe::events.clear();
    try {
        loader().load_file(file);
        FAIL() << "loaded a bad file";
    } catch (const engine::LoadError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find(file), std::string::npos) << message;
        for (const char* part : c.message_parts) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
    EXPECT_TRUE(Probe::events.empty());  // no component was ever created
}

// Each row pairs one fault with the words its message needs. Misspelt keys such as "sped" and
// "postion" are errors rather than ignored. List items count from 0, so in [1, true] the bad one
// is item 1. Range faults come in three places: 6e101 in a position and -1e39 in a component
// field, both past a float's limit of about 3.4e38, and a child whose position 1e30 under scale
// 1e30 lands at 1e60. The closing function makes the row's name the test name, so names must be
// unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadErrors,
    ::testing::Values(
        BadCase{"json", R"({"objects": [ {"name": "a",, } ]})", {"invalid JSON at byte"}},
        BadCase{"unknown_type",
                R"({"objects": [ {"name": "a", "components": [{"type": "Nope"}]} ]})",
                {"object \"a\"", "component Nope", "unknown component type"}},
        BadCase{
            "unknown_field",
            R"({"objects": [ {"name": "a", "children": [{"name": "b", "components": [{"type": "Probe", "sped": 1}]}]} ]})",
            {"object \"a/b\"", "component Probe", "field \"sped\"", "unknown field"}},
        BadCase{"wrong_type",
                R"({"objects": [ {"name": "a", "components": [{"type": "Probe", "speed": "fast"}]} ]})",
                {"field \"speed\"", "expected a number, got a string"}},
        BadCase{"wrong_list_item",
                R"({"objects": [ {"name": "a", "components": [{"type": "Probe", "values": [1, true]}]} ]})",
                {"field \"values\"", "item 1", "expected a number"}},
        BadCase{"dangling",
                R"({"objects": [ {"name": "a", "components": [{"type": "Probe", "target": "@nowhere"}]} ]})",
                {"field \"target\"", "no object at \"@nowhere\""}},
        BadCase{
            "wrong_component_ref",
            R"({"objects": [ {"name": "a", "components": [{"type": "Probe", "partner": "@b"}]}, {"name": "b"} ]})",
            {"field \"partner\"", "no component"}},
        BadCase{"missing_template",
                R"({"objects": [ {"template": "ghost"} ]})",
                {"template \"ghost\"", "no such template"}},
        BadCase{
            "cyclic_template", R"({"objects": [ {"template": "loop_a"} ]})", {"cyclic template \"loop_a\""}},
        BadCase{"unknown_key",
                R"({"objects": [ {"name": "a", "postion": [1, 2]} ]})",
                {"unknown key \"postion\""}},
        BadCase{"bad_layer",
                R"({"objects": [ {"name": "a", "layer": "sky"} ]})",
                {"field \"layer\"", "unknown layer"}},
        BadCase{"bad_override",
                R"({"objects": [ {"template": "face", "overrides": {"nose": {}}} ]})",
                {"no child \"nose\""}},
        BadCase{"number_beyond_a_float",
                R"({"objects": [ {"name": "a", "position": [6e101, 0.6]} ]})",
                {"object \"a\"", "field \"position\"", "expected a list of 2 or 3 numbers"}},
        BadCase{"field_beyond_a_float",
                R"({"objects": [ {"name": "a", "components": [{"type": "Probe", "speed": -1e39}]} ]})",
                {"field \"speed\"", "a float can hold"}},
        // Each value fits a float, the child's place in the world does not.
        BadCase{
            "world_place_beyond_a_float",
            R"({"objects": [ {"name": "a", "scale": 1e30, "children": [{"name": "b", "position": [1e30, 0],
                   "components": [{"type": "Probe"}]}]} ]})",
            {"object \"a/b\"", "beyond a float's range"}}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });
