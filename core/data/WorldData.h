#pragma once
#include "core/data/OrderedDictionary.h"
#include "core/enums/MissionType.h"

// The world record: stage number (as decimal text, "1", "2", ...) to the stage's goal family.
// Its entry count is the number of stages of the world.
struct WorldData {
    OrderedDictionary<MissionType> m_DicMissionType;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) { f("m_DicMissionType", s.m_DicMissionType); }
    bool operator==(const WorldData&) const = default;
};
