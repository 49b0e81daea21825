#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The text form of the preference file:
//   "tessaloom-prefs 1" line, one "<name>\t<value>" line per entry (backslash, tab, CR and LF escaped),
//   then "end <count> <sha256 hex of every byte before this line>".
class PrefsFile {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    static std::string Encode(const Map& entries);
    // The entries, or none when the text is not a whole, intact file of this form.
    static std::optional<Map> Decode(std::string_view text);
};

}  // namespace platform
