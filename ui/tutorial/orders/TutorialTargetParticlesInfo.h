#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/enums/EnumInfo.h"

// What a targeting order adds between its object and its targets.
enum class TargetParticle : int32_t { Rainbow = 0, Lightning = 1 };

template <>
struct EnumInfo<TargetParticle> {
    static constexpr std::string_view TypeName = "TargetParticle";
    static constexpr std::array<EnumEntry, 2> Entries{{{"Rainbow", 0}, {"Lightning", 1}}};
};

// The targets of a matching or targeting order, by item ID.
struct TutorialTargetParticlesInfo {
    std::vector<int32_t> TargetObjectIDs;
    TargetParticle Type = TargetParticle::Rainbow;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("TargetObjectIDs", s.TargetObjectIDs);
        f("Type", s.Type);
    }
    bool operator==(const TutorialTargetParticlesInfo&) const = default;
};
