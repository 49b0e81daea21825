/*
 * Turns each analytics value into a JSON fragment and appends it as one line to the log file.
 * Text, Integer and Number differ only in how they format the value; Append does the rotation and
 * the writing. The folder is the only state kept, and the file is opened and closed on every call.
 */
#include "platform/sdk/AnalyticsLog.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {
std::string& FolderText() {
    static std::string folder;
    return folder;
}

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}
}  // namespace

void AnalyticsLog::SetFolder(const std::string& folder) { FolderText() = folder; }
const std::string& AnalyticsLog::Folder() { return FolderText(); }

std::string AnalyticsLog::Path() { return Folder().empty() ? std::string() : Folder() + "/" + kFileName; }

std::string AnalyticsLog::Quote(std::string_view text) {
    std::string out = "\"";
    // Read as unsigned, so that UTF-8 bytes from 0x80 up are copied unchanged and not taken for
    // control characters.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\u%04x", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

void AnalyticsLog::Text(std::string_view sdk, std::string_view name, std::string_view param, std::string_view value) {
    Append(sdk, name, param, Quote(value));
}

void AnalyticsLog::Integer(std::string_view sdk, std::string_view name, std::string_view param, int64_t value) {
    Append(sdk, name, param, std::to_string(value));
}

void AnalyticsLog::Number(std::string_view sdk, std::string_view name, std::string_view param, double value) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value)) return Append(sdk, name, param, "null");
    char text[40];
    // 17 significant digits bring the same double back when read; 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", value);
    Append(sdk, name, param, text);
}

// The value goes into the line as it is, so callers must pass valid JSON, with text already
// quoted.
void AnalyticsLog::Append(std::string_view sdk, std::string_view name, std::string_view param, const std::string& value) {
    const std::string path = Path();
    if (path.empty()) return;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing file sets ec and skips the move. The size is checked before the append, so a file
    // may pass MaxBytes by its last line.
    if (!ec && size >= MaxBytes) std::filesystem::rename(path, path + ".1", ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) return;
    out << "{\"time\":\"" << UtcNow() << "\",\"sdk\":" << Quote(sdk) << ",\"name\":" << Quote(name)
        << ",\"param\":" << Quote(param) << ",\"value\":" << value << "}\n";
}

}  // namespace platform
