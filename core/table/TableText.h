#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text form shared by every design table: rows split at '\n' only, no header, the first empty line ends the
// table; fields split at every '|', with no quoting and no trimming.
class TableText {
public:
    // The data rows of a table text, in order, up to (not including) the first empty line.
    static std::vector<std::string_view> Rows(std::string_view text);
    // The fields of one row, split at every '|'.
    static std::vector<std::string_view> Fields(std::string_view row);
    // A signed 32-bit decimal with optional surrounding white space (space, \t, \r, \n, \v, \f) and an optional
    // leading sign; none for anything else or a value out of range.
    static std::optional<int> ParseInt(std::string_view field);
};
