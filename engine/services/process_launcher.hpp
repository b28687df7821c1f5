#pragma once
// Starts helper programs (such as the desktop's browser opener) directly, without a shell: the program
// is looked up in PATH and every argument reaches it as one argv entry, whatever characters it holds.
// Finished children are collected by collect_finished(), which never blocks; the services call it
// every frame. Main thread only.
#include <sys/types.h>
#include <string>
#include <vector>

namespace engine {

class ProcessLauncher {
  public:
    ProcessLauncher() = default;
    ProcessLauncher(const ProcessLauncher&) = delete;
    ProcessLauncher& operator=(const ProcessLauncher&) = delete;

    // False (and a log line) when the program could not be started.
    bool start(const std::string& program, const std::vector<std::string>& arguments);
    // Collects children that have ended; logs each that failed. Never blocks.
    void collect_finished();
    // Waits for every started child to end, then collects them.
    void wait_all();
    std::size_t running() const { return children_.size(); }

  private:
    struct Child {
        pid_t pid;
        std::string program;
    };
    void report(const Child& child, int status) const;

    std::vector<Child> children_;
};

}  // namespace engine
