#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The text forms that typed secure-store values are read in.
class SecureText {
public:
    // A decimal integer within [min, max]: optional '+' or '-', at least one digit, white space around allowed.
    static std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max);
    // "true" or "false" in any letter case, white space around allowed.
    static std::optional<bool> ParseBool(std::string_view text);
};
