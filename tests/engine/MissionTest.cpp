/*
 * Checks how a stage's goals are set up, counted down and shown, and how moves, food spawns,
 * bombs, continues and advert moves change a match. A test builds a Stage record from a text grid,
 * adds layers or pieces, and hands it to the mission manager, which turns it into a list of goals.
 * Reports from pieces then lower the manager's counts at once, while some of the screen's counts
 * follow after simulated time has been stepped. For that reason the tests read the manager's side
 * and the screen's side separately. Tests that need real pieces load or start a stage before they
 * touch the board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "board/items/TimeBombItem.h"
#include "core/enums/EnumRegistry.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/MoveStage.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/render/TextRenderer.h"
#include "services/FirebaseManager.h"
#include "support/BurstDoubles.h"
#include "ui/UI_ThreeMatch.h"

using movestage::MoveStageFixture;

namespace {

using Counts = std::vector<int>;

MissionInfo Goal(MissionType type, MissionKind kind, int count) { return MissionInfo{type, kind, count}; }

// Appends to the layers the cell already has, so the grid's own layers stay underneath. Cells are
// numbered row by row, nine to a row: (4, 1) is index 13. The defence may be negative, which the
// bread case uses.
void AddLayer(Stage& s, int x, int y, PanelType type, int defence, int value = 0) {
    s.panels[static_cast<size_t>(x + 9 * y)].listinfo.push_back(PanelData{type, defence, value, {}});
}

class Missions : public MoveStageFixture {
protected:
    // The base set-up runs first, then each food type gets a template named "Item_" plus its
    // enumerator name and a piece row, so that food can be made on the board. The loop walks the
    // numeric values from Misson_Food1 to Misson_Food6 inclusive, so those enumerators must stay
    // contiguous.
    void SetUp() override {
        MoveStageFixture::SetUp();
        for (int t = static_cast<int>(ItemType::Misson_Food1); t <= static_cast<int>(ItemType::Misson_Food6); ++t) {
            const std::string name = "Item_" + std::string(EnumRegistry::Name(static_cast<ItemType>(t)));
            platform::Templates::Register(name, [](platform::GameObject& root) { root.AddComponent<FoodItem>(); });
            AddPieceRow(static_cast<ItemType>(t));
        }
    }
    // Counts as the manager holds them, in goal order. Comparing the whole list also checks how
    // many goals there are.
    Counts Logic() const {
        Counts out;
        for (const MissionInfo& m : missions->List_MsInfo_PC) out.push_back(m.count);
        return out;
    }
    // The same counts as the screen shows them, in the same order, so a difference from Logic()
    // means the display has not caught up yet.
    Counts Shown() const {
        Counts out;
        for (const MissionInfo& m : screen->ShownGoals) out.push_back(m.count);
        return out;
    }
    // Any piece will do as the sender of a report, since the goal is chosen by the type and kind
    // passed along with it. The piece at (0, 0) must exist, so a stage has to be loaded first.
    platform::GameObject* Reporter() const { return ItemAt(0, 0)->gameObject(); }
    // Puts a red bomb on the cell and gives it a text renderer if it has none. That must happen
    // before the count is set, because the continue test later reads the label through m_TextMesh.
    TimeBombItem* Bomb(int x, int y, int count) {
        auto* bomb = static_cast<TimeBombItem*>(Cell(x, y)->GenItem(ItemType::TimeBomb, ColorType::RED, 0, false, false, false));
        if (!bomb->m_TextMesh) bomb->m_TextMesh = bomb->gameObject()->AddComponent<platform::TextRenderer>();
        bomb->m_TimeBombCnt(count);
        return bomb;
    }
    // googletest builds a new fixture object for each test, so changes made to this record do not
    // leak into the next test.
    Stage record = StageFromText(GridWith({}));
};

}  // namespace

TEST_F(Missions, LayerAndBombGoalsTakeTheirCountsFromTheRecord) {
    struct Case {
        const char* name;
        MissionType type;
        MissionKind kind;
        void (*build)(Stage&);
        int expected;
    };
    const Case cases[] = {
        {"bread: the positive defences summed", MissionType::OrderN, MissionKind::Bread,
         [](Stage& s) {
             AddLayer(s, 1, 1, PanelType::Bread_Block, 3);
             AddLayer(s, 2, 1, PanelType::Bread_Block, 2);
             // Neither this layer nor the lolly cage below adds to the bread count: 3 + 2 = 5,
             // where adding the -1 would give 4.
             AddLayer(s, 3, 1, PanelType::Bread_Block, -1);
             AddLayer(s, 4, 1, PanelType::Lolly_Cage, 4);
         },
         5},
        {"lolly cages", MissionType::OrderN, MissionKind::LollyCage,
         [](Stage& s) { AddLayer(s, 4, 1, PanelType::Lolly_Cage, 4); AddLayer(s, 5, 1, PanelType::Lolly_Cage, 1); }, 5},
        {"ice cages", MissionType::OrderN, MissionKind::IceCage, [](Stage& s) { AddLayer(s, 4, 1, PanelType::Ice_Cage, 2); }, 2},
        {"crackers: one each, their defence is a colour", MissionType::OrderN, MissionKind::Cracker,
         [](Stage& s) {
             // The defences add up to 9, but the expected count is 3, one for each cracker layer.
             AddLayer(s, 1, 1, PanelType::Cracker, 5);
             AddLayer(s, 2, 1, PanelType::Cracker, 3);
             AddLayer(s, 3, 1, PanelType::Cracker, 1);
         },
         3},
        {"bottle cages", MissionType::OrderN, MissionKind::Bottle, [](Stage& s) { AddLayer(s, 1, 1, PanelType::Bottle_Cage, 3); }, 3},
        {"jewel trees", MissionType::OrderN, MissionKind::S_Tree, [](Stage& s) { AddLayer(s, 1, 1, PanelType::S_Tree, 6); }, 6},
        {"time bombs: the initial pieces", MissionType::OrderS, MissionKind::TimeBomb,
         [](Stage& s) { s.items[10] = s.items[20] = ItemType::TimeBomb; }, 2},
        {"wafers", MissionType::Wafer, MissionKind::Wafer,
         [](Stage& s) { AddLayer(s, 1, 1, PanelType::Wafer_floor, 2); AddLayer(s, 7, 7, PanelType::Wafer_floor, 2); }, 4},
        {"ice cream", MissionType::IceCream, MissionKind::IceCream,
         [](Stage& s) { AddLayer(s, 1, 1, PanelType::IceCream_Block, 3); }, 3},
        {"jam: cells that can take it", MissionType::Jam, MissionKind::Jam,
         [](Stage& s) {
             // Five cells of the top row, indexes 0 to 4, are each ruled out for a different
             // reason, which leaves 81 - 5 = 76.
             s.panels[0].listinfo = {PanelData{PanelType::Default_Empty, 1, 0, {}}};  // a gap
             AddLayer(s, 1, 0, PanelType::Jam, 1);                                    // jam already
             AddLayer(s, 2, 0, PanelType::Fixed_Block, 1);                            // a solid block
             AddLayer(s, 3, 0, static_cast<PanelType>(77), 1);                        // a kind without a template
             s.panels[4].listinfo.clear();                                            // no layer at all
         },
         76},
        {"a colour goal keeps the record's count", MissionType::OrderN, MissionKind::Red,
         [](Stage& s) { AddLayer(s, 1, 1, PanelType::Bread_Block, 3); }, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s = StageFromText(GridWith({}));
        c.build(s);
        // 40 is the count written in the record. It differs from the expected result of every case
        // but the last, so a count that was not recomputed shows up.
        s.missionInfo = {Goal(c.type, c.kind, 40)};
        // The copy must be taken here, before the flags are set and before MissionSetting
        // overwrites the count inside s.
        Stage without = s;
        // All five flags are on although there is just one goal, so this also shows that a family
        // without a goal adds no entry.
        s.isOrderNMission = s.isOrderSMission = s.isWaferMission = s.isIceCreamMission = s.isJamMission = true;
        missions->MissionSetting(&s);
        EXPECT_EQ(Logic(), Counts{c.expected});
        EXPECT_EQ(Shown(), Counts{c.expected});
        EXPECT_EQ(s.missionInfo[0].count, c.expected) << "the record in play is changed in place";
        // Setting a second record replaces the goals of the first: the list again has one entry,
        // not two.
        missions->MissionSetting(&without);
        EXPECT_EQ(Logic(), Counts{40}) << "without the family flag the record's count stands";
    }
}

TEST_F(Missions, SteleOriginsMakeAGoalInFrontAndAtMostFourGoalsArePlayed) {
    // Two steles: origins at cells 20 and 50; the other cells of the first name its origin.
    for (int cell : {20, 21, 29}) AddLayer(record, cell % 9, cell / 9, PanelType::Stele, 1, 20);
    // Cell 50 is (5, 5) and names itself, so it is an origin. Together with cell 20 that makes
    // two; cells 21 and 29 name 20 and are not counted.
    AddLayer(record, 50 % 9, 50 / 9, PanelType::Stele, 1, 50);
    record.isOrderNMission = true;
    record.missionInfo = {Goal(MissionType::OrderN, MissionKind::Red, 10), Goal(MissionType::OrderN, MissionKind::Blue, 11),
                          Goal(MissionType::OrderN, MissionKind::Green, 12), Goal(MissionType::OrderN, MissionKind::Yellow, 13)};
    platform::LogCapture log;
    // The new stele goal goes in front and makes five goals. The limit of four then drops the last
    // one, yellow with 13.
    missions->MissionSetting(&record);
    EXPECT_EQ(Logic(), (Counts{2, 10, 11, 12}));
    EXPECT_EQ(missions->List_MsInfo_PC[0].kind, MissionKind::Stele);
    EXPECT_EQ(Shown(), (Counts{2, 10, 11, 12}));
    EXPECT_TRUE(log.Contains("미션갯수가 4개 초과!!!!"));

    // A record that already has a stele goal keeps it as it is.
    Stage own = record;
    // The goals are assigned afresh because the earlier call may have changed the record. The
    // stele goal keeps its second place and its 7, though the panels still hold two origins.
    own.missionInfo = {Goal(MissionType::OrderN, MissionKind::Red, 10), Goal(MissionType::Stele, MissionKind::Stele, 7)};
    missions->MissionSetting(&own);
    EXPECT_EQ(Logic(), (Counts{10, 7}));
}

TEST_F(Missions, ReportedPiecesCountForTheFirstOpenGoalOfTheirKindAndTheScreenFollowsOnArrival) {
    // This puts pieces on the board for Reporter(); the goals come from the separate record s
    // below.
    LoadStage(GridWith({}));
    Stage s = StageFromText(GridWith({}));
    s.isOrderNMission = s.isJamMission = true;
    s.missionInfo = {Goal(MissionType::OrderN, MissionKind::Red, 2), Goal(MissionType::Jam, MissionKind::Jam, 3),
                     Goal(MissionType::OrderN, MissionKind::Red, 1)};
    missions->MissionSetting(&s);
    // The jam goal's 3 is replaced by the number of cells that can take jam, so the test reads the
    // starting counts instead of writing them out.
    const Counts start = Logic();

    auto report = [&](MissionType type, MissionKind kind) { missions->MissionApply(Reporter(), type, kind); };
    report(MissionType::OrderN, MissionKind::Red);
    // The first red goal goes from 2 to 1. The second red goal, at index 2, is not touched while
    // the first is still open.
    EXPECT_EQ(Logic(), (Counts{1, start[1], 1}));
    EXPECT_EQ(Shown(), start) << "the shown count waits for the flying picture";
    StepSeconds(0.5f);
    EXPECT_EQ(Shown(), start) << "still flying";
    StepSeconds(0.5f);
    EXPECT_EQ(Shown(), (Counts{1, start[1], 1}));

    // The first of these three reports closes the first red goal (1 to 0), the second closes the
    // other one (1 to 0), and the third finds none open.
    report(MissionType::OrderN, MissionKind::Red);
    report(MissionType::OrderN, MissionKind::Red);
    report(MissionType::OrderN, MissionKind::Red);  // every red goal met: ignored
    EXPECT_EQ(Logic(), (Counts{0, start[1], 0}));
    report(MissionType::OrderN, MissionKind::Blue);      // no goal of that kind
    report(MissionType::OrderS, MissionKind::TimeBomb);  // a family the stage lacks
    report(MissionType::Jam, MissionKind::Jam);
    EXPECT_EQ(Logic(), (Counts{0, start[1] - 1, 0}));
    EXPECT_EQ(Shown()[1], start[1] - 1) << "jam is shown at once";
    // Long enough for the red pictures still in flight to land, as a flight ends between 0.5 and 1
    // second after its report.
    StepSeconds(1.5f);
    EXPECT_EQ(Shown(), Logic());

    // Goes to the first red goal although it already stands at 0, and the screen shows it without
    // any time being stepped.
    missions->MissionPlusCount(MissionType::OrderN, MissionKind::Red, 2);
    EXPECT_EQ(Logic()[0], 2) << "raised whatever its count";
    EXPECT_EQ(Shown()[0], 2);

    Stage other = s;
    other.isOrderNMission = false;
    missions->MissionSetting(&other);
    // With the flag off, neither this increase nor the report after it may count. If both did, the
    // result would be 2 + 2 - 1 = 3.
    missions->MissionPlusCount(MissionType::OrderN, MissionKind::Red, 2);
    report(MissionType::OrderN, MissionKind::Red);
    EXPECT_EQ(Logic()[0], 2) << "without the family flag nothing counts";
    // The goal is found by its kind, Red, even though the type passed is Stele and the goal itself
    // is of type OrderN.
    missions->MissionApply_Stele(Reporter(), MissionType::Stele, MissionKind::Red, 1);
    EXPECT_EQ(Logic()[0], 1) << "a stele needs no family flag";
}

TEST_F(Missions, FlyInSequenceNumbersRunPerSlotAndRestart) {
    LoadStage(GridWith({}));
    record.isOrderNMission = true;
    record.missionInfo = {Goal(MissionType::OrderN, MissionKind::Red, 20), Goal(MissionType::OrderN, MissionKind::Blue, 20)};
    missions->MissionSetting(&record);
    // Seven reports use the numbers 0 to 5 and then 0 again, so the next one is 1. Goals of 20
    // stay open throughout, and the single blue report moves only its own slot.
    for (int i = 0; i < 7; ++i) missions->MissionApply(Reporter(), MissionType::OrderN, MissionKind::Red);
    missions->MissionApply(Reporter(), MissionType::OrderN, MissionKind::Blue);
    EXPECT_EQ(missions->oder_speed[0], 1) << "0 to 5, then 0 again";
    EXPECT_EQ(missions->oder_speed[1], 1);
    missions->SequenceInit();
    EXPECT_EQ(missions->oder_speed[0], 0);
    EXPECT_EQ(missions->oder_speed[1], 0);
}

TEST_F(Missions, EachMoveTakesOneAndTheLabelWarnsAtFiveLeft) {
    Start({}, 8);
    // Drops events sent earlier, so the count at the end covers just the moves made here.
    FirebaseManager::Instance().ClearSentEvents();
    std::vector<int> left, warned, pulses;
    for (int i = 0; i < 10; ++i) {
        // Cleared before each move, so the flag read afterwards tells whether this very move
        // raised the warning.
        screen->HurryUpShown = false;
        const int before = screen->MovePulseCount;
        missions->MoveLimitApply();
        left.push_back(MovesLeft());
        warned.push_back(screen->HurryUpShown);
        pulses.push_back(screen->MovePulseCount - before);
    }
    // Ten calls on eight moves: the count stops at 0 and does not go negative. The warning comes
    // once, on the third move when 5 are left, while the label pulses on each step from 5 down to
    // 0 and stays still once nothing is taken.
    EXPECT_EQ(left, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0, 0, 0}));
    EXPECT_EQ(warned, (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pulses, (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(screen->ShownMoves, 0);
    int plays = 0;
    // rfind with position 0 matches only at the start of the text, so this counts values that
    // begin with "play".
    for (const auto& e : FirebaseManager::Instance().SentEvents()) plays += (e.paramName == "user" || e.paramName == "newuser") && e.textValue.rfind("play", 0) == 0;
    EXPECT_EQ(plays, 1) << "the first-play event once per play";
    // This check must come before m_FailType is read, as the reason belongs to the failure it
    // finds.
    EXPECT_TRUE(missions->CheckMissionFail());
    EXPECT_EQ(missions->m_FailType, FailType::Limit_Move);
}

TEST_F(Missions, FoodSpawnsFollowTheLineTheIntervalThePerMoveCapAndTheMostOnTheBoard) {
    record.isFoodMission = true;
    record.missionInfo = {Goal(MissionType::Food, MissionKind::StrawberryCake, 1),
                          Goal(MissionType::Food, MissionKind::Hamburger, 3)};
    // Index 72 is cell (0, 8), the bottom left corner.
    record.items[8 * 9] = ItemType::Misson_Food6;  // one hamburger lies on the board from the start
    record.foodSpawnLine[4] = true;
    // At most two food pieces at a time, and one per move. The goals ask for 1 + 3 pieces, one of
    // which is already placed, so three are left to spawn.
    record.food_MaxExist = 2;
    record.food_Interval = 1;
    record.food_SpawnCnt = 1;
    StartStage(record);
    ASSERT_EQ(missions->List_MsInfo_Food.size(), 2u);
    EXPECT_EQ(missions->List_MsInfo_Food[1].count, 2) << "the initial hamburger is booked";
    ASSERT_EQ(FoodItem::m_Count, 1);

    std::vector<ItemType> spawned;
    // Empties the cell first, then asks for a food piece. The type is read only on success,
    // because a refused spawn leaves the cell without a piece.
    auto spawn = [&](int x, int y, bool istop) {
        Cell(x, y)->ItemDestroy();
        const bool made = missions->CreatFoodItem(Cell(x, y), istop);
        if (made) spawned.push_back(ItemAt(x, y)->m_ItemType);
        return made;
    };
    // Replaces the food with a plain red piece, which frees a place under the limit on the board.
    auto eat = [&](int x, int y) { Cell(x, y)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false); };

    missions->MissionInterval();  // the first move: the start's spawn flag is cleared
    EXPECT_TRUE(missions->food_Interval >= 1);
    EXPECT_FALSE(spawn(3, 0, true)) << "a column without the food line";
    EXPECT_TRUE(spawn(4, 0, true));
    EXPECT_FALSE(spawn(5, 5, false)) << "one food piece per move";
    missions->MissionInterval();
    EXPECT_FALSE(spawn(5, 5, false)) << "two on the board already";
    eat(0, 8);
    missions->MissionInterval();
    EXPECT_TRUE(spawn(5, 5, false)) << "a spawner cell needs no food line";
    eat(4, 0);
    eat(5, 5);
    // Four moves with a free board, but only one piece is still owed after the two spawned above,
    // so three of these attempts must yield nothing.
    for (int move = 0; move < 4; ++move) {
        missions->MissionInterval();
        spawn(4, 0, true);
        eat(4, 0);
    }
    // Four pieces in all (one of them placed by the record): every one the goals asked for and no more.
    ASSERT_EQ(spawned.size(), 3u);
    // The order in which the two foods come is left open; only the number of each is checked.
    EXPECT_EQ(std::count(spawned.begin(), spawned.end(), ItemType::Misson_Food1), 1);
    EXPECT_EQ(std::count(spawned.begin(), spawned.end(), ItemType::Misson_Food6), 2);
}

TEST_F(Missions, ContinueTypes) {
    struct Case {
        int type;
        int movesBefore;
        int movesAfter;
        std::vector<int> bombsAfter;  // of bombs showing 2, 4 and 7
        bool bombOverAfter;
    };
    // Types 0 to 2 bring the moves from 0 to 5 and lift bombs below 5 up to 5, leaving the 7
    // alone. Type 5 fills the moves up to 5 but leaves 7 as it is, adds 5 to each bomb (2, 4, 7
    // become 7, 9, 12) and clears the bomb-over flag. Types 3 and 6 change nothing.
    const Case cases[] = {
        {0, 0, 5, {5, 5, 7}, true},   {1, 0, 5, {5, 5, 7}, true},   {2, 0, 5, {5, 5, 7}, true},
        {5, 2, 5, {7, 9, 12}, false}, {5, 7, 7, {7, 9, 12}, false}, {3, 0, 0, {2, 4, 7}, true},
        {6, 0, 0, {2, 4, 7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("continue type " + std::to_string(c.type) + " with " + std::to_string(c.movesBefore) + " moves");
        Start({});
        std::vector<TimeBombItem*> bombs = {Bomb(1, 1, 2), Bomb(3, 3, 4), Bomb(5, 5, 7)};
        Driver().m_CSD->limit_Move = c.movesBefore;
        missions->MoveLimitInit();
        // The flag, the failed state and the add type are set to values the continue has to
        // change, so leftovers from the previous case cannot pass for a result.
        missions->IsTimeBombOver = true;
        Driver().SetMatchState(MatchState::GameFail);
        missions->m_MoveAddtype = MissionManager::MoveAddType::None;

        missions->ContinueBonus(c.type);
        EXPECT_EQ(MovesLeft(), c.movesAfter);
        EXPECT_EQ(screen->ShownMoves, c.movesAfter);
        std::vector<int> values;
        std::vector<std::string> labels, shown;
        for (TimeBombItem* b : bombs) {
            values.push_back(b->m_Value);
            labels.push_back(std::to_string(b->m_Value));
            shown.push_back(b->m_TextMesh->text());
        }
        EXPECT_EQ(values, c.bombsAfter);
        EXPECT_EQ(shown, labels) << "the count labels follow the continue";
        EXPECT_EQ(missions->IsTimeBombOver, c.bombOverAfter);
        const bool continues = c.type <= 2 || c.type == 5;
        // Skipped for type 5 with 7 moves, where no move is added.
        if (continues && c.movesAfter != c.movesBefore)
            EXPECT_EQ(missions->m_MoveAddtype, MissionManager::MoveAddType::Continue);
        // For types 3 and 6 the wait simply runs out at its limit, and the state must then still
        // not be Playing.
        StepUntil([&] { return Driver().m_MatchState == MatchState::Playing; }, 120);
        EXPECT_EQ(Driver().m_MatchState == MatchState::Playing, continues);
    }
}

TEST_F(Missions, AnExpiredBombExplodesBeforeTheFailOnlyWithMovesLeft) {
    struct Case {
        const char* name;
        int moves;
        bool bombStays;
        bool explodes;
    };
    const Case cases[] = {
        {"moves left", 3, true, true},
        {"no moves left", 0, true, false},
        {"the bomb is gone", 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start({});
        TimeBombItem* bomb = Bomb(4, 4, 0);
        missions->IsTimeBombOver = true;
        missions->TimeBombOver = bomb;
        Driver().m_CSD->limit_Move = c.moves;
        // The bomb goes only after it has been recorded as the one that ran out, so the manager
        // has to notice for itself that the explosion no longer applies.
        if (!c.bombStays) Cell(4, 4)->ItemDestroy();
        // The effect list keeps growing across the cases, so the burst is checked against this
        // starting size.
        const size_t bursts = effects->RequestsOf(effects->PF_BigBrustEffect).size();
        TakeClips();

        bool done = false;
        missions->MissionFailAnimation([&] { done = true; });
        // Without an explosion the callback has already run by the time the call returns, before
        // any time is stepped.
        EXPECT_EQ(done, !c.explodes);
        if (c.explodes) {
            // The whole sequence takes 0.3 + 1 = 1.3 seconds: at 1.25 the callback is still due,
            // at 1.35 it has run.
            StepSeconds(1.25f);
            EXPECT_FALSE(done) << "0.3 s to the big burst, 1 s after it";
            EXPECT_EQ(effects->RequestsOf(effects->PF_BigBrustEffect).size(), bursts + 1);
            EXPECT_EQ(TakeClips(), std::vector<std::string>{"timebomb_explode"});
            StepSeconds(0.1f);
            EXPECT_TRUE(done);
        }
        EXPECT_TRUE(missions->CheckMissionFail());
        // Holds for the case with 0 moves as well, so an expired bomb takes precedence over
        // running out of moves as the reason.
        EXPECT_EQ(missions->m_FailType, FailType::TimeBombOver);
    }
}

TEST_F(Missions, AdvertMovesCountUpAndArriveAtTheEnd) {
    Start({}, 3);
    missions->AD_MoveAddCnt(MissionManager::MoveAddType::None, 4);
    EXPECT_EQ(MovesLeft(), 3);
    // Two half-second steps fit into 1.1 seconds, so the label has gone from 3 to 5 while the real
    // count is still 3. After 2.1 seconds all four steps are done and both read 7.
    StepSeconds(1.1f);
    EXPECT_EQ(MovesLeft(), 3) << "added when the count-up ends";
    EXPECT_EQ(screen->ShownMoves, 5) << "one more each half second";
    StepSeconds(1.0f);
    EXPECT_EQ(MovesLeft(), 7);
    EXPECT_EQ(screen->ShownMoves, 7);
}
