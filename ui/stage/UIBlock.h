#pragma once
#include "platform/object/Component.h"

namespace platform {
class UISprite;
}

// The dark cover above and below the board while a booster or a jelly monster waits for a cell: each time it is
// shown its inner edges line up with the top of the first and the bottom of the last used board row.
class UIBlock : public platform::Component {
public:
    platform::UISprite* Top_spr = nullptr;
    platform::UISprite* Bottom_spr = nullptr;

    // Cell pitch and the board's full height in world units.
    static constexpr float CellPitch = 0.72f;
    static constexpr float BoardHeight = 6.48f;
    static constexpr float HalfCell = 0.36f;

    // Places both sprites for the current board (also done when shown).
    void Place();

protected:
    void OnEnable() override { Place(); }
};
