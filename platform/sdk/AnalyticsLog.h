#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The local analytics provider: each event the game hands to an analytics or attribution SDK is appended as
// one JSON line to analytics.jsonl of the folder it was given (the player's data folder), with the UTC time.
// Past MaxBytes the file is moved to analytics.jsonl.1 (replacing the older one) and a new one begun, so at most
// two files are kept. Nothing is kept in memory. Without a folder (tests, tools) nothing is written. Only what
// the game sends is written: event names, parameter names and values; never a token or key. Main thread only.
class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::size_t MaxBytes = std::size_t{4} << 20;

    // The folder to write to; empty stops writing.
    static void SetFolder(const std::string& folder);
    static const std::string& Folder();
    // The path of the current file ("" without a folder).
    static std::string Path();

    // One line: {"time":..,"sdk":..,"name":..,"param":..,"value":..} with a text, integer or number value.
    static void Text(std::string_view sdk, std::string_view name, std::string_view param, std::string_view value);
    static void Integer(std::string_view sdk, std::string_view name, std::string_view param, int64_t value);
    static void Number(std::string_view sdk, std::string_view name, std::string_view param, double value);

    // Text as a JSON string literal, quotes included.
    static std::string Quote(std::string_view text);

private:
    static void Append(std::string_view sdk, std::string_view name, std::string_view param, const std::string& value);
};

}  // namespace platform
