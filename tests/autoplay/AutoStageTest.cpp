#include <gtest/gtest.h>

#include <vector>

#include "autoplay/TwinFixture.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "tools/AutoPlayManager.h"
#include "tools/autoplay/AbilityManager_Auto.h"
#include "tools/autoplay/MatchingStep_Auto.h"
#include "tools/autoplay/MissionManager_Auto.h"
#include "tools/autoplay/WaitStep_Auto.h"

namespace {

class AutoStage : public TwinFixture {
protected:
    // What one run leaves: the end state, the score, the moves, the frames it took and the last board.
    struct Outcome {
        MatchState state;
        int score;
        int moves;
        int frames;
        std::vector<int> board;
        bool operator==(const Outcome&) const = default;
    };
    Outcome Run(int stage) {
        EXPECT_TRUE(StartPackaged(stage));
        int frames = 0;
        while (!Ended() && frames < MaxFrames) {
            Step();
            ++frames;
        }
        std::vector<int> board;
        for (const Board* b : Driver().m_ListBoard) {
            EXPECT_FALSE(b->m_DefaultPanel && b->IsNowItemEmpty()) << "a hole left at " << b->X << "," << b->Y;
            const Item* piece = b->m_Item.Get();
            board.push_back(piece ? static_cast<int>(piece->m_ItemType) * 16 + static_cast<int>(piece->m_Color) : -1);
        }
        return {Driver().m_MatchState, Driver().GameScore, movesPlayed, frames, board};
    }
    static constexpr int MaxFrames = 60 * 60 * 5;
};

TEST_F(AutoStage, TheSceneRunsOnTheTwins) {
    EXPECT_NE(AutoPlayManager::Instance, nullptr);
    EXPECT_NE(dynamic_cast<MissionManager_Auto*>(MissionManager::Instance()), nullptr);
    EXPECT_NE(dynamic_cast<AbilityManager_Auto*>(AbilityManager::Instance()), nullptr);
    EXPECT_NE(dynamic_cast<WaitStep_Auto*>(Driver().m_DicStep[static_cast<size_t>(StepType::Wait)].get()), nullptr);
    EXPECT_NE(dynamic_cast<MatchingStep_Auto*>(Driver().m_DicStep[static_cast<size_t>(StepType::Matching)].get()),
              nullptr);
}

// Packaged stages of different kinds (colours; special-piece orders; food; bears; ice cream; jam on a field framed
// by gaps), each played to its end by random legal moves with no hole left; the same seed replays the same run.
TEST_F(AutoStage, APackagedStageIsPlayedToItsEndAndReplaysWithTheSameSeed) {
    for (int stage : {1, 4, 17, 19, 22, 23}) {
        SCOPED_TRACE(stage);
        Rebuild(true);
        const Outcome first = Run(stage);
        ASSERT_TRUE(first.state == MatchState::GameClear || first.state == MatchState::GameFail)
            << "frames " << first.frames;
        EXPECT_GT(first.moves, 0);
        EXPECT_GT(first.score, 0);
        Rebuild(true);
        const Outcome second = Run(stage);
        EXPECT_EQ(first, second);
    }
}

}  // namespace
