/*
 * Sends log lines to stderr, a size-limited file and an optional sink. Log::Write filters by level
 * and hands the line to LogState under the mutex; that state folds consecutive equal lines into
 * one line plus a count. The sink is called after the mutex is released and gets each line
 * unfolded. Changes of settings go through the same mutex, and LogFile opens its file only when a
 * line has to be written.
 */
#include "platform/log/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {
using Clock = std::chrono::steady_clock;
// While one line repeats, its count is written this often.
constexpr auto kRepeatCountEvery = std::chrono::seconds(10);

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

// log.txt of the folder, opened on the first line; never blocks on a FIFO put under its name.
class LogFile {
public:
    ~LogFile() { Close(); }
    void SetFolder(const std::string& f) {
        Close();
        folder = f;
    }
    bool Enabled() const { return !folder.empty(); }
    void Append(const std::string& line) {
        if (folder.empty()) return;
        // Rotation replaces the earlier ".1" file, so one older file is kept. An empty file is
        // never rotated, so a line longer than the limit still goes into it whole.
        if (fd >= 0 && bytes > 0 && bytes + line.size() > Log::kMaxFileBytes) {
            Close();
            std::rename(Path().c_str(), (Path() + ".1").c_str());
        }
        if (fd < 0 && !OpenFile()) return;
        size_t done = 0;
        while (done < line.size()) {
            const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
        bytes += line.size();
    }

private:
    std::string Path() const { return folder + "/" + Log::kFileName; }
    bool OpenFile() {
        // With O_NONBLOCK, opening a FIFO that has no reader fails at once instead of waiting; one
        // with a reader opens and is turned away by the S_ISREG check.
        fd = ::open(Path().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            Close();
            folder.clear();  // not a file to write a log into: give up rather than try every line
            return false;
        }
        // Text from earlier runs counts towards the limit.
        bytes = static_cast<size_t>(st.st_size);
        return true;
    }
    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
        bytes = 0;
    }
    std::string folder;
    int fd = -1;
    size_t bytes = 0;
};

struct LogState {
    std::mutex mutex;
    LogLevel minLevel = LogLevel::Info;
    LogFile file;
    Log::Sink sink;
    bool quiet = false;
    // The last line written out, and how often it came again since it or its last count was written.
    LogLevel lastLevel = LogLevel::Debug;
    std::string lastMessage;
    bool hasLast = false;
    size_t repeats = 0;
    Clock::time_point countedAt;

    // A count still pending at exit is written here, while `file` is still usable: members are
    // destroyed after this body.
    ~LogState() { WriteRepeats(); }

    void Out(LogLevel level, std::string_view message) {
        const std::string line = "[" + std::string(LevelName(level)) + "] " + std::string(message) + "\n";
        if (level >= minLevel && !quiet) std::fwrite(line.data(), 1, line.size(), stderr);
        if (level >= LogLevel::Warning) file.Append(line);
    }
    void WriteRepeats() {
        if (repeats == 0) return;
        // Out leaves lastMessage alone, so later repeats still match. Three equal lines in quick
        // succession give the line once, then "(repeated 2 times)".
        Out(lastLevel, lastMessage + " (repeated " + std::to_string(repeats) + (repeats == 1 ? " time)" : " times)"));
        repeats = 0;
        countedAt = Clock::now();
    }
    void Write(LogLevel level, std::string_view message) {
        // A line that would go nowhere leaves the repeat tracking untouched, so a hidden debug
        // line does not split a run of equal warnings.
        const bool shown = (level >= minLevel && !quiet) || (level >= LogLevel::Warning && file.Enabled());
        if (!shown) return;
        if (hasLast && level == lastLevel && message == lastMessage) {
            ++repeats;
            // Checked only when a repeat arrives; without one, the count waits for a different
            // line, Flush, a folder change or exit.
            if (Clock::now() - countedAt >= kRepeatCountEvery) WriteRepeats();
            return;
        }
        WriteRepeats();
        Out(level, message);
        lastLevel = level;
        lastMessage.assign(message);
        hasLast = true;
        countedAt = Clock::now();
    }
};
LogState& State() {
    static LogState state;
    return state;
}

// The length of the whole UTF-8 character of two or more bytes at the start of `s`, or 0.
size_t Utf8Length(std::string_view s) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    size_t n = 0;
    if (lead >= 0xC2 && lead <= 0xDF) n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4;
    if (n == 0 || s.size() < n) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((b(i) & 0xC0) != 0x80) return 0;
    // C2 85 (U+0085) is refused, while C2 A9 (U+00A9) passes.
    if (lead == 0xC2 && b(1) < 0xA0) return 0;  // C1 control characters
    if (lead == 0xE0 && b(1) < 0xA0) return 0;  // overlong
    if (lead == 0xF0 && b(1) < 0x90) return 0;  // overlong
    if (lead == 0xF4 && b(1) > 0x8F) return 0;  // past U+10FFFF
    if (lead == 0xED && b(1) > 0x9F) return 0;  // surrogates
    return n;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    Sink sink;
    {
        std::lock_guard lock(s.mutex);
        // A sink receives lines of every level, even those below minLevel.
        if (level < s.minLevel && !s.sink) return;
        // Copied so it can run outside the lock: a sink that logs would otherwise deadlock on this
        // non-recursive mutex.
        sink = s.sink;
        s.Write(level, message);
    }
    if (sink) sink(level, message);
}

void Log::Flush() {
    std::lock_guard lock(State().mutex);
    State().WriteRepeats();
}

std::string Log::Printable(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        // Doubling the backslash keeps a literal \x1b in the input distinct from an escaped byte
        // 1B.
        if (c == '\\') {
            out += "\\\\";
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
            ++i;
        } else if (const size_t n = Utf8Length(bytes.substr(i))) {
            out.append(bytes.substr(i, n));
            i += n;
        } else {
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
            ++i;
        }
    }
    return out;
}

void Log::SetMinLevel(LogLevel level) { std::lock_guard lock(State().mutex); State().minLevel = level; }
LogLevel Log::MinLevel() { std::lock_guard lock(State().mutex); return State().minLevel; }
void Log::SetFileFolder(const std::string& folder) {
    std::lock_guard lock(State().mutex);
    // The pending count belongs to lines sent to the old file, so it is written before the switch.
    State().WriteRepeats();
    State().file.SetFolder(folder);
}
void Log::SetQuiet(bool quiet) { std::lock_guard lock(State().mutex); State().quiet = quiet; }

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

// Takes the sink's place until destruction, then puts the former one back, so nested captures must
// end in reverse order. The sink holds `this`, so the object must stay where it is.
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
