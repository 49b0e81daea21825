#pragma once
#include <string>

namespace platform {
class UILabel;
}

// One text of an editor cell (a stele's origin, a warp's number), kept whether or not it is drawn.
struct EText {
    platform::UILabel* label = nullptr;
    bool shown = false;
    std::string text;

    void Show(const std::string& value);
    void Hide();
};
