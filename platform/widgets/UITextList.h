#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/object/Component.h"

namespace platform {

class UILabel;
class UIScrollBar;

// A scrolling list of paragraphs shown in the label on its object: paragraphs wrap at the label's width, the
// list keeps the newest `paragraphHistory` of them, and the scroll bar (when set) picks the first line shown
// (0 the top). Moving the scroll bar scrolls the text.
class UITextList : public Component {
public:
    int paragraphHistory = 100;
    UIScrollBar* scrollBar = nullptr;

    // Adds a paragraph at the end, dropping the oldest beyond the limit.
    void Add(const std::string& text);
    void Clear();
    int paragraphCount() const { return static_cast<int>(paragraphs.size()); }
    const std::deque<std::string>& Paragraphs() const { return paragraphs; }
    // Every wrapped line and how many fit in the label.
    const std::vector<std::string>& Lines() const { return lines; }
    int visibleLines() const;

    float scrollValue() const { return scroll; }
    void SetScrollValue(float value);
    void Attach(UIScrollBar* bar);

private:
    void Rebuild();
    void Show();
    UILabel* label() const;

    std::deque<std::string> paragraphs;
    std::vector<std::string> lines;
    float scroll = 0;
};

}  // namespace platform
