#pragma once
#include "core/pool/BaseRestore.h"

namespace platform {
class UILabel;
class UISprite;
}  // namespace platform

// A pooled banner over the board (combo, shuffle, bonus time, few moves): a ribbon with a text that pops in,
// stays a while and goes back to the pool.
class TextBanner : public BaseRestore {
public:
    platform::UISprite* Back = nullptr;
    platform::UILabel* Text = nullptr;
    // Seconds the banner stays, pop-in included.
    float ShowTime = 1.2f;
    // The text number shown by the last Show.
    int ShownText = -1;

    // Shows text number `textNumber` and schedules the return to the pool.
    void Show(int textNumber);
};
