/*
 * Starts a program with fork and execv and gathers what it prints from one pipe into output_.
 * read_until_line and wait both pull data through read_more, while scanned_ remembers how far the
 * line search has got. wait comes last: it drains the pipe, reaps the child and gives up the pid,
 * and a child never waited for is killed by the destructor.
 */
#include "support/child_process.hpp"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace test_support {
namespace {

// Long enough for a sanitizer build on a busy machine; only a hung child ever reaches it.
constexpr int kQuietLimitMs = 60000;

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                           const std::string& folder) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    // In the child both streams go to the write end; the original descriptors are then closed, as
    // the duplicates suffice.
    if (pid_ == 0) {
        ::dup2(pipe_ends[1], STDOUT_FILENO);
        ::dup2(pipe_ends[1], STDERR_FILENO);
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        for (const std::string& e : environment) {
            const auto eq = e.find('=');
            if (eq == std::string::npos)
                ::unsetenv(e.c_str());
            else
                ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        // _exit leaves without running the parent's copied exit handlers or flushing its buffers.
        // 126 means the folder could not be entered, 127 that execv failed.
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        // execv needs a null-terminated array, and it takes argv[0] as a path without searching
        // PATH.
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipe_ends[1]);
    // The parent's write end had to be closed first, or read would never see the end of the
    // output.
    out_ = pipe_ends[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
}

bool ChildProcess::read_more() {
    pollfd waiting{out_, POLLIN, 0};
    // A timeout (0) and a poll error (-1) both count as the end of the output.
    if (::poll(&waiting, 1, kQuietLimitMs) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, std::size_t(n));
    return true;
}

bool ChildProcess::read_until_line(const std::string& prefix) {
    for (;;) {
        // Looks at complete lines only; a partial last line stays unscanned until its newline
        // arrives.
        for (std::size_t end; (end = output_.find('\n', scanned_)) != std::string::npos; scanned_ = end + 1)
            if (output_.compare(scanned_, prefix.size(), prefix) == 0) {
                scanned_ = end + 1;
                return true;
            }
        if (!read_more()) return false;
    }
}

void ChildProcess::signal(int number) {
    ::kill(pid_, number);
}

int ChildProcess::wait() {
    while (read_more()) {
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Keeps the destructor from signalling a pid that the system may have given to another
    // process.
    pid_ = -1;
    // An exit status of 3 gives 3; an end by SIGTERM (15) gives -15.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int lines_starting(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.rfind(prefix, 0) == 0;
    return n;
}

}  // namespace test_support
