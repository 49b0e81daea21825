#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The text form of the preference file:
//   "tessaloom-prefs 1" line, one "<name>\t<value>" line per entry (backslash, tab, CR and LF escaped),
//   then "end <count> <sha256 hex of every byte before this line>".
// Line ends may be LF or CRLF, a UTF-8 byte-order mark may lead and the last line feed may be missing: the
// checksum is taken over the LF form, so such a copy of a whole file still reads whole.
class PrefsFile {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    // What a text holds, read entry by entry.
    struct Reading {
        Map entries;            // every entry line that reads
        bool recognised = false;  // the header line is there: the text is a preference file at all
        bool whole = false;     // the trailer is there and its count and checksum match: nothing was lost
        size_t badLines = 0;    // lines that did not read (a cut-short last line among them)
    };

    static std::string Encode(const Map& entries);
    // The entries of the text. When the text is damaged, every entry line that still reads is kept; the others,
    // and duplicate names after their first line, are counted in `badLines`. An unrecognised text reads nothing.
    static Reading Read(std::string_view text);
    // The entries, or none when the text is not a whole, intact file of this form.
    static std::optional<Map> Decode(std::string_view text);
};

}  // namespace platform
