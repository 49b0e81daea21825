/*
 * Turns stored text into a ranged integer or a boolean, with an empty optional for anything else.
 * Both parsers trim the white space around the text and then require the whole remainder to match,
 * so "12x" and "1 2" are rejected rather than read in part.
 */
#include "core/prefs/SecureText.h"

#include <algorithm>

namespace {
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view t) {
    while (!t.empty() && IsWhite(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsWhite(t.back())) t.remove_suffix(1);
    return t;
}

// Only a is folded, and only A to Z, so lower must already be in lower case.
bool EqualsIgnoringCase(std::string_view a, std::string_view lower) {
    if (a.size() != lower.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char c = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != lower[i]) return false;
    }
    return true;
}
}  // namespace

std::optional<int64_t> SecureText::ParseInteger(std::string_view text, int64_t min, int64_t max) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulate as a negative number so that the minimum of the range fits; the bound only stops runaway digits,
    // the range itself is checked on the result.
    int64_t value = 0;
    const int64_t floor = negative ? std::min<int64_t>(min, 0) : (max > 0 ? -max : 0);
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        // Tested before multiplying so that value * 10 cannot overflow. Division truncates toward
        // zero, which rounds a negative bound up: for max 2147483647 and text "2147483648", nine
        // digits give -214748364, the bound is -2147483639 / 10 = -214748363, and the text is
        // rejected.
        if (value < (floor + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
        // Needed when floor is 0: a first digit 5 passes the test above (5 / 10 is 0) but gives
        // -5.
        if (value < floor) return std::nullopt;
    }
    const int64_t result = negative ? value : -value;
    if (result < min || result > max) return std::nullopt;
    return result;
}

std::optional<bool> SecureText::ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}
