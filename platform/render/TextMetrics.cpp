/*
 * Answers text size questions through one process-wide measurer, falling back to a character-count
 * estimate while that function is empty. SetMeasurer swaps the function, so the same Measure call
 * can give another answer afterwards.
 */
#include "platform/render/TextMetrics.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

TextMetrics::Measurer& Current() {
    static TextMetrics::Measurer m;
    return m;
}

// Counts UTF-8 code points of one line.
int CodePoints(std::string_view s) {
    int n = 0;
    // UTF-8 continuation bytes look like 10xxxxxx and are not counted, so a three-byte character
    // adds 1.
    for (unsigned char c : s) n += (c & 0xc0) != 0x80;
    return n;
}

Vector2 Estimate(std::string_view text, float fontSize, float wrapWidth) {
    const float charWidth = 0.55f * fontSize;
    float widest = 0;
    int lines = 0;
    size_t start = 0;
    // The <= lets empty text, and the empty tail after a final '\n', count as a line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        float w = CodePoints(text.substr(start, end - start)) * charWidth;
        if (wrapWidth > 0 && w > wrapWidth) {
            // With w 250 and wrapWidth 100 this adds 2, and ++lines below makes it 3.
            const int wraps = static_cast<int>(w / wrapWidth);
            lines += wraps;
            w = wrapWidth;
        }
        widest = std::max(widest, w);
        ++lines;
        start = end + 1;
    }
    return {widest, lines * fontSize};
}

}  // namespace

Vector2 TextMetrics::Measure(std::string_view text, float fontSize, float wrapWidth, std::string_view font) {
    if (Current()) return Current()(text, fontSize, wrapWidth, font);
    return Estimate(text, fontSize, wrapWidth);
}

void TextMetrics::SetMeasurer(Measurer m) { Current() = std::move(m); }

}  // namespace platform
