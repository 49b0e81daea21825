/*
 * Cuts a table's text into rows, a row into fields, and turns a field into a number. Rows and
 * fields are views into the caller's text, not copies, so that text must outlive them.
 */
#include "core/table/TableText.h"

#include <limits>

namespace {
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

std::vector<std::string_view> TableText::Rows(std::string_view text) {
    std::vector<std::string_view> rows;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view row = text.substr(start, end - start);
        // A closing '\n' leaves start at text.size(), which gives an empty row and ends the loop.
        // A line holding only '\r' is not empty, so it counts as a row.
        if (row.empty()) break;
        rows.push_back(row);
        start = end + 1;
    }
    return rows;
}

std::vector<std::string_view> TableText::Fields(std::string_view row) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t bar = row.find('|', start);
        if (bar == std::string_view::npos) {
            // The text after the last bar is a field even when empty: "1||" gives "1", "" and "".
            fields.push_back(row.substr(start));
            return fields;
        }
        fields.push_back(row.substr(start, bar - start));
        start = bar + 1;
    }
}

std::optional<int> TableText::ParseInt(std::string_view field) {
    size_t b = 0, e = field.size();
    while (b < e && IsSpace(field[b])) ++b;
    while (e > b && IsSpace(field[e - 1])) --e;
    if (b == e) return std::nullopt;
    bool negative = false;
    if (field[b] == '+' || field[b] == '-') {
        negative = field[b] == '-';
        ++b;
    }
    if (b == e) return std::nullopt;
    long long value = 0;
    for (size_t i = b; i < e; ++i) {
        const char c = field[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked at each digit so that a long number cannot overflow value. The limit is one
        // above the int maximum because 2147483648 is still valid after a minus sign; the range
        // check below rejects it without one.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return std::nullopt;
    return static_cast<int>(value);
}
