/*
 * Edits a packaged stage in memory, passes it through the record writer and reader, and plays the
 * stage that comes back. The parameter supplies the edit, and the checks afterwards read their
 * expected values from the reloaded copy, so they follow what the reader kept. After loading, the
 * run compares the drop directions of the cells, then makes up to three moves and lets the board
 * settle after each.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "core/data/DataManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "support/PlayHelper.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

constexpr int MissionPopSlot = 6;

struct RecordCase {
    const char* name;
    std::function<void(Stage&)> edit;
};

// Records the reader accepts though no packaged stage is written so: each starts, takes moves and settles.
class AcceptedStageRecords : public PlayFixture, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(AcceptedStageRecords, StartAndPlay) {
    std::optional<Stage> stage = DataManager::LoadStage(1, 0);
    ASSERT_TRUE(stage);
    GetParam().edit(*stage);
    // The edit reaches the game through the written form, so an empty result here means that the
    // reader refused the record.
    stage = DataManager::UnContractionStage(DataManager::ContractionStage(*stage));
    ASSERT_TRUE(stage) << "the reader takes the record";
    const Stage loaded = *stage;

    LoadStage(loaded);
    if (auto* pop = popups->SlotComponent<MissionPop>(MissionPopSlot)) pop->Close();
    ASSERT_TRUE(StepUntilSettled());
    // Six goals may sit in the record, but the list may hold no more than four.
    EXPECT_LE(missions->List_MsInfo_PC.size(), 4u);
    for (int y = 0; y < 9 && loaded.isUseGravity; ++y)
        for (int x = 0; x < 9; ++x) {
            const size_t index = static_cast<size_t>(x + 9 * y);
            // Cells past the end of a short list expect no direction. With 40 entries, (3,4) has
            // index 39 and expects one, while (4,4) has index 40 and expects none.
            const size_t expected = index < loaded.DropDirs.size() ? loaded.DropDirs[index].size() : 0;
            EXPECT_EQ(Cell(x, y)->PossibleDrop_Dirs.size(), expected) << x << "," << y;
        }
    int played = 0;
    for (int move = 0; move < 3 && !Ended(); ++move) {
        Board* from = nullptr;
        Board* to = nullptr;
        for (Board* a : Driver().m_ListBoard) {
            const std::vector<Board*> targets = Driver().GetCanSwitching(a);
            if (!targets.empty()) {
                from = a;
                to = targets.front();
                break;
            }
        }
        ASSERT_NE(from, nullptr) << "move " << move;
        const int before = MovesLeft();
        Drag(from, to);
        ASSERT_TRUE(StepUntilSettled()) << "move " << move;
        if (!Ended()) {
            EXPECT_EQ(MovesLeft(), before - 1) << "move " << move;
        }
        ++played;
    }
    // A stage that ends before its third move leaves the loop early and fails here.
    EXPECT_EQ(played, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Records, AcceptedStageRecords,
    ::testing::Values(
        RecordCase{"GravityWithoutDirections", [](Stage& s) { s.DropDirs.clear(); s.isUseGravity = true; }},
        RecordCase{"FortyDirections",
                   [](Stage& s) {
                       s.DropDirs.clear();
                       s.DropDirs.resize(40, {DROP_DIR::D});
                       s.isUseGravity = true;
                   }},
        RecordCase{"GravityMadeTwice", [](Stage& s) { s.CreateGravity(DROP_DIR::D); s.CreateGravity(DROP_DIR::L); }},
        RecordCase{"SixGoals",
                   [](Stage& s) {
                       while (s.missionInfo.size() < 6) s.missionInfo.push_back(s.missionInfo.front());
                   }}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

}  // namespace
