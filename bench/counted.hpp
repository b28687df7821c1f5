#pragma once
// The work a benchmark measures, marked for scripts/bench-count: callgrind started with
// --collect-atstart=no collects instructions only inside a Counted scope, and the benchmark reports
// how many units (frames, steps) it counted in the "counted" counter, so the script can give
// instructions per unit. Outside valgrind the marks cost a few instructions.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <ctime>

namespace bench {

class Counted {
  public:
    Counted() { CALLGRIND_TOGGLE_COLLECT; }
    ~Counted() { CALLGRIND_TOGGLE_COLLECT; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

// Thread CPU time, so other work on a busy machine does not land in a measure.
inline double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Adds units to the benchmark's "counted" counter.
inline void count_units(benchmark::State& state, double units) {
    state.counters["counted"] = state.counters["counted"].value + units;
}

}  // namespace bench
