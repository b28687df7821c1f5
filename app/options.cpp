/*
 * Walks the arguments once from left to right and fills a single result with the options and any
 * error text. Two local helpers take the value that follows an option and move the index past it,
 * so that the loop does not read the value as an option. An error inside the loop returns at once
 * with the options half filled, so callers must look at the error first. The rule that joins two
 * options is checked after the loop.
 */
#include "app/options.hpp"

#include <charconv>
#include <string_view>

namespace app {

// The adjacent literals form one string that lives as long as the program, so callers do not free
// it.
const char* usage() {
    return "usage: wobble [options]\n"
           "  --headless          no window, no audio device, fixed 1/60 s frames\n"
           "  --scene NAME|FILE   start in this scene (NAME under data/scenes/, or a .json file)\n"
           "  --frames N          run N frames, then exit\n"
           "  --dump FILE         write the final state as JSON\n"
           "  --screenshot FILE   write the last frame as PNG\n"
           "  --size WxH          the window or headless picture, e.g. 2340x1080 (default: the\n"
           "                      replay's screen, else 1280x720)\n"
           "  --replay FILE       play recorded input from its scene's first frame (its own scene\n"
           "                      unless --scene names it)\n"
           "  --record FILE       write this run's input, frame by frame, as a replay\n"
           "  --expect goal|death with --replay: run until the level is won (goal) or first lost\n"
           "                      (death), at most until 10 s after the replay's last event; print\n"
           "                      what came and exit 0 only when it was the one expected\n"
           "  --data-dir DIR      keep saved progress in DIR\n"
           "  --log               keep the log on (also WOBBLE_LOG=1)\n"
           "  --save-soak         save progress after every frame, printing each (kill test)\n"
           "  --soak SEED         a seeded random player plays, checking values and memory (soak)\n"
           "  --overview FILE     draw the whole --scene level into one PNG and exit (headless)\n"
           "  --overview-width PX its width, at most 8192 (the default)\n"
           "  --check SCENE       list what the scene lacks that its classes need (NAME or FILE)\n"
           "  --help              this text\n";
}

namespace {

// Splits at the first x and needs a number on each side: "2340x1080" gives 2340 and 1080, while
// "x720" fails on its empty left part. The width may already be written when the height fails, so
// the outputs count only after a true result.
bool parse_size(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto whole = [](std::string_view part, int& out) {
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        // The end check refuses trailing text: in "720p" from_chars reads 720 and stops at the p.
        return ec == std::errc() && end == part.data() + part.size() && out >= 16 && out <= 8192;
    };
    return whole(text.substr(0, x), width) && whole(text.substr(x + 1), height);
}

}  // namespace

ParseResult parse_options(int argc, char** argv) {
    ParseResult r;
    Options& o = r.options;
    // Argument 0 is the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument whatever it looks like, also one with leading dashes: "--dump
        // --log" sets the dump file to "--log" and leaves the log option alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                r.error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // Accepts zero and up. "12x" fails on the rest after 12, "-3" on its sign, and a number
        // too large for an int on the error code. Since negatives are refused, the default of -1
        // for the frames and the soak seed still means that the option was not given.
        auto whole_number = [&](int& out) {
            std::string n;
            if (!value(n)) return false;
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), out);
            if (ec != std::errc() || end != n.data() + n.size() || out < 0) {
                r.error = std::string(a) + " needs a whole number, got \"" + n + "\"";
                return false;
            }
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on, so a bad option after this one is still reported instead of the
            // help.
            o.help = true;
        } else if (a == "--log") {
            o.log = true;
        } else if (a == "--save-soak") {
            o.save_soak = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return r;
        } else if (a == "--dump") {
            if (!value(o.dump_file)) return r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--replay") {
            if (!value(o.replay)) return r;
        } else if (a == "--record") {
            if (!value(o.record)) return r;
        } else if (a == "--expect") {
            std::string what;
            if (!value(what)) return r;
            // Other words are turned away here, which lets the choice below treat everything but
            // goal as death.
            if (what != "goal" && what != "death") {
                r.error = "--expect needs goal or death, got \"" + what + "\"";
                return r;
            }
            o.expect = what == "goal" ? Expected::goal : Expected::death;
        } else if (a == "--size") {
            std::string size;
            if (!value(size)) return r;
            if (!parse_size(size, o.width, o.height)) {
                r.error = "--size needs WIDTHxHEIGHT, each 16 to 8192 pixels, got \"" + size + "\"";
                return r;
            }
        } else if (a == "--data-dir") {
            if (!value(o.data_dir)) return r;
        } else if (a == "--check") {
            if (!value(o.check)) return r;
        } else if (a == "--frames") {
            if (!whole_number(o.frames)) return r;
        } else if (a == "--soak") {
            if (!whole_number(o.soak_seed)) return r;
        } else if (a == "--overview") {
            if (!value(o.overview)) return r;
            // An overview implies a headless run, whether or not --headless was given as well.
            o.headless = true;
        } else if (a == "--overview-width") {
            if (!whole_number(o.overview_width)) return r;
            // Negative numbers have already failed above, so this catches 0 and widths over 8192.
            if (o.overview_width < 1 || o.overview_width > 8192) {
                r.error = "--overview-width needs 1 to 8192 pixels";
                return r;
            }
        } else {
            r.error = "unknown option \"" + std::string(a) + "\"";
            return r;
        }
    }
    // Checked last so that --expect may stand before --replay. An empty replay name counts as no
    // replay.
    if (o.expect != Expected::nothing && o.replay.empty()) r.error = "--expect needs --replay";
    return r;
}

}  // namespace app
