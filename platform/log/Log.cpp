#include "platform/log/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace platform {
namespace {
struct LogState {
    std::mutex mutex;
    LogLevel minLevel = LogLevel::Info;
    std::string fileFolder;
    Log::Sink sink;
    bool quiet = false;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    Sink sink;
    {
        std::lock_guard lock(s.mutex);
        if (level < s.minLevel && !s.sink) return;
        sink = s.sink;
        if (level >= s.minLevel && !s.quiet) {
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
        }
        if (level >= LogLevel::Warning && !s.fileFolder.empty()) {
            std::ofstream out(s.fileFolder + "/log.txt", std::ios::app);
            if (out) out << "[" << LevelName(level) << "] " << message << "\n";
        }
    }
    if (sink) sink(level, message);
}

void Log::SetMinLevel(LogLevel level) { std::lock_guard lock(State().mutex); State().minLevel = level; }
LogLevel Log::MinLevel() { std::lock_guard lock(State().mutex); return State().minLevel; }
void Log::SetFileFolder(const std::string& folder) { std::lock_guard lock(State().mutex); State().fileFolder = folder; }
void Log::SetQuiet(bool quiet) { std::lock_guard lock(State().mutex); State().quiet = quiet; }

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    previous = Log::SetSink([this](LogLevel level, std::string_view line) {
        text.append(line);
        text.push_back('\n');
        ++counts[static_cast<int>(level)];
    });
}
LogCapture::~LogCapture() { Log::SetSink(std::move(previous)); }
void LogCapture::Clear() {
    text.clear();
    for (int& c : counts) c = 0;
}

}  // namespace platform
