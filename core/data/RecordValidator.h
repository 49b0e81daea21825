#pragma once
#include <optional>
#include <string>

struct MysteryData;
struct S_TreeData;
struct Stage;

// Checks that a loaded record is safe to play from. Each Check gives the first fault found as text, or
// none for a sound record.
class RecordValidator {
public:
    // The most moves a stage record can give: far above any stage's, and short enough a bonus time.
    static constexpr int MaxMoves = 999;

    // Stage, to be played: CheckLayout and CheckPlayable.
    static std::optional<std::string> Check(const Stage& stage);
    // Stage, to be stored and edited: every enum value named (drop directions included); focus cells and stele
    // origin cells inside the board; conveyer-belt layers carrying a readable belt record. Goal counts and
    // drop-direction list lengths are free.
    static std::optional<std::string> CheckLayout(const Stage& stage);
    // What play needs besides: 1 to MaxMoves moves and at least one goal (a stele on the board counts as one).
    static std::optional<std::string> CheckPlayable(const Stage& stage);
    // Weight tables: one row per setting, one weight per outcome, no negative weight.
    static std::optional<std::string> Check(const MysteryData& table);
    static std::optional<std::string> Check(const S_TreeData& table);
};
