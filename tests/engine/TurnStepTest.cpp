#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/GravityDisplayer.h"
#include "board/items/ChameleonItem.h"
#include "board/items/Item.h"
#include "board/items/JellyBearItem.h"
#include "board/panels/IceCreamPanel.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/RingPanel.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/steps/BearJumpStep.h"
#include "engine/steps/BearSpawnStep.h"
#include "engine/steps/ChameleonStep.h"
#include "engine/steps/ClearStep.h"
#include "engine/steps/ConveyerBeltStep.h"
#include "engine/steps/FailStep.h"
#include "engine/steps/IceCreamStep.h"
#include "engine/steps/MagicColorStep.h"
#include "engine/steps/MatchingStep.h"
#include "engine/steps/MissionStep.h"
#include "engine/steps/ShufflingStep.h"
#include "engine/steps/TimeBombStep.h"
#include "engine/steps/WaitStep.h"
#include "support/StageFixture.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"

namespace {

using Log = std::vector<std::string>;

// A step that writes its name into the log on entry, then behaves as its class.
template <class S>
class Logged : public S {
public:
    Logged(Log* log, std::string name) : log(log), name(std::move(name)) {}
    void Step_Play() override {
        log->push_back(name);
        S::Step_Play();
    }

private:
    Log* log;
    std::string name;
};

// Stands in for the matching pass: it examines the marked cells and finds the board settled at its first frame.
class SettledMatching : public MatchingStep {
public:
    void Step_Process() override {
        for (Board* b : MatchMgr->m_ListBoard) b->m_MatchingCheck = false;
        MatchMgr->SetStep(StepType::TimeBomb);
    }
};

class TurnSteps : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        Load(GridWith({}));
    }
    // Loads the grid with one unmet goal and moves left, and logs every step entry.
    void Load(const std::string& grid) {
        Stage stage = StageFromText(grid);
        stage.limit_Move = 20;
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 30}};
        LoadStage(stage);
        auto& t = Driver().m_DicStep;
        auto set = [&](StepType type, auto step) { t[static_cast<size_t>(type)] = std::move(step); };
        set(StepType::Wait, std::make_unique<Logged<WaitStep>>(&log, "Wait"));
        set(StepType::Shuffling, std::make_unique<Logged<ShufflingStep>>(&log, "Shuffling"));
        set(StepType::Matching, std::make_unique<Logged<SettledMatching>>(&log, "Matching"));
        set(StepType::TimeBomb, std::make_unique<Logged<TimeBombStep>>(&log, "TimeBomb"));
        set(StepType::IceCream, std::make_unique<Logged<IceCreamStep>>(&log, "IceCream"));
        set(StepType::ConveyerBelt, std::make_unique<Logged<ConveyerBeltStep>>(&log, "ConveyerBelt"));
        set(StepType::Chameleon, std::make_unique<Logged<ChameleonStep>>(&log, "Chameleon"));
        set(StepType::MagicColor, std::make_unique<Logged<MagicColorStep>>(&log, "MagicColor"));
        set(StepType::BearJump, std::make_unique<Logged<BearJumpStep>>(&log, "BearJump"));
        set(StepType::BearSpawn, std::make_unique<Logged<BearSpawnStep>>(&log, "BearSpawn"));
        set(StepType::Mission, std::make_unique<Logged<MissionStep>>(&log, "Mission"));
        set(StepType::Clear, std::make_unique<Logged<ClearStep>>(&log, "Clear"));
        set(StepType::Fail, std::make_unique<Logged<FailStep>>(&log, "Fail"));
        Driver().StepInit();
        Driver().m_MatchState = MatchState::Playing;
        for (Board* b : Driver().m_ListBoard) b->m_MatchingCheck = false;
    }
    // The step entries made by `act`.
    Log During(const std::function<void()>& act) {
        log.clear();
        act();
        return log;
    }
    template <class S>
    S& StepOf(StepType t) {
        return dynamic_cast<S&>(*Driver().m_DicStep[static_cast<size_t>(t)]);
    }
    Log log;
};

}  // namespace

