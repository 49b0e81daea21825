#pragma once
#include <exception>
#include <string_view>

// The game's logging wrapper over the platform log; every developer message goes through it.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    // Passes the message to the error log.
    static void LogError(std::string_view message);
    // Passes the error's description to the error log.
    static void LogException(const std::exception& exception);
};
