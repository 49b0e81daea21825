#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/TimeBombItem.h"
#include "core/enums/EnumRegistry.h"
#include "core/save/GameData.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/steps/BaseStep.h"
#include "platform/object/StaticResets.h"
#include "support/PlayHelper.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

constexpr int NewStage = 2;
constexpr int MissionPopSlot = 6;
constexpr float Watch = 15.f;  // longer than anything the old stage could still have had running

// What a restarted stage must keep while it waits behind its goal popup.
struct StageLook {
    std::vector<std::string> cells;  // per cell: piece kind, colour and layer count
    int moves = 0;
    MatchState state = MatchState::Playing;
    int createCnt = 0;
    int failCount = 0;
    bool swapping = false;
    bool operator==(const StageLook&) const = default;
};

void PrintTo(const StageLook& l, std::ostream* os) {
    *os << "moves " << l.moves << ", state " << static_cast<int>(l.state) << ", CreateCnt " << l.createCnt
        << ", fails " << l.failCount << (l.swapping ? ", swapping" : "");
    for (size_t i = 0; i < l.cells.size(); ++i) *os << (i % 9 == 0 ? "\n  " : " ") << l.cells[i];
}

class StageRestart : public PlayFixture {
protected:
    // Starts `stage` with enough moves and a goal far off, closes its goal popup and waits for the first move.
    void StartOld(Stage stage) {
        stage.limit_Move = 20;
        stage.TimeBomb_FirstCount = 9;
        stage.isOrderNMission = true;  // a goal no test move can meet
        stage.missionInfo = {MissionInfo{MissionType::OrderN, MissionKind::Red, 999}};
        LoadStage(stage);
        if (auto* pop = popups->SlotComponent<MissionPop>(MissionPopSlot)) pop->Close();
        ASSERT_TRUE(StepUntilSettled());
    }
    void StartOld(std::string_view grid) { StartOld(StageFromText(grid)); }

    StageLook Look() const {
        StageLook l;
        for (Board* b : driver->m_ListBoard) {
            const Item* it = b->m_Item.Get();
            l.cells.push_back((it ? std::string(EnumRegistry::Name(it->m_ItemType)) + "/" +
                                        std::to_string(static_cast<int>(it->m_Color))
                                  : std::string("-")) +
                              "/" + std::to_string(b->m_ListPanel.size()));
        }
        l.moves = MovesLeft();
        l.state = driver->m_MatchState;
        l.createCnt = driver->CreateCnt;
        l.failCount = game->m_GameData->SSD_GetData(NewStage).FailCount;
        l.swapping = driver->IsSwitchingRun();
        return l;
    }

    void Swap(int ax, int ay, int bx, int by) { driver->Switching(ItemAt(ax, ay), ItemAt(bx, by)); }
};

}  // namespace

// A second stage start at any moment of the previous stage leaves the new stage as its set-up made it: nothing the
// old stage had running reaches its cells, its moves, its state or its stored fail count.
TEST_F(StageRestart, NewStageIsUntouchedByWhatThePreviousOneLeftRunning) {
    struct Case {
        const char* moment;
        std::function<void()> reach;
    };
    const Case cases[] = {
        {"bonus time",
         [&] {
             StartOld(GridWith({}));
             driver->SetMatchState(MatchState::BonusTime);
             ASSERT_TRUE(StepUntil([&] { return driver->CreateCnt > 0; }, 120));
         }},
        {"a swap that makes a match",
         [&] {
             StartOld(GridWith({{0, 0, "R"}, {1, 0, "R"}, {2, 0, "B"}, {3, 0, "R"}, {2, 1, "G"}, {3, 1, "Y"}}));
             Swap(2, 0, 3, 0);
             Step(2);
             ASSERT_TRUE(driver->IsSwitchingRun());
         }},
        {"a swap that makes none",
         [&] {
             StartOld(GridWith({{0, 0, "R"}, {1, 0, "B"}, {2, 0, "G"}, {0, 1, "Y"}, {1, 1, "P"}, {2, 1, "O"},
                                {0, 2, "G"}, {1, 2, "O"}, {2, 2, "Y"}}));
             Swap(0, 0, 1, 0);
             Step(8);
             ASSERT_TRUE(driver->IsSwitchingRun());
         }},
        {"a line effect",
         [&] {
             Stage s = StageFromText(GridWith({}));
             s.items[4 + 9 * 4] = ItemType::Line_X;
             s.colors[4 + 9 * 4] = ColorType::RED;
             StartOld(s);
             Cell(4, 4)->Brust(false, 0, true, true);
             Step(3);
         }},
        {"the time-bomb fail presentation",
         [&] {
             StartOld(GridWith({}));
             auto* bomb = static_cast<TimeBombItem*>(
                 Cell(4, 4)->GenItem(ItemType::TimeBomb, ColorType::RED, 0, false, false, false));
             bomb->m_TimeBombCnt(0);
             BaseStep::isItemStep = true;  // as after a move
             driver->SetStep(StepType::Matching);
             ASSERT_TRUE(StepUntil([&] { return missions->IsTimeBombOver; }, 240));
             Step(5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        c.reach();
        if (HasFatalFailure()) return;
        driver->StartGame(NewStage, 0);
        ASSERT_EQ(driver->m_StageIndex, NewStage);
        Step(2);  // the set-up's recolouring
        const StageLook started = Look();
        EXPECT_EQ(started.state, MatchState::PrepareGame);
        EXPECT_EQ(started.createCnt, 0);
        EXPECT_FALSE(started.swapping);
        StepSeconds(Watch);
        EXPECT_EQ(Look(), started);
        EXPECT_EQ(driver->m_Step, nullptr) << "no step runs behind the goal popup";
    }
}

// Behind the goal popup of a new stage no step is current, though the step type still reads Wait from the last
// stage: a booster cannot be chosen until play begins.
TEST_F(StageRestart, BoostersWaitForPlayBehindTheGoalPopup) {
    game->m_GameData->MyItemCnt.resize(3);
    game->m_GameData->MyItemCnt.at(0) = 3;
    ASSERT_TRUE(PlayStage(NewStage));
    driver->StartGame(NewStage, 0);
    Step();
    ASSERT_EQ(driver->m_StepType, StepType::Wait);
    screen->CashItemSelect(0);
    EXPECT_EQ(screen->SelectedBooster, -1);
    EXPECT_EQ(driver->m_TouchState, TouchState::Switching);
    if (auto* pop = popups->SlotComponent<MissionPop>(MissionPopSlot)) pop->Close();
    ASSERT_TRUE(StepUntilSettled());
    screen->CashItemSelect(0);
    EXPECT_EQ(screen->SelectedBooster, 0);
    EXPECT_EQ(driver->m_TouchState, TouchState::CashItemUse);
}

// The stage start puts back the stage's own statics and leaves those of other subsystems alone.
TEST_F(StageRestart, StageStartPutsBackOnlyTheStageStatics) {
    ASSERT_TRUE(PlayStage(NewStage));
    int stale = 0;
    MatchManager::SwitchingApply.push_back([&] { ++stale; });
    Item::Swap_A = ItemAt(0, 0);
    bool othersWiped = false;
    const int other = platform::StaticResets::Register([&] { othersWiped = true; });
    driver->StartGame(NewStage, 0);
    platform::StaticResets::Unregister(other);
    EXPECT_EQ(Item::Swap_A, nullptr);
    for (const auto& f : MatchManager::SwitchingApply)
        if (f) f();
    EXPECT_EQ(stale, 0) << "a subscriber of the old stage is gone";
    EXPECT_FALSE(othersWiped);
}
