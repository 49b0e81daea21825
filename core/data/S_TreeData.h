#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/enums/S_TreeItemType.h"
#include "core/enums/S_TreeSettingType.h"

// Outcome weights of an S-tree layer: one row per `S_TreeSettingType`, one column per `S_TreeItemType`.
// `total` is computed by InitTotal and is not stored.
struct S_TreeData {
    static constexpr int RowCount = static_cast<int>(S_TreeSettingType::Last_Test) + 1;
    static constexpr int ColumnCount = static_cast<int>(S_TreeItemType::Last);

    std::vector<std::vector<int32_t>> List_Prob =
        std::vector<std::vector<int32_t>>(RowCount, std::vector<int32_t>(ColumnCount, 0));
    std::optional<std::vector<int32_t>> total;

    // Fills `total` with each row's sum.
    void InitTotal();

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("List_Prob", s.List_Prob);
        f("total", s.total);
    }
    bool operator==(const S_TreeData&) const = default;
};
