/*
 * Runs the program through the shell with popen, reads its output to the end and then collects the
 * exit status; arguments are therefore subject to shell quoting.
 */
#include "support/wobble_process.hpp"

#include <sys/wait.h>

#include <cstdio>

namespace test_support {

WobbleRun run_wobble(const std::string& args) {
    const std::string command = std::string(WOBBLE_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot start " + command};
    std::string out;
    char buffer[512];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace test_support
