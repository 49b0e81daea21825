#pragma once
#include <vector>

#include "core/data/MissionInfo.h"
#include "core/enums/MissionKind.h"

class Board;

// Where a flying butterfly may aim: the candidate cells for the stage goals and the fall-backs, as plain lists
// over the cells in index order. A cell may be listed twice (it is then twice as likely to be drawn).
class ButterflyTargets {
public:
    // The candidates by priority: hidden steles while a stele goal exists; else wafers still needed, else jam (for
    // a butterfly leaving jam), else food paths; else the other goals still needed; else key pieces (when no goal
    // counts bottles); else destroyable layers; else pieces that can burst. Empty when nothing qualifies.
    static std::vector<Board*> Candidates(const std::vector<Board*>& cells, const std::vector<MissionInfo>& goals,
                                          bool isJam);
    // The cells that serve a goal of `kind` now; empty for kinds no butterfly aims at.
    static std::vector<Board*> ForGoal(const std::vector<Board*>& cells, MissionKind kind);
    // The quarters of the cake whose top-left cell is `a` that are not used up, in the order top-left, right,
    // bottom, bottom-right.
    static std::vector<Board*> RemainCake(Board* a);
    // The top-left cell of the cake standing on `cell` (null when no cake stands there).
    static Board* CakeTopLeft(Board* cell);
};
