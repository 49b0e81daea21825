/*
 * Holds the data of one phase together with a single field list that a visitor walks by key.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/Point.h"
#include "core/data/TutorialItemInfo.h"

// One phase of a demonstration: its miniature board, its objects and the three layer roots.
struct TutorialPaseInfo {
    int32_t PaseIndex = 0;
    std::vector<Point> Points;
    // Being optional, an absent list stays distinct from an empty one, and operator== tells the
    // two apart.
    std::optional<std::vector<TutorialItemInfo>> ItemInfos;
    std::optional<TutorialItemInfo> ItemParent;
    std::optional<TutorialItemInfo> PanelParent;
    std::optional<TutorialItemInfo> PanelDefaultParent;
    float X = 0.f;
    float Y = 0.f;
    int32_t PanelY = 0;
    int32_t TextTableIndex = 0;

    // Self is deduced as const or non-const, so the same list can serve a visitor that reads the
    // fields and one that fills them. A new field has to be added here by hand, while operator==
    // picks it up by itself.
    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("PaseIndex", s.PaseIndex);
        f("Points", s.Points);
        f("ItemInfos", s.ItemInfos);
        f("ItemParent", s.ItemParent);
        f("PanelParent", s.PanelParent);
        f("PanelDefaultParent", s.PanelDefaultParent);
        f("X", s.X);
        f("Y", s.Y);
        f("PanelY", s.PanelY);
        f("TextTableIndex", s.TextTableIndex);
    }
    bool operator==(const TutorialPaseInfo&) const = default;
};
