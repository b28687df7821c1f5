#pragma once
// The wobble program run as a black box: its exit status and everything it printed.
#include <string>

namespace test_support {

struct WobbleRun {
    int status;  // exit status; -1 when killed by a signal
    std::string output;
};

// Runs the program with these arguments (shell words), standard error joined to standard output.
WobbleRun run_wobble(const std::string& args);

}  // namespace test_support
