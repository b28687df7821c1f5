#pragma once
// Fails the running test for every error-level log line it did not announce: an error the game logs
// is a fault unless the test provoked it on purpose.
#include <mutex>
#include <string>
#include <vector>

namespace test_support {

class LogErrorWatch {
  public:
    LogErrorWatch();
    ~LogErrorWatch();
    LogErrorWatch(const LogErrorWatch&) = delete;
    LogErrorWatch& operator=(const LogErrorWatch&) = delete;

    // Error lines that contain `part` are expected from here on.
    void expect(std::string part);
    // One test failure per unexpected error line seen so far; forgets them.
    void check();

  private:
    bool expected(const std::string& line) const;

    int sink_ = 0;
    std::mutex mutex_;  // background scene loads log from their worker thread
    std::vector<std::string> expected_parts_;
    std::vector<std::string> unexpected_;
};

}  // namespace test_support
