/*
 * Generates pieces in the cells of a loaded stage, bursts, combines or takes them, and compares
 * what follows with recorded effects, sounds, goal counters and live counts. Most kinds share one
 * table of expectations, which is run twice: once through the cell's burst and once on the piece
 * itself with a counting callback. Keys, mystery pieces and food get tests of their own for what
 * the table cannot express. Each test first loads its stage through StartWithGoal, which also
 * wipes the recordings made during loading, and only then generates its piece. The bottle cage
 * list and the auto-play instance are static, so TearDown resets them between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardFx.h"
#include "board/Board.h"
#include "board/items/DonutItem.h"
#include "board/items/FoodItem.h"
#include "board/items/ItemManager.h"
#include "board/items/KeyItem.h"
#include "board/items/MysteryItem.h"
#include "board/items/SpiralItem.h"
#include "board/panels/BottleCagePanel.h"
#include "core/data/MysteryData.h"
#include "engine/MissionManager.h"
#include "platform/object/GameObject.h"
#include "tools/AutoPlayManager.h"

namespace {

// A bottle cage that keeps the order in which keys reached it.
class RecordingCage : public BottleCagePanel {
public:
    // Points at a vector the test owns. It must be set before a key bursts, because BottleBurst
    // dereferences it without a check.
    std::vector<int>* order = nullptr;
    int id = 0;
    KeyItem* lastKey = nullptr;
    // The base version is not called, so a key reaching this cage is only written down and the
    // cage's own reaction does not run.
    void BottleBurst(KeyItem* key) override {
        lastKey = key;
        order->push_back(id);
    }
};

class StageObjects : public boardfx::BoardFxFixture {
protected:
    void SetUp() override {
        BoardFxFixture::SetUp();
        for (const char* name : {"holycup_destroy", "combo1", "object_down"}) {
            platform::AudioClip* clip = platform::AudioClips::Define(name, 0.2f);
            // The dictionary holds a raw pointer and m_List_Sound holds the ownership, so the
            // pointer has to be taken before the move leaves clipSound empty.
            auto clipSound = std::make_unique<Sound>(sound, clip);
            clipSound->List_Source = sound->AudioObjs;
            sound->Dic_Sound.emplace(clip->Name(), clipSound.get());
            sound->m_List_Sound.push_back(std::move(clipSound));
        }
    }
    void TearDown() override {
        // The list is static and would carry this test's cages into the next one, where a key
        // burst would reach them again.
        Board::m_ListBottlePanel.clear();
        AutoPlayManager::Instance = nullptr;
        BoardFxFixture::TearDown();
    }

    // A stage with one open goal (so a report of it is counted) and plenty of moves.
    void StartWithGoal(MissionType type, MissionKind kind) {
        // The goal asks for 5 units, so one counted report leaves 4. At most one of the three
        // mission flags is set, the one that matches the goal's type.
        Stage record = StageFromText(GridWith({}));
        record.limit_Move = 30;
        record.isOrderNMission = type == MissionType::OrderN;
        record.isOrderSMission = type == MissionType::OrderS;
        record.isFoodMission = type == MissionType::Food;
        record.missionInfo = {MissionInfo{type, kind, 5}};
        LoadStage(record);
        // Loading may itself play sounds or request effects. Both recordings are emptied here so
        // that the tests can compare exact counts.
        recorder->ClearEvents();
        effects->Requests.clear();
    }

    // Each matching name adds 1, so a clip played twice gives 2 and fails a check for a single
    // play.
    int Played(const std::string& clip) {
        int n = 0;
        for (const std::string& c : TakeClips()) n += c == clip;
        return n;
    }
};

struct BurstCase {
    const char* name;
    ItemType kind;
    // The colour handed to GenItem. It may differ from the one the piece ends up with: the donut
    // is asked for in RED and takes None.
    ColorType asked;
    ColorType colour;        // the colour the piece takes
    const char* effect;      // "" when its burst plays none
    const char* clip;        // "" when its burst plays none
    MissionType goalType;    // the goal the stage opens
    MissionKind goalKind;
    // Zero for the key: its stage opens a donut goal, and the burst must leave that goal
    // untouched.
    int reported;            // goal units its burst counts
    // Points at the class's static counter, so each check reads the value of that moment and not a
    // copy made when the table was built. Both food rows share FoodItem::m_Count.
    const int* liveCount;    // null for kinds without one
};

const BurstCase kBursts[] = {
    {"donut", ItemType::Donut, ColorType::RED, ColorType::None, "PF_DonutEffect", "holycup_destroy",
     MissionType::OrderN, MissionKind::Donut, 1, &DonutItem::m_Count},
    {"spiral", ItemType::Spiral, ColorType::BLUE, ColorType::None, "PF_SpiralEffect", "spiral_destroy",
     MissionType::OrderN, MissionKind::Spiral, 1, &SpiralItem::m_Count},
    {"strawberry_cake", ItemType::Misson_Food1, ColorType::GREEN, ColorType::GREEN, "", "", MissionType::Food,
     MissionKind::StrawberryCake, 1, &FoodItem::m_Count},
    {"hamburger", ItemType::Misson_Food6, ColorType::GREEN, ColorType::GREEN, "", "", MissionType::Food,
     MissionKind::Hamburger, 1, &FoodItem::m_Count},
    {"key_counts_no_goal", ItemType::Key, ColorType::YELLOW, ColorType::YELLOW, "PF_BrustEffect", "combo1",
     MissionType::OrderN, MissionKind::Donut, 0, &KeyItem::m_Count},
    {"plain_piece", ItemType::Normal, ColorType::RED, ColorType::RED, "PF_BrustEffect", "combo1",
     MissionType::OrderN, MissionKind::Red, 1, nullptr},
};

class StageObjectBurst : public StageObjects, public ::testing::WithParamInterface<BurstCase> {};

}  // namespace

TEST_P(StageObjectBurst, BurstsOnceReportsItsGoalAndLeavesTheCell) {
    const BurstCase& c = GetParam();
    StartWithGoal(c.goalType, c.goalKind);
    const int before = missions->GetMissionLeftCnt(c.goalType, c.goalKind);
    Board* b = Cell(4, 4);
    b->GenItem(c.kind, c.asked, 0, false, false, false);
    Item* piece = ItemAt(4, 4);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->m_Color, c.colour);
    // A count of exactly 1 also shows that the loaded stage holds no other piece of this kind and
    // that no earlier test left one counted.
    if (c.liveCount) {
        EXPECT_EQ(*c.liveCount, 1);
    }
    EXPECT_FALSE(piece->CheckCombine(ItemType::Bomb));
    EXPECT_FALSE(piece->CheckCombine(ItemType::Rainbow));

    // The third argument asks for the sound; the silent key test passes false there.
    b->Brust(false, 0, true, false);
    ASSERT_TRUE(StepUntil([&] { return !b->m_ItemBrusting; })) << "the burst reports its completion";
    Step(2);

    // The cell may be empty or already hold another piece, so only the identity of the old piece
    // is checked.
    EXPECT_NE(ItemAt(4, 4), piece) << "the burst piece leaves its cell";
    if (c.liveCount) {
        EXPECT_EQ(*c.liveCount, 0);
    }
    // The units left go down as goals are reported, so the earlier value minus the present one is
    // what the burst counted: 5 - 4 = 1 for a donut.
    EXPECT_EQ(before - missions->GetMissionLeftCnt(c.goalType, c.goalKind), c.reported);
    const std::string effect = c.effect;
    // This check is fatal because the colour check below reads element 0 of the same list.
    ASSERT_EQ(effects->RequestsOf(effect).size(), effect.empty() ? 0u : 1u);
    if (!effect.empty()) {
        EXPECT_EQ(effects->RequestsOf(effect)[0].color, c.colour);
    }
    const std::string clip = c.clip;
    if (!clip.empty()) {
        EXPECT_EQ(Played(clip), 1);
    }
}

TEST_P(StageObjectBurst, ReportsCompletionExactlyOnceWithinAFrame) {
    const BurstCase& c = GetParam();
    StartWithGoal(c.goalType, c.goalKind);
    Cell(5, 5)->GenItem(c.kind, c.asked, 0, false, false, false);
    int done = 0;
    // The burst is started on the piece and not on its cell, so the callback counts the piece's
    // own reports. No frame has run when the count is first read, so the report must come inside
    // this call.
    ItemAt(5, 5)->Brust([&] { ++done; });
    EXPECT_EQ(done, 1) << "reported on its first step";
    // Three further frames give a repeated report the chance to show up as a count above 1.
    Step(3);
    EXPECT_EQ(done, 1);
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, StageObjectBurst, ::testing::ValuesIn(kBursts),
                         [](const ::testing::TestParamInfo<BurstCase>& info) { return std::string(info.param.name); });

TEST_F(StageObjects, KeyBurstWithoutEffectAndSoundStaysSilent) {
    StartWithGoal(MissionType::OrderN, MissionKind::Donut);
    Board* b = Cell(2, 2);
    b->GenItem(ItemType::Key, ColorType::RED, 0, false, false, false);
    // The effect is switched off on the piece and the sound through the burst's argument, so both
    // must be off for a silent burst.
    ItemAt(2, 2)->m_BrustEffect = false;
    b->Brust(false, 0, false, false);  // no sound asked
    ASSERT_TRUE(StepUntil([&] { return !b->m_ItemBrusting; }));
    EXPECT_TRUE(effects->RequestsOf("PF_BrustEffect").empty());
    EXPECT_EQ(Played("combo1"), 0);
}

TEST_F(StageObjects, KeyBurstReachesEveryBottleCageLastRegisteredFirst) {
    StartWithGoal(MissionType::OrderN, MissionKind::Donut);
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) {
        auto* cage = MakeObject("Cage" + std::to_string(i))->AddComponent<RecordingCage>();
        cage->order = &order;
        cage->id = i;
        // The cages are registered as 0, 1, 2. A walk from the back of the list therefore records
        // 2, 1, 0.
        Board::m_ListBottlePanel.emplace_back(cage);
    }
    Board* b = Cell(1, 6);
    b->GenItem(ItemType::Key, ColorType::PURPLE, 0, false, false, false);
    auto* key = dynamic_cast<KeyItem*>(ItemAt(1, 6));
    ASSERT_NE(key, nullptr);
    b->Brust(false, 0, true, false);
    ASSERT_TRUE(StepUntil([&] { return !b->m_ItemBrusting; }));
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
    // The front cage is the last one reached, so finding the key there shows that the same piece
    // was passed along to the end of the list.
    EXPECT_EQ(static_cast<RecordingCage*>(Board::m_ListBottlePanel.front().Get())->lastKey, key);
}

TEST_F(StageObjects, MysteryPieceTurnsIntoItsDrawnOutcome) {
    StartWithGoal(MissionType::OrderN, MissionKind::Donut);
    MysteryData table;
    table.List_Prob[0][static_cast<size_t>(MysteryItemType::Bomb)] = 1;
    // The table is in place before the piece is generated, so the draw uses it whenever the piece
    // makes it. The Bomb expected below rests on this entry.
    ItemManager::Instance->m_MysteryData = table;
    Board* b = Cell(6, 3);
    b->GenItem(ItemType::Mystery, ColorType::ORANGE, 0, false, false, false);
    ASSERT_EQ(MysteryItem::m_Count, 1);

    b->Brust(false, 0, true, false);
    ASSERT_TRUE(StepUntil([&] { return !b->m_ItemBrusting; }));
    // The cell is not left empty here: the outcome stands in the same cell and keeps the ORANGE of
    // the piece it replaces.
    ASSERT_NE(ItemAt(6, 3), nullptr);
    EXPECT_EQ(ItemAt(6, 3)->m_ItemType, ItemType::Bomb);
    EXPECT_EQ(ItemAt(6, 3)->m_Color, ColorType::ORANGE);
    EXPECT_EQ(MysteryItem::m_Count, 0);
    // The effect is looked up by this exact spelling, and it is a different one from the effect of
    // a plain piece.
    ASSERT_EQ(effects->RequestsOf("PF_BrustEffet_NotPiece").size(), 1u);
    EXPECT_EQ(effects->RequestsOf("PF_BrustEffet_NotPiece")[0].color, ColorType::ORANGE);
    EXPECT_EQ(Played("combo1"), 1);
}

TEST_F(StageObjects, MysteryCombinationCompletesWithoutAReport) {
    StartWithGoal(MissionType::OrderS, MissionKind::Rainbow_Line);
    Board* b = Cell(3, 3);
    b->GenItem(ItemType::Mystery, ColorType::RED, 0, false, false, false);
    int done = 0;
    ItemAt(3, 3)->CombineBrust(ItemType::Line_X, [&] { ++done; });
    EXPECT_EQ(done, 1) << "completion on the routine's first step";
    Step(3);
    EXPECT_EQ(done, 1);
    // The piece is still in its cell after the combination. Even a direct call to apply its
    // mission leaves the open goal at its full 5.
    ItemAt(3, 3)->MissionApply();
    EXPECT_EQ(missions->GetMissionLeftCnt(MissionType::OrderS, MissionKind::Rainbow_Line), 5);
}

TEST_F(StageObjects, FoodTakenAtAnExitReportsAfterHalfASecond) {
    StartWithGoal(MissionType::Food, MissionKind::ChocolatePiece);
    Board* b = Cell(4, 8);
    b->GenItem(ItemType::Misson_Food2, ColorType::RED, 0, false, false, false);
    Item* food = ItemAt(4, 8);
    b->Take();
    // Stops short of the half second, so that a report made too early is caught before the wait
    // for completion begins.
    StepSeconds(0.4f);
    EXPECT_EQ(missions->GetMissionLeftCnt(MissionType::Food, MissionKind::ChocolatePiece), 5);
    EXPECT_EQ(Played("object_down"), 0);
    // The cell must still be bursting at this point; otherwise the wait would end at once and the
    // counter below would still read 5.
    ASSERT_TRUE(StepUntil([&] { return !b->m_ItemBrusting; }));
    EXPECT_EQ(missions->GetMissionLeftCnt(MissionType::Food, MissionKind::ChocolatePiece), 4);
    EXPECT_EQ(Played("object_down"), 1);
    EXPECT_NE(ItemAt(4, 8), food);
    EXPECT_EQ(FoodItem::m_Count, 0);
}

TEST_F(StageObjects, FoodTakenUnderTheAutoPlayTesterReportsAtOnce) {
    StartWithGoal(MissionType::Food, MissionKind::Parfait);
    // Adding the component is what sets Instance, as the next check confirms. It has to exist
    // before the take for the delay to be skipped.
    MakeObject("AutoPlay")->AddComponent<AutoPlayManager>();
    ASSERT_NE(AutoPlayManager::Instance, nullptr);
    Board* b = Cell(0, 8);
    b->GenItem(ItemType::Misson_Food4, ColorType::RED, 0, false, false, false);
    b->Take();
    // No frame runs between the take and these checks, so the report and the end of the burst both
    // happen inside Take.
    EXPECT_EQ(missions->GetMissionLeftCnt(MissionType::Food, MissionKind::Parfait), 4);
    EXPECT_FALSE(b->m_ItemBrusting);
}
