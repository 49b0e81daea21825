#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/TutorialPaseInfo.h"
#include "core/enums/ColorType.h"

// The how-to-play demonstration of one stage. `List_Seed` (absent by default) colours the real board's
// next new pieces; `OnItemCover` is the booster whose cover is cleared on load, -1 for none.
struct TutorialSaveInfo {
    int32_t Stage = 0;
    int32_t PanelY = 0;
    float PlayTimeSpeed = 1.f;
    std::vector<TutorialPaseInfo> PaseInfos;
    std::optional<std::vector<ColorType>> List_Seed;
    int32_t OnItemCover = -1;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("Stage", s.Stage);
        f("PanelY", s.PanelY);
        f("PlayTimeSpeed", s.PlayTimeSpeed);
        f("PaseInfos", s.PaseInfos);
        f("List_Seed", s.List_Seed);
        f("OnItemCover", s.OnItemCover);
    }
    bool operator==(const TutorialSaveInfo&) const = default;
};
