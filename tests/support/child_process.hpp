#pragma once
// A program run as a child process with its stdout and stderr on one pipe, for tests that need to
// signal or kill it while it runs (two copies of the game, SIGTERM). Reading waits for the child's
// output, never for a fixed time; a child still running at destruction is killed.
#include <sys/types.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

class ChildProcess {
  public:
    // environment: variables to set ("NAME=value") or to remove ("NAME"); folder: where it starts.
    ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                 const std::string& folder = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads until a line starting with prefix has arrived (true) or the output ended (false).
    bool read_until_line(const std::string& prefix);
    void signal(int number);
    // Reads everything left, then reaps the child: its exit status, or -signal when a signal ended it.
    int wait();
    const std::string& output() const { return output_; }

  private:
    bool read_more();

    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
    std::size_t scanned_ = 0;
};

// How many lines of text start with prefix.
int lines_starting(const std::string& text, const std::string& prefix);

}  // namespace test_support
