/*
 * One start time and one running flag serve all callers, so a second Start discards the first
 * measurement and a repeated Stop yields 0.
 */
#include "core/util/StopWatch.h"

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;
struct Watch {
    Clock::time_point started;
    bool running = false;
};
Watch sw;
}  // namespace

void StopWatch::Start() {
    sw.started = Clock::now();
    sw.running = true;
}

float StopWatch::Stop(std::string_view) {
    if (!sw.running) return 0.f;
    sw.running = false;
    // The cast truncates: 1999.7 ms becomes 1999, returned as 1.999.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sw.started).count();
    return static_cast<float>(ms) * 0.001f;
}
