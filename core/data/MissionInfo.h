#pragma once
#include <cstdint>

#include "core/enums/MissionKind.h"
#include "core/enums/MissionType.h"

// One goal of a stage: family, kind and the count still to collect.
struct MissionInfo {
    MissionType type = MissionType::OrderN;
    MissionKind kind = MissionKind::None;
    int32_t count = 0;

    // Copies type, kind and count from `info`.
    void Copy(const MissionInfo& info) {
        type = info.type;
        kind = info.kind;
        count = info.count;
    }

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("type", s.type);
        f("kind", s.kind);
        f("count", s.count);
    }
    bool operator==(const MissionInfo&) const = default;
};
