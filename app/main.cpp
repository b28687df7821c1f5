/*
 * Parses the command line, ends with 2 on an error or 0 for help, and otherwise returns the game's
 * own result.
 */
#include <cstdio>
#include <fstream>

#include "app/options.hpp"
#include "app/run_game.hpp"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::parse_options(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "wobble: %s\n%s", parsed.error.c_str(), app::usage());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::usage(), stdout);
        return 0;
    }
    return app::run_game(parsed.options);
}