TEST_F(TurnSteps, AMoveRunsTheStageObjectStepsOnceSplitAtTheBearHop) {
    BaseStep::isItemStep = true;  // an accepted swap
    EXPECT_EQ(During([&] { Driver().SetStep(StepType::Matching); }), Log({"Matching"}));
    // The settled board hands on inside the frame; the steps with nothing to do pass within the same call.
    EXPECT_EQ(During([&] { Step(); }),
              Log({"TimeBomb", "IceCream", "ConveyerBelt", "Chameleon", "MagicColor", "BearJump"}));
    EXPECT_EQ(Driver().m_StepType, StepType::BearJump);
    EXPECT_TRUE(BaseStep::isItemStep);
    // The bear hop always lasts until the next frame.
    EXPECT_EQ(During([&] { Step(); }), Log({"BearSpawn", "Mission", "Wait"}));
    EXPECT_FALSE(BaseStep::isItemStep);
    EXPECT_EQ(During([&] { Step(5); }), Log());
}

TEST_F(TurnSteps, ACascadeFromTheGoalCheckPassesTheStageObjects) {
    Item* chameleon = Cell(2, 2)->GenItem(ItemType::Chameleon, ColorType::RED, 0, false, false, false);
    ASSERT_EQ(ChameleonItem::m_Count, 1);

    BaseStep::isItemStep = true;
    log.clear();
    Driver().SetStep(StepType::Matching);
    Step();
    EXPECT_EQ(Driver().m_StepType, StepType::Chameleon) << "the move waits for the recolouring";
    ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType == StepType::Wait; }, 60));
    EXPECT_NE(chameleon->m_Color, ColorType::RED);
    // The recoloured cell is marked, so the goal check sends the board back to matching; that cascade is no move.
    EXPECT_EQ(log, Log({"Matching", "TimeBomb", "IceCream", "ConveyerBelt", "Chameleon", "MagicColor", "BearJump",
                        "BearSpawn", "Mission", "Matching", "TimeBomb", "Mission", "Wait"}));
}

