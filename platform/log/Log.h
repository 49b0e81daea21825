#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The game's log. Errors and warnings go to stderr and, once a folder is set, to "log.txt" in it. A line that
// comes again and again is written once; its repeats are counted and written as one "(repeated N times)" line
// when another line comes, on Flush, or every few seconds while it goes on. log.txt past kMaxFileBytes is moved
// to "log.txt.1" (one old file kept) and begun anew.
// Tests capture lines with a sink; the sink sees every line at or above the minimum level, repeats included.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static constexpr size_t kMaxFileBytes = 1u << 20;
    static constexpr const char* kFileName = "log.txt";

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }

    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();
    // Mirrors every line at or above Warning into <folder>/log.txt (empty folder: no file).
    static void SetFileFolder(const std::string& folder);
    // Replaces the capture sink (nullptr removes it); returns the previous one.
    static Sink SetSink(Sink sink);
    // When true, lines are not printed to stderr (the sink and the file still get them).
    static void SetQuiet(bool quiet);
    // Writes the count of a line still repeating.
    static void Flush();
    // Bytes from a file or the network, fit to quote in a line: printable ASCII and whole UTF-8 characters stay,
    // a backslash is doubled, every other byte is written \xNN.
    static std::string Printable(std::string_view bytes);
};

// Captures log lines for the lifetime of the object (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::string& Text() const { return text; }
    bool Contains(std::string_view part) const { return text.find(part) != std::string::npos; }
    int Count(LogLevel level) const { return counts[static_cast<int>(level)]; }
    void Clear();
private:
    std::string text;
    int counts[4] = {0, 0, 0, 0};
    Log::Sink previous;
};

}  // namespace platform
