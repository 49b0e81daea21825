#pragma once
#include <vector>

#include "core/pool/BaseRestore.h"

namespace platform {
class UISprite;
}

// A pooled banner that shows one of its text sprites for a while, then goes back to the pool.
class Text_Ani : public BaseRestore {
public:
    static constexpr float ShowTime = 2.f;

    std::vector<platform::UISprite*> text_spr;
    platform::UISprite* sel_spr = nullptr;

    // Hides every sprite, shows sprite `index` when there is one, and returns to the pool ShowTime later.
    void SetTextAni(int index);
};