TEST_F(TurnSteps, TheGoalCheckDecidesInItsOrder) {
    const struct {
        const char* what;
        bool marked, cheat, mustClear, goalsMet, bombOver;
        int moves;
        StepType step;
        MatchState state;
        FailType fail;
    } cases[] = {
        {"a marked cell matches again first", true, true, true, true, true, 0, StepType::Matching, MatchState::Playing,
         FailType::None},
        {"both developer switches clear", false, true, true, false, true, 0, StepType::Mission, MatchState::GameClear,
         FailType::None},
        {"one developer switch is not enough", false, true, false, false, false, 5, StepType::Wait,
         MatchState::Playing, FailType::None},
        {"met goals clear before a bomb fails", false, false, false, true, true, 0, StepType::Clear,
         MatchState::BonusTime, FailType::None},
        {"an expired bomb fails", false, false, false, false, true, 5, StepType::Fail, MatchState::GameFail,
         FailType::TimeBombOver},
        {"no moves left fails", false, false, false, false, false, 0, StepType::Fail, MatchState::GameFail,
         FailType::Limit_Move},
        {"otherwise the next move", false, false, false, false, false, 5, StepType::Wait, MatchState::Playing,
         FailType::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(GridWith({}));
        MissionManager& mission = *missions;
        mission.m_FailType = FailType::None;
        mission.IsTimeBombOver = c.bombOver;
        mission.List_MsInfo_PC = {{MissionType::OrderN, MissionKind::Red, c.goalsMet ? 0 : 3}};
        Driver().m_CSD->limit_Move = c.moves;
        Cell(6, 6)->m_MatchingCheck = c.marked;
        game->isCheatModeOn = c.cheat;
        game->stage_must_clear = c.mustClear;
        BaseStep::isItemStep = true;

        Driver().SetStep(StepType::Mission);
        EXPECT_FALSE(BaseStep::isItemStep);
        EXPECT_EQ(Driver().m_StepType, c.step);
        EXPECT_EQ(Driver().m_MatchState, c.state);
        EXPECT_EQ(mission.m_FailType, c.fail);
        game->isCheatModeOn = game->stage_must_clear = false;
    }
}

TEST_F(TurnSteps, TheIdleStepOffersHintsEveryFiveSecondsUnlessAFocusIsShown) {
    Driver().SetStep(StepType::Wait);
    auto& wait = StepOf<WaitStep>(StepType::Wait);
    StepSeconds(4.9f);
    EXPECT_NEAR(wait.hinttime, 4.9f, 0.02f);
    StepSeconds(0.2f);
    EXPECT_LT(wait.hinttime, 0.2f) << "the clock restarts at each hint";
    StepSeconds(5.0f);
    EXPECT_LT(wait.hinttime, 0.2f);

    Driver().m_IsFocus = true;
    StepSeconds(6.f);
    EXPECT_LT(wait.hinttime, 0.2f) << "the clock stands still while a focus is shown";
}

TEST_F(TurnSteps, TheIdleStepReplaysTheDropArrowsEveryEightSeconds) {
    Load(GridWith({{4, 4, ".<"}}));
    ASSERT_TRUE(Driver().is_show_gravity);
    ASSERT_FALSE(Driver().m_ListDropHead.empty());
    GravityDisplayer* arrow = Driver().m_ListDropHead.front()->m_GravityDisplayer.Get();
    auto& wait = StepOf<WaitStep>(StepType::Wait);
    const int adBoxes = screen->AdRewardBoxCount;
    const int shown = arrow->PlayCount;

    Driver().SetStep(StepType::Wait);
    EXPECT_EQ(arrow->PlayCount - shown, 1) << "the stage's first idle entry shows the arrows";
    EXPECT_EQ(screen->AdRewardBoxCount, adBoxes);
    StepSeconds(7.9f);
    EXPECT_EQ(arrow->PlayCount - shown, 1);
    StepSeconds(0.2f);
    EXPECT_EQ(arrow->PlayCount - shown, 2);
    StepSeconds(8.1f);
    EXPECT_EQ(arrow->PlayCount - shown, 3);

    StepSeconds(2.f);  // the wave runs out first: arrows fed from a side clear the flag as they play
    GravityDisplayer::useDefaultGravity = true;
    StepSeconds(9.f);
    EXPECT_EQ(arrow->PlayCount - shown, 3);
    EXPECT_GT(wait.GravityShowTime, 8.5f) << "with the default gravity the timer only grows";
    GravityDisplayer::useDefaultGravity = false;

    // Later entries show the advert box instead, and restart the arrow timer.
    Driver().SetStep(StepType::Mission);
    EXPECT_EQ(Driver().m_StepType, StepType::Wait);
    EXPECT_EQ(screen->AdRewardBoxCount, adBoxes + 1);
    EXPECT_EQ(arrow->PlayCount - shown, 3);
    EXPECT_FLOAT_EQ(wait.GravityShowTime, 0.f);
}

TEST_F(TurnSteps, ARingPullsFromTheFirstQualifyingFeeder) {
    // The ring cell (4, 4) of colour 1 is fed from above first, then from the left.
    const struct {
        const char* what;
        ColorType top, left;
        bool topFalling;
        int pulledFrom;  // index into the ring cell's feeders; -1: no pull
    } cases[] = {
        {"both qualify: the first feeder", ColorType::RED, ColorType::RED, false, 0},
        {"first of another colour", ColorType::BLUE, ColorType::RED, false, 1},
        {"first still falling", ColorType::RED, ColorType::RED, true, 1},
        {"none of the ring's colour", ColorType::BLUE, ColorType::GREEN, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(GridWith({{4, 4, ".^<r1"}}));
        Board* ring = Cell(4, 4);
        ASSERT_EQ(Board::m_ListRingPanel.size(), 1u);
        ASSERT_EQ(ring->Drops(), (std::vector<Board*>{Cell(4, 3), Cell(3, 4)}));
        ring->SeleteDropIndex = -1;
        ItemAt(4, 3)->SetColor(c.top);
        ItemAt(3, 4)->SetColor(c.left);
        Cell(4, 3)->m_DropAnim = c.topFalling;

        StepOf<BaseStep>(StepType::Matching).CheckRing();
        EXPECT_EQ(ring->SeleteDropIndex, c.pulledFrom);
        EXPECT_EQ(ring->m_IsRingBoard, c.pulledFrom < 0);
        EXPECT_EQ(Board::m_ListRingPanel.size(), c.pulledFrom < 0 ? 1u : 0u);
        Cell(4, 3)->m_DropAnim = false;
    }
}

TEST_F(TurnSteps, AnExpiredTimeBombIsRecordedForTheGoalCheck) {
    Item* fresh = Cell(1, 1)->GenItem(ItemType::TimeBomb, ColorType::RED, 0, false, false, false);
    Item* expired = Cell(5, 5)->GenItem(ItemType::TimeBomb, ColorType::RED, 0, false, false, false);
    fresh->m_Value = 3;
    expired->m_Value = 0;
    BaseStep::isItemStep = true;
    Driver().SetStep(StepType::TimeBomb);
    EXPECT_TRUE(missions->IsTimeBombOver);
    EXPECT_EQ(missions->TimeBombOver, expired);
    // With moves left the explosion plays (0.3 s + 1 s) before the fail.
    StepSeconds(1.35f);
    EXPECT_EQ(Driver().m_StepType, StepType::Fail);
    EXPECT_EQ(missions->m_FailType, FailType::TimeBombOver);
}

TEST_F(TurnSteps, IceCreamSpreadsByItsIntervalOntoAPlainNeighbour) {
    Stage& stage = *Driver().m_CSD;
    stage.IceCream_Interval = 2;
    stage.IceCreamCreator_Interval = 99;
    stage.isIceCreamMission = true;
    Board* source = Cell(4, 4);
    source->ItemDestroy();
    source->GenPanel(PanelType::IceCream_Block, 2, 0, std::string());
    // Only the cell below can be covered: the others hold special pieces.
    Cell(4, 3)->GenItem(ItemType::Line_X, ColorType::RED, 0, false, false, false);
    Cell(3, 4)->GenItem(ItemType::Bomb, ColorType::RED, 0, false, false, false);
    Cell(5, 4)->GenItem(ItemType::Rainbow, ColorType::None, 0, false, false, false);
    missions->List_MsInfo_PC = {{MissionType::IceCream, MissionKind::IceCream, 1}};
    auto& step = StepOf<IceCreamStep>(StepType::IceCream);

    auto move = [&](bool hit) {
        IceCreamPanel::m_IceCreamBrust = hit;
        const int before = IceCreamPanel::m_Count;
        Driver().SetStep(StepType::IceCream);
        EXPECT_EQ(Driver().m_StepType, StepType::BearJump) << "the spread hands on within the call";
        return IceCreamPanel::m_Count > before ? 'y' : 'n';
    };
    std::string seen;
    for (bool hit : {false, true, false, false}) seen += move(hit);
    EXPECT_EQ(seen, "nnny") << "a hit on ice cream restarts both intervals";
    EXPECT_EQ(step.IceCream_Interval, 0);
    Board* covered = Cell(4, 5);
    EXPECT_FALSE(covered->IsItemExist()) << "the plain piece under the new ice cream is removed";
    Panel* grown = covered->GetPanel(PanelType::IceCream_Block);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->Defence, 2) << "the new block takes the source's defence";
    EXPECT_EQ(missions->GetMissionLeftCnt(MissionType::IceCream, MissionKind::IceCream), 3);
    EXPECT_LT(grown->transform()->localScale().x, 0.5f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(grown->transform()->localScale().x, 1.f);
    EXPECT_EQ(ItemAt(4, 3)->m_ItemType, ItemType::Line_X);
}

TEST_F(TurnSteps, IceCreamOnACageCellDoesNotSpread) {
    Driver().m_CSD->IceCream_Interval = 1;
    Board* source = Cell(4, 4);
    source->ItemDestroy();
    source->GenPanel(PanelType::IceCream_Block, 1, 0, std::string());
    source->GenPanel(PanelType::Ice_Cage, 1, 0, std::string());
    const int before = IceCreamPanel::m_Count;
    for (int i = 0; i < 3; ++i) Driver().SetStep(StepType::IceCream);
    EXPECT_EQ(IceCreamPanel::m_Count, before);
}

TEST_F(TurnSteps, ABearSpawnsEveryIntervalOnAStartCellAndPrefersPlainPieces) {
    Stage& stage = *Driver().m_CSD;
    stage.Bear_Interval = 3;
    stage.Bear_MaxExist = 5;
    Cell(2, 0)->GenSpecialPanel(PanelType::JellyBearStart, 1, 0, std::string());
    Cell(6, 0)->GenSpecialPanel(PanelType::JellyBearStart, 1, 0, std::string());
    Cell(2, 0)->GenItem(ItemType::Bomb, ColorType::RED, 0, false, false, false);
    std::string seen;
    for (int move = 1; move <= 6; ++move) {
        const int before = JellyBearItem::m_Count;
        log.clear();
        Driver().SetStep(StepType::BearSpawn);
        ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType == StepType::Wait; }, 60));
        seen += JellyBearItem::m_Count > before ? 'y' : 'n';
        if (JellyBearItem::m_Count > before) {
            EXPECT_EQ(ItemAt(2, 0)->m_ItemType, ItemType::Bomb) << "a bomb is kept while a plain piece is left";
            EXPECT_NE(std::find(log.begin(), log.end(), "Matching"), log.end()) << "the bear's cell is matched";
            // The bear moves away; the start cell gets a plain piece again.
            Cell(6, 0)->GenItem(ItemType::Normal, ColorType::BLUE, 0, false, false, false);
            Cell(7, 7)->GenItem(ItemType::JellyBear, ColorType::BLUE, 0, false, false, false);
        }
    }
    EXPECT_EQ(seen, "nnynny");

    // As the only candidate left, the bomb cell takes the bear.
    Board::m_ListBearStartPanel.pop_back();
    StepOf<BearSpawnStep>(StepType::BearSpawn).Bear_Interval = 2;
    Driver().SetStep(StepType::BearSpawn);
    EXPECT_EQ(ItemAt(2, 0)->m_ItemType, ItemType::JellyBear);
}

