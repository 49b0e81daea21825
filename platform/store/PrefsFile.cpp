#include "platform/store/PrefsFile.h"

#include <charconv>
#include <utility>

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

// The LF form of a text: a leading byte-order mark dropped, CRLF line ends made LF, and a CR left at the very end
// (a CRLF file whose last line feed is missing) dropped. A raw CR is never part of an entry (it is escaped).
std::string Normalised(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] == '\n')) continue;
        out.push_back(text[i]);
    }
    return out;
}

struct Trailer {
    size_t count = 0;
    std::string_view sum;
};

// "end <count> <sum>", or none.
std::optional<Trailer> TrailerOf(std::string_view line) {
    if (line.substr(0, kTrailer.size()) != kTrailer || line.find('\t') != std::string_view::npos) return std::nullopt;
    const std::string_view rest = line.substr(kTrailer.size());
    const size_t space = rest.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    Trailer trailer;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + space, trailer.count);
    if (ec != std::errc() || ptr != rest.data() + space) return std::nullopt;
    trailer.sum = rest.substr(space + 1);
    return trailer;
}

// One "<name>\t<value>" line, or none when it does not read.
std::optional<std::pair<std::string, std::string>> EntryOf(std::string_view line) {
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) return std::nullopt;
    auto name = Unescape(line.substr(0, tab));
    auto value = Unescape(line.substr(tab + 1));
    if (!name || !value) return std::nullopt;
    return std::pair{std::move(*name), std::move(*value)};
}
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

PrefsFile::Reading PrefsFile::Read(std::string_view raw) {
    Reading reading;
    const std::string text = Normalised(raw);
    const std::string_view all(text);
    if (all.substr(0, kHeader.size()) != kHeader) return reading;
    reading.recognised = true;
    bool trailerMatches = false;
    size_t at = kHeader.size();
    while (at < all.size()) {
        size_t end = all.find('\n', at);
        const bool cutShort = end == std::string_view::npos;
        if (cutShort) end = all.size();
        const std::string_view line = all.substr(at, end - at);
        const size_t next = cutShort ? end : end + 1;
        if (const std::optional<Trailer> trailer = TrailerOf(line)) {
            // The last line, with the count and the checksum of everything before it; anywhere else it is damage.
            if (next == all.size())
                trailerMatches =
                    trailer->count == reading.entries.size() && trailer->sum == Checksum(all.substr(0, at));
            else
                ++reading.badLines;
        } else if (cutShort) {
            ++reading.badLines;  // a last entry without its line feed may have lost the end of its value
        } else if (auto entry = EntryOf(line); !entry ||
                   !reading.entries.emplace(std::move(entry->first), std::move(entry->second)).second) {
            ++reading.badLines;  // damaged, or a second line of a name
        }
        at = next;
    }
    reading.whole = trailerMatches && reading.badLines == 0;
    return reading;
}

std::optional<PrefsFile::Map> PrefsFile::Decode(std::string_view text) {
    Reading reading = Read(text);
    if (!reading.whole) return std::nullopt;
    return std::move(reading.entries);
}

}  // namespace platform
