// The singer and the microphone on the game's menu scene.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/target_joint.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/menu/_menu.hpp"
#include "game/menu_character/mikrofon_skript.hpp"
#include "game/menu_character/spevak_skript.hpp"
#include "game/menu_screens/menu_fixture.hpp"
#include "game/sound/player_prefs.hpp"

using game::mikrofon_skript;
using game::spevak_skript;

namespace {

class Singer : public test_support::MenuSceneTest {
  protected:
    // With four levels unlocked the microphone comes in.
    void open_menu() {
        // The level is saved before the restart so that the menu opened afterwards finds four
        // levels in the store. The order matters: the consent button can be clicked only once the
        // new scene has run.
        game::_menu::levelka = 4;
        game::_menu::uloz_hru();
        restart();
        frames(2);
        click("Canvas_gdpr/gdpr_menu/okno/yes_btn");
        // The black cover of the opening takes the pointer until it has faded (2.2 s).
        seconds(2.5);
    }
    spevak_skript& singer() { return *find("ja_spevak/SoftBody").get_component<spevak_skript>(); }
    engine::Vec2 microphone() { return find("Canvas/mic_btn/mikrofon").transform().position2(); }
    // The object's name is built with a fixed 0 before the number, so i must be a single digit;
    // the tests use 1 to 4.
    engine::AudioSource& voice(int i) {
        return *find("ja_spevak/gramec/hlas0" + std::to_string(i)).get_component<engine::AudioSource>();
    }
};

}  // namespace

// The rows fit 14 plus four times the stretch, rounded. The halves show the rule: 0.125 gives 0.5,
// rounded to 0 and row 14; 0.625 gives 2.5, rounded to 2 and row 16; 0.875 gives 3.5, rounded to 4
// and row 18.
TEST(SingerChord, StretchRoundsToTheChordRowHalvesToEven) {
    struct Case {
        float delta_y;
        int row;
    } cases[] = {{0, 14}, {0.1f, 14}, {0.125f, 14}, {0.2f, 15}, {0.625f, 16}, {0.875f, 18}, {3.8f, 29}};
    for (const auto& c : cases) EXPECT_EQ(spevak_skript::riadok_akordu(c.delta_y), c.row) << c.delta_y;
    // 1.587 is 2 to the power 8/12, eight semitones up in equal temperament.
    EXPECT_NEAR(spevak_skript::pitch_tonu(15, 7), 1.587f, 1e-3) << "the release pitch";
}

TEST_F(Singer, DraggingTheMicrophoneMakesItSingAndLettingGoBringsEverythingBack) {
    open_menu();
    const engine::Vec2 start = microphone();
    pointer_down(start);
    // This first short move must already switch the microphone on; the steps after it carry the
    // drag up to 260 units.
    pointer_move(start + engine::Vec2{0, 20});
    EXPECT_TRUE(mikrofon_skript::zapnuty);
    for (int step = 1; step <= 20; ++step) pointer_move(start + engine::Vec2{0, 20.0f + step * 12});
    seconds(0.5);
    EXPECT_TRUE(singer().canDrag);
    EXPECT_GT(singer().delta_y, 0.5f);
    EXPECT_TRUE(voice(1).is_playing());
    EXPECT_TRUE(voice(4).is_playing()) << "the fourth voice enters 0.6 s in";
    EXPECT_FALSE(voice(2).mute());
    EXPECT_TRUE(singer().tarJoint->enabled());
    EXPECT_GT(singer().ton, 0);

    pointer_up();
    EXPECT_FALSE(mikrofon_skript::zapnuty);
    frames(1);
    EXPECT_FALSE(singer().canDrag);
    EXPECT_FALSE(singer().tarJoint->enabled());
    EXPECT_FLOAT_EQ(singer().delta_y, 0);
    EXPECT_FALSE(voice(1).is_playing());
    // Voice 1 has to be silent one frame after release, while the other three are given 0.7 s to
    // end.
    seconds(0.7);
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(voice(i).is_playing()) << i;
    EXPECT_LT(engine::distance(microphone(), start), 1.0f) << "the microphone springs back";
}

TEST_F(Singer, TheMicrophoneStaysInsideItsRectangle) {
    open_menu();
    const engine::Vec2 start = microphone();
    pointer_down(start);
    // Drags up to 900 units sideways, meant to go well past the frame's right edge.
    for (int step = 1; step <= 10; ++step) pointer_move(start + engine::Vec2{step * 90.0f, 0});
    const auto* frame = find("Canvas/mic_btn").get_component<engine::RectTransform>();
    // The microphone is a child of the button, so its local position and the button's rectangle
    // can be compared directly.
    EXPECT_FLOAT_EQ(find("Canvas/mic_btn/mikrofon").transform().local_position().x, frame->rect().max().x);
    pointer_up();
}

TEST_F(Singer, BouncesToTheBeatOnlyWhileTheMusicIsOn) {
    // Slot 0 holds the run with music on, slot 1 the run with it off. Starting from 0 leaves
    // downward movement out.
    float fastest_up[2] = {0, 0};
    for (int volume : {game::player_prefs::kOn, game::player_prefs::kOff}) {
        open_menu();
        game::player_prefs::music_volume = volume;
        for (int i = 0; i < 180; ++i) {
            frames(1);
            // The head's body may be absent in a frame, so it is looked up afresh each time and
            // skipped when null.
            if (auto* head = singer().vrch_rb.get())
                fastest_up[volume == game::player_prefs::kOff] =
                    std::max(fastest_up[volume == game::player_prefs::kOff], head->velocity().y);
        }
    }
    // The strict comparison also fails if no head ever moved up, as 0 is not greater than 0.
    EXPECT_GT(fastest_up[0], 3 * fastest_up[1]);
}
