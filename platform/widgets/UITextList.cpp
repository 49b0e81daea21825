/*
 * Keeps a bounded queue of paragraphs, wraps them into a flat list of lines, and writes the window
 * of lines picked by the scroll position into the label on the same object. Adding or clearing
 * wraps everything again, while scrolling just picks another window. The lines therefore fit the
 * label's width and font as they were at the last add or clear.
 */
#include "platform/widgets/UITextList.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/render/TextMetrics.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollBar.h"

namespace platform {
namespace {

// Steps past one UTF-8 character: continuation bytes have the form 10xxxxxx, so a three-byte
// character at 0 gives 3 and is not cut in half.
size_t NextCodePoint(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xc0) == 0x80) ++i;
    return i;
}

// Greedy wrapping: words while they fit, a word wider than the line by characters.
void Wrap(const std::string& para, float width, float fontSize, const std::string& font, std::vector<std::string>& out) {
    auto fits = [&](const std::string& s) { return width <= 0 || TextMetrics::Measure(s, fontSize, 0, font).x <= width; };
    size_t start = 0;
    // With `<=`, empty text and a trailing newline still give a blank line: for "a\n" the second
    // pass starts at 2, the size, and pushes an empty string.
    while (start <= para.size()) {
        size_t end = para.find('\n', start);
        if (end == std::string::npos) end = para.size();
        const std::string line = para.substr(start, end - start);
        std::string current;
        size_t i = 0;
        while (i < line.size()) {
            size_t wordEnd = line.find(' ', i);
            wordEnd = wordEnd == std::string::npos ? line.size() : wordEnd + 1;
            const std::string word = line.substr(i, wordEnd - i);
            if (fits(current + word)) {
                current += word;
            } else if (!current.empty() && fits(word)) {
                out.push_back(current);
                current = word;
            } else {
                for (size_t c = 0; c < word.size();) {
                    const size_t n = NextCodePoint(word, c);
                    const std::string ch = word.substr(c, n - c);
                    // A character wider than the whole line is still placed, because an empty line
                    // takes it without a fit test.
                    if (!current.empty() && !fits(current + ch)) out.push_back(current), current.clear();
                    current += ch;
                    c = n;
                }
            }
            i = wordEnd;
        }
        out.push_back(current);
        start = end + 1;
    }
}

}  // namespace

UILabel* UITextList::label() const { return GetComponent<UILabel>(); }

void UITextList::Add(const std::string& text) {
    paragraphs.push_back(text);
    while (static_cast<int>(paragraphs.size()) > std::max(1, paragraphHistory)) paragraphs.pop_front();
    Rebuild();
}

void UITextList::Clear() {
    paragraphs.clear();
    Rebuild();
}

int UITextList::visibleLines() const {
    const UILabel* l = label();
    if (!l || l->fontSize() <= 0) return 0;
    return std::max(1, static_cast<int>(std::floor(l->size().y / l->fontSize() + 1e-3f)));
}

void UITextList::SetScrollValue(float value) {
    scroll = std::clamp(value, 0.f, 1.f);
    if (scrollBar) scrollBar->SetValue(scroll, false);
    Show();
}

void UITextList::Attach(UIScrollBar* bar) {
    scrollBar = bar;
    // The handler captures `this`, so the list must stay alive as long as the bar can call it.
    if (bar) bar->onChange.push_back([this](float v) { SetScrollValue(v); });
    Show();
}

void UITextList::Rebuild() {
    lines.clear();
    const UILabel* l = label();
    for (const std::string& p : paragraphs) {
        // Without a label the width is 0, which turns wrapping off and leaves newlines as the only
        // breaks.
        Wrap(p, l ? l->size().x : 0, l ? l->fontSize() : 1, l ? l->font() : std::string(), lines);
    }
    Show();
}

void UITextList::Show() {
    UILabel* l = label();
    if (!l) return;
    const int visible = visibleLines();
    const int hidden = std::max(0, static_cast<int>(lines.size()) - visible);
    // Scroll spans the hidden lines: with 10 lines, 4 visible and scroll 0.5, 6 are hidden and the
    // window starts at index 3.
    const int first = static_cast<int>(std::lround(scroll * hidden));
    std::string text;
    for (int i = first; i < std::min<int>(first + visible, static_cast<int>(lines.size())); ++i) {
        // The index test keeps the break after a blank first line, when the text is still empty.
        if (!text.empty() || i > first) text += '\n';
        text += lines[static_cast<size_t>(i)];
    }
    l->SetText(text);
    if (scrollBar) scrollBar->SetBarSize(lines.empty() ? 1.f : std::min(1.f, static_cast<float>(visible) / lines.size()));
}

}  // namespace platform
