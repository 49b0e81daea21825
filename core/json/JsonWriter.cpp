/*
 * Produces the string and number tokens for JsonWriter. Strings are decoded from UTF-8 one code
 * point at a time and re-encoded as printable ASCII with escapes, so malformed input still gives
 * well-formed output. Floating-point numbers are written with the shortest digits that round-trip.
 */
#include "core/json/JsonWriter.h"

#include <charconv>

namespace {
// Writes four digits from the highest down, so the unit must fit 16 bits; 0x20AC gives the digits
// 20AC.
void AppendUnit(std::string& out, uint32_t unit) {
    static constexpr char hex[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(unit >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at text[i]; advances i. Malformed input gives U+FFFD for one byte.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    // The minimum is the smallest code point that needs the sequence length. It rejects overlong
    // forms: C0 AF decodes to 0x2F, below 0x80.
    uint32_t cp = 0, minimum = 0;
    if ((lead & 0xE0) == 0xC0) length = 2, cp = lead & 0x1F, minimum = 0x80;
    else if ((lead & 0xF0) == 0xE0) length = 3, cp = lead & 0x0F, minimum = 0x800;
    else if ((lead & 0xF8) == 0xF0) length = 4, cp = lead & 0x07, minimum = 0x10000;
    // Catches stray continuation bytes and invalid leads, and keeps the loop below from reading
    // past the end of a cut-off sequence.
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char c = byte(i + k);
        if ((c & 0xC0) != 0x80) {
            // Skips the lead alone, so the bytes after it are tried afresh: E2 41 42 gives U+FFFD,
            // then A and B.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += length;
    return cp;
}

// Expects a finite value, which JsonWriter::Value checks beforehand. Keeping the type F matters:
// 0.1f prints as 0.1, not with the digits of its double value. 3 becomes 3.0, and 1e+20 stays as
// it is.
template <class F>
void AppendShortest(std::string& out, F value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, result.ptr - buffer);
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}
}  // namespace

void JsonWriter::AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Comparing single bytes is enough, since the bytes of a multi-byte UTF-8 sequence are all
        // 0x80 or above.
        switch (c) {
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\b': out += "\\b"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            default: break;
        }
        const uint32_t cp = NextCodePoint(text, i);
        if (cp == '<' || cp < 0x20 || cp > 0x7E) {
            if (cp >= 0x10000) {
                // Splits the code point into a surrogate pair: U+1F600 gives v = 0xF600, hence
                // D83D and DE00.
                const uint32_t v = cp - 0x10000;
                AppendUnit(out, 0xD800 + (v >> 10));
                AppendUnit(out, 0xDC00 + (v & 0x3FF));
            } else {
                AppendUnit(out, cp);
            }
        } else {
            out += static_cast<char>(cp);
        }
    }
    out += '"';
}

void JsonWriter::AppendFloat(std::string& out, float value) { AppendShortest(out, value); }
void JsonWriter::AppendDouble(std::string& out, double value) { AppendShortest(out, value); }
