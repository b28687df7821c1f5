/*
 * Wall-clock seconds with their fraction; adjusting the system clock can move them backwards.
 */
#include "engine/core/time.hpp"

#include <chrono>

namespace engine {

double utc_now() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
