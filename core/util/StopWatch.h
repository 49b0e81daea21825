#pragma once
#include <string_view>

// The one high-resolution stopwatch shared by the whole game (start-up and auto-play timing).
class StopWatch {
public:
    // Resets and starts the stopwatch.
    static void Start();
    // Stops it and returns the elapsed whole milliseconds × 0.001 (seconds); 0 when it was not running.
    // `message` is not read.
    static float Stop(std::string_view message = {});
};
