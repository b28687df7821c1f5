/*
 * Checks the services an application asks of its platform: opening addresses in a browser, frame
 * pacing, keeping the screen awake and quitting. The address tests start a real child process, a
 * small script that records its arguments, and read back both that record and the captured log
 * lines. The quit tests instead use the global services together with the fixture's running
 * engine.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/services/application_services.hpp"
#include "support/engine_fixture.hpp"
#include "support/file_text.hpp"

namespace fs = std::filesystem;
using engine::ApplicationServices;
using engine::ApplicationServicesDesc;
using test_support::read_all;

namespace {

// A stand-in browser in a fresh folder: it writes how many arguments it got and each of them, one a
// line, so the test sees exactly what the launcher passed.
class OpenUrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "/browser_XXXXXX";
        // mkdtemp replaces the X characters in place, so the folder's name can be taken from the
        // pattern only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        browser_ = folder_ / "fake-browser";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before anything runs it. The shell's printf repeats its format for each argument, which
        // gives the count and then one argument a line.
        std::ofstream(browser_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record().string()
                                << "'\n";
        fs::permissions(browser_, fs::perms::owner_all);
        engine::log::set_stderr_enabled(false);
        sink_ = engine::log::add_sink(
            [this](engine::log::Level, std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does.
        engine::log::remove_sink(sink_);
        engine::log::set_stderr_enabled(true);
        fs::remove_all(folder_);
    }
    fs::path record() const { return folder_ / "arguments.txt"; }
    bool logged(const std::string& part) const {
        for (const auto& l : lines_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path folder_;
    fs::path browser_;
    std::vector<std::string> lines_;
    int sink_ = 0;
};

TEST_F(OpenUrlTest, TheAddressReachesTheBrowserAsOneUntouchedArgument) {
    ApplicationServices services({.browser = browser_.string()});
    // The characters &, $( ), ' and ; mean something to a shell, so the address would arrive
    // changed if one were to interpret it.
    const std::string address = "https://example.org/privacy?a=1&b=$(id)&c='x';d#frag";
    ASSERT_TRUE(services.open_url(address));
    // The record can be read reliably only once the child has exited.
    services.launcher().wait_all();
    EXPECT_EQ(read_all(record()), "1\n" + address + "\n");
    EXPECT_TRUE(lines_.empty());
}

TEST_F(OpenUrlTest, RefusedAddressesNeverStartTheBrowser) {
    ApplicationServices services({.browser = browser_.string()});
    // A scheme other than http or https, a space that could split off a second argument, and text
    // that looks like an option.
    for (const char* address : {"file:///etc/passwd", "https://example.org/ --new-window", "--version"}) {
        EXPECT_FALSE(services.open_url(address));
    }
    EXPECT_EQ(services.launcher().running(), 0u);
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_TRUE(logged("only http and https"));
}

TEST_F(OpenUrlTest, ABrowserThatCannotStartOrFailsIsLogged) {
    ApplicationServices missing({.browser = (folder_ / "no-such-browser").string()});
    // A program that cannot be started is known at once, so the call itself returns false.
    EXPECT_FALSE(missing.open_url("https://example.org"));
    EXPECT_TRUE(logged("cannot start"));

    ApplicationServices failing({.browser = "false"});
    // The standard "false" command does start, so the call succeeds; its exit status of 1 comes to
    // light only when the child is waited for.
    EXPECT_TRUE(failing.open_url("https://example.org"));
    failing.launcher().wait_all();
    EXPECT_TRUE(logged("false failed with exit status 1"));
}

TEST_F(OpenUrlTest, HeadlessRunsOnlyLogTheAddress) {
    ApplicationServices services({.browser = browser_.string(), .headless = true});
    // Headless, the call still counts as a success although no process is started.
    EXPECT_TRUE(services.open_url("https://example.org/privacy"));
    EXPECT_EQ(services.launcher().running(), 0u);
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_TRUE(logged("headless: not opening https://example.org/privacy"));
}

TEST(ApplicationServices, FrameRateTargetGivesTheFrameInterval) {
    ApplicationServices services;
    // An interval of 0 stands for no target, which is the default and also what -1 gives.
    EXPECT_EQ(services.frame_interval(), 0.0);
    services.set_target_frame_rate(60);
    EXPECT_EQ(services.target_frame_rate(), 60);
    EXPECT_DOUBLE_EQ(services.frame_interval(), 1.0 / 60.0);
    services.set_target_frame_rate(-1);
    EXPECT_EQ(services.frame_interval(), 0.0);
}

TEST(ApplicationServices, KeepingTheScreenAwakeSwitchesTheScreenSaverOnceVideoIsUp) {
    ApplicationServices services;
    services.set_keep_screen_awake(true);  // before the video system exists: remembered
    // The dummy driver lets video start without a display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL may start video with the screen saver already off; switching it on first proves that
    // update() is what turns it off.
    SDL_EnableScreenSaver();
    services.update();
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
    // With video up, the change takes effect at once, without another update().
    services.set_keep_screen_awake(false);
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

class QuitTest : public test_support::EngineTest {};

TEST_F(QuitTest, QuitAsksTheCurrentEngineToStopAfterTheFrame) {
    EXPECT_FALSE(engine_->quit_requested());
    ApplicationServices::global().quit();
    EXPECT_TRUE(engine_->quit_requested());
}

TEST_F(QuitTest, TheGameServicesForgetTheirSettingsAtAReset) {
    ApplicationServices::global().set_target_frame_rate(60);
    // Resetting class state puts the global services back to their defaults, so a target of 60
    // becomes 0 and does not carry over.
    engine::TypeRegistry::global().reset_all_class_state();
    EXPECT_EQ(ApplicationServices::global().target_frame_rate(), 0);
}

}  // namespace
