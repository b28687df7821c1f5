/*
 * Storage for the state that Probe objects share.
 */
#include "support/probe.hpp"

namespace test_support {
std::vector<std::string> Probe::events;
int Probe::class_counter = 0;
}  // namespace test_support
