#include "platform/store/PrefsFile.h"

#include <charconv>

#include "platform/crypto/Digest.h"

namespace platform {
namespace {
constexpr std::string_view kHeader = "tessaloom-prefs 1\n";
constexpr std::string_view kTrailer = "end ";

void Escape(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out.push_back(c);
        }
    }
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            if (text[i] == '\r') return std::nullopt;
            out.push_back(text[i]);
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out.push_back('\\'); break;
            case 't': out.push_back('\t'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            default: return std::nullopt;
        }
    }
    return out;
}

std::string Checksum(std::string_view body) { return crypto::ToHex(crypto::Sha256(body)); }
}  // namespace

std::string PrefsFile::Encode(const Map& entries) {
    std::string out(kHeader);
    for (const auto& [name, value] : entries) {
        Escape(out, name);
        out.push_back('\t');
        Escape(out, value);
        out.push_back('\n');
    }
    const std::string sum = Checksum(out);
    out += kTrailer;
    out += std::to_string(entries.size());
    out.push_back(' ');
    out += sum;
    out.push_back('\n');
    return out;
}

std::optional<PrefsFile::Map> PrefsFile::Decode(std::string_view text) {
    if (text.substr(0, kHeader.size()) != kHeader) return std::nullopt;
    Map entries;
    size_t at = kHeader.size();
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        if (end == std::string_view::npos) return std::nullopt;  // cut short
        const std::string_view line = text.substr(at, end - at);
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            // The trailer: the last line, with the count and the checksum of everything before it.
            if (end + 1 != text.size() || line.substr(0, kTrailer.size()) != kTrailer) return std::nullopt;
            const std::string_view rest = line.substr(kTrailer.size());
            const size_t space = rest.find(' ');
            if (space == std::string_view::npos) return std::nullopt;
            size_t count = 0;
            const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + space, count);
            if (ec != std::errc() || ptr != rest.data() + space || count != entries.size()) return std::nullopt;
            if (rest.substr(space + 1) != Checksum(text.substr(0, at))) return std::nullopt;
            return entries;
        }
        auto name = Unescape(line.substr(0, tab));
        auto value = Unescape(line.substr(tab + 1));
        if (!name || !value) return std::nullopt;
        if (line.find('\t', tab + 1) != std::string_view::npos) return std::nullopt;
        if (!entries.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;  // duplicate name
        at = end + 1;
    }
    return std::nullopt;  // no trailer
}

}  // namespace platform
