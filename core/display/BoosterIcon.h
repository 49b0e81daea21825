#pragma once

// The picture of booster `index` (0 hammer, 1 cross bomb, 2 colour thunder) on the interface screens that show
// one as a reward; "" for any other index.
inline const char* BoosterIcon(int index) {
    constexpr const char* Icons[] = {"UI_Icon_Hammer", "UI_Icon_CrossBomb", "UI_Icon_ColorThunder"};
    return index >= 0 && index < 3 ? Icons[index] : "";
}
