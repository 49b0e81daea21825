#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/enums/MysteryItemType.h"
#include "core/enums/MysterySettingType.h"

// Outcome weights of a bursting mystery piece: one row per `MysterySettingType`, one column per
// `MysteryItemType`. The totals are computed by InitTotal and are not stored.
struct MysteryData {
    static constexpr int RowCount = static_cast<int>(MysterySettingType::Mystery_Last_Test) + 1;
    static constexpr int ColumnCount = static_cast<int>(MysteryItemType::Last);

    std::vector<std::vector<int32_t>> List_Prob =
        std::vector<std::vector<int32_t>>(RowCount, std::vector<int32_t>(ColumnCount, 0));
    std::optional<std::vector<int32_t>> total;
    std::optional<std::vector<int32_t>> totalonlyItem;

    // Fills `total` (each row's sum) and `totalonlyItem` (each row's sum over the outcomes that leave a
    // piece without a layer: columns 0-4, 16, 17, 18 and 20).
    void InitTotal();

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("List_Prob", s.List_Prob);
        f("total", s.total);
        f("totalonlyItem", s.totalonlyItem);
    }
    bool operator==(const MysteryData&) const = default;
};
