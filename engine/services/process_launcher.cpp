/*
 * Spawns helper programs and keeps a record of each until its exit status has been fetched.
 * start() adds a record, and collect_finished() or wait_all() removes it after passing the status
 * to report(), which logs failures. Fetching the status is also what lets the system release an
 * ended child, so one of the two must be called after starting programs.
 */
#include "engine/services/process_launcher.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/core/log.hpp"

// POSIX leaves this declaration to the program; passing it on gives the child this process's
// environment.
extern char** environ;

namespace engine {

bool ProcessLauncher::start(const std::string& program, const std::vector<std::string>& arguments) {
#ifdef __EMSCRIPTEN__
    // A page cannot start programs.
    (void)arguments;
    log::error("cannot start " + program + " in the browser");
    return false;
#else
    // By convention argv[0] is the program itself, and the list must end in a null pointer. The
    // entries point into the caller's strings, which outlive the call; the casts only satisfy the
    // C signature, which does not write through them.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Returns the error number directly instead of setting errno, hence strerror(error) below.
    int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        log::error("cannot start " + program + ": " + std::strerror(error));
        return false;
    }
    children_.push_back({pid, program});
    return true;
#endif
}

// Exit status 0 is silent. The exit code may be read only after WIFEXITED, and since neither
// waitpid call asks for stopped children, the remaining case is an end by signal.
void ProcessLauncher::report(const Child& child, int status) const {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    if (WIFEXITED(status))
        log::error(child.program + " failed with exit status " + std::to_string(WEXITSTATUS(status)));
    else
        log::error(child.program + " ended by signal " + std::to_string(WTERMSIG(status)));
}

void ProcessLauncher::collect_finished() {
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        pid_t done = ::waitpid(it->pid, &status, WNOHANG);
        // Zero means the child is still running, so its record stays for the next call.
        if (done == 0) {
            ++it;
            continue;
        }
        // On an error there is no status to report, and the record is dropped as well so that it
        // is not polled forever.
        if (done == it->pid) report(*it, status);
        it = children_.erase(it);
    }
}

void ProcessLauncher::wait_all() {
    // Blocks on the children in the order they were started.
    for (const Child& child : children_) {
        int status = 0;
        if (::waitpid(child.pid, &status, 0) == child.pid) report(child, status);
    }
    children_.clear();
}

}  // namespace engine
