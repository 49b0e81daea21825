#pragma once
#include <string_view>

#include "ui/popups/PopUpType.h"

// What the framework does when a slot opens: its display kind, whether its popup's Init runs, and its sound.
struct PopupSlotRule {
    enum class Kind : char { Parents, Child, Keep };
    Kind kind = Kind::Parents;
    bool init = false;            // the popup's Init runs when it is shown
    std::string_view sound = "";  // "" plays nothing
};

namespace PopupSlotRules {
// The rule of slot 0..60; numbers outside keep the previous kind and do no opening work.
const PopupSlotRule& Of(int slot);
}  // namespace PopupSlotRules