TEST_F(TurnSteps, BearsClimbOnceAndLeaveAtTheTopAsPlainPieces) {
    Board* low = Cell(3, 5);
    Board* top = Cell(5, 0);
    Item* climber = low->GenItem(ItemType::JellyBear, ColorType::GREEN, 0, false, false, false);
    Item* above = ItemAt(3, 4);
    top->GenItem(ItemType::JellyBear, ColorType::PURPLE, 0, false, false, false);
    missions->List_MsInfo_PC = {{MissionType::OrderN, MissionKind::Red, 30}, {MissionType::Bear, MissionKind::Bear, 2}};

    Driver().SetStep(StepType::BearJump);
    // At once: the climber and the piece above change cells; the top bear became a plain piece of its colour.
    EXPECT_EQ(ItemAt(3, 4), climber);
    EXPECT_EQ(climber->m_Board, Cell(3, 4));
    EXPECT_EQ(ItemAt(3, 5), above);
    EXPECT_EQ(above->m_Board, low);
    EXPECT_EQ(ItemAt(5, 0)->m_ItemType, ItemType::Normal);
    EXPECT_EQ(ItemAt(5, 0)->m_Color, ColorType::PURPLE);
    EXPECT_EQ(missions->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear), 2) << "leaving is no bear goal";
    Step();
    EXPECT_EQ(Driver().m_StepType, StepType::BearJump) << "the hop is still animated";
    ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType != StepType::BearJump; }, 60));
    EXPECT_TRUE(Cell(3, 4)->m_MatchingCheck);
    EXPECT_TRUE(low->m_MatchingCheck);
    EXPECT_EQ(ItemAt(3, 3)->m_ItemType, ItemType::Normal) << "one hop per move";
}
