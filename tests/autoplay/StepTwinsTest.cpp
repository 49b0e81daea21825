/*
 * Drives single turn steps of the auto-play driver and checks what they leave on the board. A test
 * loads a stage, then either makes a step current with SetStep or calls the goal keeper or the
 * piece directly, and reads cells and step type back. Frames are run only where work is spread
 * over time, so a check made before the first frame proves that the effect came at once. The last
 * test differs: it closes the goal popup and lets the stage run by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autoplay/TwinFixture.h"
#include "board/Board.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "board/items/JellyMon.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/steps/ShufflingStep.h"
#include "tools/autoplay/IceCreamStep_Auto.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

// The stage is loaded but not begun; each test makes one step current itself.
class StepTwins : public TwinFixture {
protected:
    // The first number of a pair is the cell index, x + 9 * y: 40 is cell (4,4) and 10 is (1,1).
    // Only the type is replaced; the colour stays the one the stage text gave.
    static Stage WithPieces(std::initializer_list<std::pair<int, ItemType>> pieces) {
        Stage stage = StageFromText(GridWith({}));
        for (auto [i, type] : pieces) stage.items[static_cast<size_t>(i)] = type;
        return stage;
    }
};

TEST_F(StepTwins, WithoutIceCreamTheIceCreamStepPassesAndKeepsItsCounters) {
    LoadStage(StageFromText(GridWith({})));
    // The cast is unchecked, so it holds only while the twin driver keeps an IceCreamStep_Auto in
    // this slot.
    auto& step = *static_cast<IceCreamStep_Auto*>(Driver().m_DicStep[static_cast<size_t>(StepType::IceCream)].get());
    // Two different values, so that a reset, a countdown or a mix-up of the counters would show.
    step.IceCream_Interval = 3;
    step.IceCreamCreator_Interval = 4;
    Driver().SetStep(StepType::IceCream);
    EXPECT_NE(Driver().m_StepType, StepType::IceCream) << "handed on at once";
    EXPECT_EQ(step.IceCream_Interval, 3);
    EXPECT_EQ(step.IceCreamCreator_Interval, 4);
}

TEST_F(StepTwins, AChameleonTakesAnotherColourAtOnceAndTheStepEndsOnTheNextFrame) {
    LoadStage(WithPieces({{40, ItemType::Chameleon}}));
    Item* chameleon = ItemAt(4, 4);
    ASSERT_EQ(chameleon->m_ItemType, ItemType::Chameleon);
    const ColorType before = chameleon->m_Color;
    Driver().SetStep(StepType::Chameleon);
    EXPECT_EQ(Driver().m_StepType, StepType::Chameleon);
    EXPECT_NE(chameleon->m_Color, before);
    // The recoloured cell is marked for the match check, because its new colour may complete a
    // line.
    EXPECT_TRUE(Cell(4, 4)->m_MatchingCheck);
    Step();
    EXPECT_NE(Driver().m_StepType, StepType::Chameleon);
}

TEST_F(StepTwins, OnceTheBearGoalIsMetEveryBearBecomesAPlainPieceOfItsColour) {
    Stage stage = WithPieces({{10, ItemType::JellyBear}, {50, ItemType::JellyBear}});
    stage.isBearMission = true;
    // A goal count of 0 means the bear goal is already met when the step is entered.
    stage.missionInfo = {MissionInfo{MissionType::Bear, MissionKind::Bear, 0}};
    LoadStage(stage);
    // The colours are noted before the step, and the pieces are looked up by cell again
    // afterwards, since the conversion may put new objects there.
    const ColorType first = ItemAt(1, 1)->m_Color;
    const ColorType second = ItemAt(5, 5)->m_Color;
    ASSERT_EQ(ItemAt(5, 5)->m_ItemType, ItemType::JellyBear);
    Driver().SetStep(StepType::BearJump);
    EXPECT_EQ(ItemAt(1, 1)->m_ItemType, ItemType::Normal);
    EXPECT_EQ(ItemAt(5, 5)->m_ItemType, ItemType::Normal);
    EXPECT_EQ(ItemAt(1, 1)->m_Color, first);
    EXPECT_EQ(ItemAt(5, 5)->m_Color, second);
}

TEST_F(StepTwins, TheFoodSpawnFollowsTheSpawnLinesAndTheFoodGoals) {
    struct Case {
        const char* name;
        bool foodGoal;
        bool ownGravity;
        bool column;
        bool row;
        MissionKind kind;
        bool made;   // the answer
        bool piece;  // a food piece stands on the cell
    };
    // Each refusal has one cause: the second case has the row but not the column, the fourth the
    // column but not the row. The row flag decides only under the stage's own gravity. In the last
    // case the answer is true although no piece is made, so callers cannot take true as proof of a
    // food piece.
    const Case cases[] = {
        {"no food goal", false, false, true, true, MissionKind::StrawberryCake, false, false},
        {"column not on the food line", true, false, false, true, MissionKind::StrawberryCake, false, false},
        {"default gravity: the column on the line", true, false, true, true, MissionKind::StrawberryCake, true, true},
        {"own gravity: the column alone is not", true, true, true, false, MissionKind::Hamburger, false, false},
        {"own gravity: column and row", true, true, true, true, MissionKind::Hamburger, true, true},
        {"a drawn goal of another kind: success without a piece", true, false, true, true, MissionKind::Red, true, false},
    };
    // The tester's goal keeper and the live one follow the same rule.
    for (bool twinKeeper : {true, false})
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(twinKeeper ? "tester" : "live");
        // A fresh scene for each case keeps spawn counts and pieces of the previous one out of the
        // result.
        Rebuild(twinKeeper);
        Stage stage = StageFromText(GridWith({{4, 0, "-"}}));
        stage.isFoodMission = c.foodGoal;
        stage.isUseGravity = c.ownGravity;
        stage.foodSpawnLine[4] = c.column;
        // (A record without its own gravity gets the straight one at its start, rows all on by default.)
        stage.foodSpawnLineY[0] = c.row;
        stage.food_MaxExist = 5;
        stage.food_SpawnCnt = 5;
        if (c.foodGoal) stage.missionInfo = {MissionInfo{MissionType::Food, c.kind, 3}};
        LoadStage(stage);
        // The cell is emptied first, so whatever stands there afterwards was made by the call
        // below.
        Cell(4, 0)->ItemDestroy();
        EXPECT_EQ(missions->CreatFoodItem(Cell(4, 0), true), c.made);
        EXPECT_EQ(dynamic_cast<FoodItem*>(ItemAt(4, 0)) != nullptr, c.piece);
        if (!c.piece) EXPECT_EQ(ItemAt(4, 0), nullptr) << "nothing else is put there";
        // This counter runs up from 0; the stage field of the same name, set to 5 above, is a
        // different value.
        EXPECT_EQ(missions->food_SpawnCnt, c.piece ? 1 : 0) << "only a food piece is booked as spawned";
    }
}

TEST_F(StepTwins, AFullJellyMonsterSentToACellLandsThereWithoutFlight) {
    LoadStage(WithPieces({{20, ItemType::JellyMon}}));
    auto* monster = dynamic_cast<JellyMon*>(ItemAt(2, 2));
    ASSERT_NE(monster, nullptr);
    while (!monster->m_IsFull()) monster->EatCount();
    // The drop takes only the target as argument; the monster to move is passed through this
    // static, which must be set first.
    JellyMon::m_BurstJellyMon = monster;
    JellyMon::JellyMonDrop_Auto(Cell(6, 6));
    EXPECT_TRUE(JellyMon::JellyMon_Fly);
    // The static going back to null marks the landing. Until then the flag stays raised, and the
    // whole move must fit into 30 frames.
    ASSERT_TRUE(StepUntil([] { return JellyMon::m_BurstJellyMon == nullptr; }, 30));
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_NE(dynamic_cast<JellyMon*>(ItemAt(6, 6)), nullptr) << "a new monster stands on the target";
    EXPECT_EQ(dynamic_cast<JellyMon*>(ItemAt(2, 2)), nullptr) << "the old one has left its cell";
    // A target holding a jelly monster is refused.
    JellyMon::m_BurstJellyMon = dynamic_cast<JellyMon*>(ItemAt(6, 6));
    JellyMon::JellyMonDrop_Auto(Cell(6, 6));
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
}

}  // namespace

namespace {

// Counts the entries of the recolouring step.
class CountingShuffle : public ShufflingStep {
public:
    // Points at a counter owned by the test. It must be set before the step is first entered,
    // because Step_Play dereferences it unchecked.
    int* entries = nullptr;
    void Step_Play() override {
        ++*entries;
        ShufflingStep::Step_Play();
    }
};

TEST_F(StepTwins, AWaitEntryOnABoardWithoutMovesStartsOneRecolouring) {
    // The twins without random moves: no swap is played, so the board changes only through the
    // recolouring.
    Rebuild(true, false);
    // Six colours laid out so that no swap makes a line, and nothing spawns.
    Stage stage = StageFromText(GridWith({}));
    stage.limit_Move = 5;
    stage.missionInfo = {MissionInfo{MissionType::OrderN, MissionKind::Red, 30}};
    stage.isOrderNMission = true;
    LoadStage(stage);
    int entries = 0;
    auto counting = std::make_unique<CountingShuffle>();
    // This step is made by hand rather than by the driver's own set-up, so its link to the driver
    // is set here, before ownership moves into the step table.
    counting->MatchMgr = &Driver();
    counting->entries = &entries;
    Driver().m_DicStep[static_cast<size_t>(StepType::Shuffling)] = std::move(counting);
    // The stage start recolours a board without moves: the layout is put back afterwards.
    for (Board* b : Driver().m_ListBoard) b->m_Item->SetColor(static_cast<ColorType>(1 + (b->X + 3 * b->Y) % 6));
    ASSERT_TRUE(Driver().ShufflingCheck());
    // Closing the goal popup is what begins the stage.
    if (auto* pop = popups->SlotComponent<MissionPop>(6)) pop->Close();
    ASSERT_TRUE(StepUntil([&] { return entries > 0; }, 60));
    ASSERT_TRUE(StepUntilWaiting(600));
    // One more second at rest: a wait entry that kept asking for recolouring would raise the count
    // above 1.
    StepSeconds(1.0f);
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(Driver().ShufflingCheck()) << "the recoloured board offers a move";
    EXPECT_TRUE(Waiting());
}

}  // namespace
