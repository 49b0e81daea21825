/*
 * Sets up a stage whose only goal is to bring one cake to an exit in the bottom row, then checks
 * the automatic player on it at two levels. The first test looks only at whether the search
 * reports that the cake can reach an exit; the second lets the player finish the stage alone. Both
 * load the stage through Begin, which also closes the goal popup.
 */
#include <gtest/gtest.h>

#include <vector>

#include "autoplay/TwinFixture.h"
#include "board/Board.h"
#include "board/items/FoodItem.h"
#include "core/data/MatchDefine.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "tools/AutoPlayManager.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

constexpr int MissionPopSlot = 6;
constexpr int FoodX = 4;

// Row by row index into the stage's cell arrays; with nine columns, (4, 2) is 4 + 9 * 2 = 22.
size_t At(int x, int y) { return static_cast<size_t>(x + MatchDefine::MaxX * y); }

// A plain board with one strawberry cake in column 4 and food exits on the listed cells of the bottom row; the goal
// is that one cake, nothing else spawns food.
Stage FoodStage(int foodY, const std::vector<int>& exitColumns) {
    Stage stage = StageFromText(GridWith({}));
    stage.defaultSpawnLine.fill(true);
    for (int x : exitColumns)
        stage.panels[At(x, MatchDefine::MaxY - 1)].listinfo.push_back(PanelData{PanelType::FoodArrive, 1, 0, {}});
    stage.items[At(FoodX, foodY)] = ItemType::Misson_Food1;
    // Replaces the colour the grid text gave this cell, as the cake has none.
    stage.colors[At(FoodX, foodY)] = ColorType::None;
    stage.isFoodMission = true;
    stage.missionType = MissionType::Food;
    stage.missionInfo = {MissionInfo{MissionType::Food, MissionKind::StrawberryCake, 1}};
    stage.limit_Move = 20;
    return stage;
}

// The auto-play scene with the tester's own move choice.
class FoodDelivery : public TwinFixture {
protected:
    void AddExtras() override { MakeObject("AutoPlayManager")->AddComponent<AutoPlayManager>(); }
    // The player's statics outlive its object, so they are reset once the scene is gone and the
    // next test starts from defaults.
    void TearDown() override {
        TwinFixture::TearDown();
        AutoPlayManager::ResetStatics();
    }
    // Loads the stage and lets it begin (the goal popup closed).
    void Begin(const Stage& stage) {
        LoadStage(stage);
        if (auto* pop = popups->SlotComponent<MissionPop>(MissionPopSlot)) pop->Close();
    }
};

TEST_F(FoodDelivery, ThePlayerSeesAFoodPieceThatCanReachAnyOfTheExits) {
    struct Case {
        const char* name;
        std::vector<int> exits;  // columns of the bottom row with a food exit
        bool reachable;
    };
    // The cake sits in column 4, so an exit in column 0 alone is out of reach, while adding one
    // beneath it makes the answer true whatever the other exits are.
    const Case cases[] = {
        {"exits along the whole bottom row, the cake over the middle one", {0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"one exit under the cake", {FoodX}, true},
        {"exits under the cake and in the first column", {0, FoodX}, true},
        {"one exit in another column", {0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(true);
        Begin(FoodStage(2, c.exits));
        // Fetched after Rebuild, because each case has a new scene with its own player.
        AutoPlayManager* player = AutoPlayManager::Instance;
        ASSERT_NE(player, nullptr);
        player->MachDataClear();
        player->FindMachDatas();
        EXPECT_EQ(player->isConDropFood, c.reachable);
    }
}

TEST_F(FoodDelivery, ACakeTwoCellsAboveAnExitIsSteeredDownAndDelivered) {
    // The bottom row is MaxY - 1, so the cake starts two cells above its exit.
    const int foodY = MatchDefine::MaxY - 3;
    Begin(FoodStage(foodY, {0, 1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_NE(dynamic_cast<FoodItem*>(ItemAt(FoodX, foodY)), nullptr);
    ASSERT_EQ(missions->GetMissionLeftCnt(MissionType::Food, MissionKind::StrawberryCake), 1);

    ASSERT_TRUE(PlayToEnd(60 * 60 * 5));
    // The stage can also end in a loss, so reaching the end is not enough.
    EXPECT_EQ(Driver().m_MatchState, MatchState::GameClear);
    EXPECT_EQ(missions->GetMissionLeftCnt(MissionType::Food, MissionKind::StrawberryCake), 0);
    for (Board* b : Driver().m_ListBoard) EXPECT_EQ(dynamic_cast<FoodItem*>(b->m_Item.Get()), nullptr);
}

}  // namespace
