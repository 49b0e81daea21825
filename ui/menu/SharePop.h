#pragma once
#include <functional>

#include "ui/popups/BackClickPop.h"

namespace platform {
class UIBinder;
}

// The share reward popup (slot 38).
class SharePop : public BackClickPop {
public:
    static constexpr int Slot = 38;
    // Hides the world map's share icon (set by the world map).
    static inline std::function<void()> hideShareIcon;
    void ButtonClick();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
    void Bind(platform::UIBinder& b);
};
