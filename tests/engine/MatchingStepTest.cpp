#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/effects/EffectManager.h"
#include "board/items/JellyMon.h"
#include "core/enums/EnumRegistry.h"
#include "engine/MatchManager.h"
#include "engine/steps/MatchingStep.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "support/BurstDoubles.h"
#include "support/StageFixture.h"

namespace {

using XY = std::pair<int, int>;

// A grid of random pieces with the listed cells replaced.
std::string GridOf(const std::vector<CellToken>& cells) {
    std::vector<std::string> t(81, ".");
    for (const CellToken& c : cells) t[static_cast<size_t>(c.x + 9 * c.y)] = c.token;
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) out += t[i] + ((i + 1) % 9 == 0 ? "\n" : " ");
    return out;
}

class Matching : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        UseBurstPiece<ReportingPiece>(ItemType::Normal);
        UseReportingLayer(PanelType::Jam, true, true, false);
        AddLayerRow(PanelType::Jam);
        platform::Templates::Register("Item_JellyMon", [](platform::GameObject& root) {
            auto* monster = root.AddComponent<JellyMon>();
            monster->List_KindSprite = {"red", "yellow", "green", "blue", "purple", "orange"};
            monster->m_Brust = false;  // a jelly monster is never burst
        });
        AddPieceRow(ItemType::JellyMon);
    }

    // Starts the stage with no drop-start cells: these cases look at the matching pass alone, so no chain is
    // refilled and emptied cells stay empty.
    void LoadStage(const Stage& stage) {
        StageFixture::LoadStage(stage);
        Driver().m_ListDropStart.clear();
    }
    void LoadStage(std::string_view grid) { LoadStage(StageFromText(grid)); }

    // Marks the cells and makes the matching step current; the next frame runs the pass.
    void MarkAndMatch(std::initializer_list<XY> cells) {
        for (auto [x, y] : cells) Cell(x, y)->m_MatchingCheck = true;
        Driver().SetStep(StepType::Matching);
    }
    MatchingStep& Step_() const {
        return *static_cast<MatchingStep*>(Driver().m_DicStep[static_cast<size_t>(StepType::Matching)].get());
    }
};

struct ShapeCase {
    const char* name;
    std::vector<CellToken> tokens;
    XY marked;
    ItemType created;  // None: no piece, every cell of the match empties
    XY at;
    ColorType color;
    std::vector<XY> emptied;
};

const ShapeCase kShapes[] = {
    {"four in a column makes a row line",
     {{4, 2, "B"}, {4, 3, "B"}, {4, 4, "B"}, {4, 5, "B"}},
     {4, 3}, ItemType::Line_X, {4, 3}, ColorType::BLUE, {{4, 2}, {4, 4}, {4, 5}}},
    {"four in a row makes a column line",
     {{1, 6, "G"}, {2, 6, "G"}, {3, 6, "G"}, {4, 6, "G"}},
     {2, 6}, ItemType::Line_Y, {2, 6}, ColorType::GREEN, {{1, 6}, {3, 6}, {4, 6}}},
    {"L with the corner marked makes a bomb",
     {{2, 2, "R"}, {3, 2, "R"}, {4, 2, "R"}, {2, 3, "R"}, {2, 4, "R"}},
     {2, 2}, ItemType::Bomb, {2, 2}, ColorType::RED, {{3, 2}, {4, 2}, {2, 3}, {2, 4}}},
    {"T makes a cross",
     {{3, 1, "P"}, {4, 1, "P"}, {5, 1, "P"}, {4, 2, "P"}, {4, 3, "P"}},
     {4, 1}, ItemType::Line_C, {4, 1}, ColorType::PURPLE, {{3, 1}, {5, 1}, {4, 2}, {4, 3}}},
    {"square makes a butterfly",
     {{6, 6, "Y"}, {7, 6, "Y"}, {6, 7, "Y"}, {7, 7, "Y"}},
     {7, 7}, ItemType::Butterfly, {7, 7}, ColorType::YELLOW, {{6, 6}, {7, 6}, {6, 7}}},
    {"five in a row makes a rainbow",
     {{0, 8, "O"}, {1, 8, "O"}, {2, 8, "O"}, {3, 8, "O"}, {4, 8, "O"}},
     {2, 8}, ItemType::Rainbow, {2, 8}, ColorType::None, {{0, 8}, {1, 8}, {3, 8}, {4, 8}}},
    {"three in a row makes nothing",
     {{3, 4, "R"}, {4, 4, "R"}, {5, 4, "R"}},
     {5, 4}, ItemType::None, {5, 4}, ColorType::None, {{3, 4}, {4, 4}, {5, 4}}},
};

}  // namespace

TEST_F(Matching, EachShapeBurstsAndLeavesItsSpecialPieceInTheMarkedCell) {
    for (const ShapeCase& k : kShapes) {
        SCOPED_TRACE(k.name);
        LoadStage(GridOf(k.tokens));
        for (Board* b : Driver().m_ListBoard) b->m_MatchingCheck = false;
        Item* untouched = ItemAt(8, 0);
        MarkAndMatch({k.marked});
        Step();
        // The matching frame: every cell of the match bursts; the gathered pieces score nothing of their own.
        for (auto [x, y] : k.emptied) EXPECT_TRUE(Cell(x, y)->m_ItemBrusting) << x << "," << y;
        const bool special = k.created != ItemType::None;
        EXPECT_EQ(ItemAt(k.marked.first, k.marked.second)->ItemDestoryTime, special ? 0.5f : 0.25f);
        EXPECT_EQ(Cell(k.marked.first, k.marked.second)->m_BrustScore, special ? 0 : 20);

        StepSeconds(0.6f);
        for (auto [x, y] : k.emptied) EXPECT_EQ(ItemAt(x, y), nullptr) << x << "," << y;
        if (special) {
            Item* made = ItemAt(k.at.first, k.at.second);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->m_ItemType, k.created);
            EXPECT_EQ(made->m_Color, k.color);
        }
        EXPECT_EQ(ItemAt(8, 0), untouched);
    }
}

TEST_F(Matching, OverlappingShapesAreBothFoundAndEachCreatesItsPiece) {
    // A row of four and a column of four share the corner (3, 0); the marked ends see one line each.
    LoadStage(GridWith({{0, 0, "R"}, {1, 0, "R"}, {2, 0, "R"}, {3, 0, "R"}, {3, 1, "R"}, {3, 2, "R"}, {3, 3, "R"}}));
    MarkAndMatch({{0, 0}, {3, 3}});
    StepSeconds(0.6f);
    ASSERT_NE(ItemAt(0, 0), nullptr);
    ASSERT_NE(ItemAt(3, 3), nullptr);
    EXPECT_EQ(ItemAt(0, 0)->m_ItemType, ItemType::Line_Y);
    EXPECT_EQ(ItemAt(3, 3)->m_ItemType, ItemType::Line_X);
    for (XY c : {XY{1, 0}, XY{2, 0}, XY{3, 0}, XY{3, 1}, XY{3, 2}}) EXPECT_EQ(ItemAt(c.first, c.second), nullptr);
}

TEST_F(Matching, APieceStillFallingIsNeitherPartNorOriginOfAMatch) {
    LoadStage(GridWith({{3, 4, "R"}, {4, 4, "R"}, {5, 4, "R"}}));
    Cell(5, 4)->m_DropAnim = true;  // the third red has not landed yet
    const int combo = Driver().ComboCnt;
    MarkAndMatch({{4, 4}, {5, 4}});
    Step();
    for (int x : {3, 4, 5}) EXPECT_FALSE(Cell(x, 4)->m_ItemBrusting) << x;
    EXPECT_EQ(Driver().ComboCnt, combo) << "no match was found";

    // Landed, the same three match.
    Cell(5, 4)->m_DropAnim = false;
    MarkAndMatch({{5, 4}});
    Step();
    for (int x : {3, 4, 5}) EXPECT_TRUE(Cell(x, 4)->m_ItemBrusting) << x;
}

TEST_F(Matching, NothingMovesWhileASpecialEffectRuns) {
    LoadStage(GridWith({{0, 4, "G"}, {1, 4, "G"}, {2, 4, "G"}}));
    Driver().SpecialEffect = true;
    MarkAndMatch({{1, 4}});
    Step(5);
    EXPECT_FALSE(Cell(1, 4)->m_ItemBrusting);
    EXPECT_TRUE(Cell(1, 4)->m_MatchingCheck);
    EXPECT_EQ(Driver().m_StepType, StepType::Matching);
    Driver().SpecialEffect = false;
    Step();
    EXPECT_TRUE(Cell(1, 4)->m_ItemBrusting);
}

TEST_F(Matching, MatchTouchingJamSpreadsItOverTheWholeMatch) {
    Stage stage = StageFromText(GridWith({{5, 0, "Y"}, {5, 1, "Y"}, {5, 2, "Y"}}));
    stage.panels[5 + 9 * 2].listinfo.push_back(PanelData{PanelType::Jam, -1, 0, {}});
    LoadStage(stage);
    ASSERT_TRUE(Cell(5, 2)->m_IsJamBoard);
    MarkAndMatch({{5, 0}});
    Step();
    EXPECT_TRUE(Cell(5, 0)->m_IsJamBoard);
    EXPECT_TRUE(Cell(5, 1)->m_IsJamBoard);
    EXPECT_NE(Cell(5, 1)->GetPanel(PanelType::Jam), nullptr);
    EXPECT_FALSE(Cell(4, 0)->m_IsJamBoard);
}

TEST_F(Matching, HungryJellyMonsterEatsTheOtherPiecesOfItsMatch) {
    struct Case {
        int eatenBefore;
        int eatenAfter;
        int pieceScore;
    };
    const Case cases[] = {
        {0, 2, 0},                                      // hungry: the two pieces fly into it, scoring nothing
        {JellyMon::MaxEatCnt, JellyMon::MaxEatCnt, 20},  // full: a plain three
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.eatenBefore);
        Stage stage = StageFromText(GridWith({{0, 2, "R"}, {1, 2, "R"}}));
        stage.items[2 + 9 * 2] = ItemType::JellyMon;
        stage.colors[2 + 9 * 2] = ColorType::RED;
        LoadStage(stage);
        auto* monster = dynamic_cast<JellyMon*>(ItemAt(2, 2));
        ASSERT_NE(monster, nullptr);
        monster->m_EatCnt = k.eatenBefore;
        MarkAndMatch({{0, 2}});
        Step();
        EXPECT_EQ(monster->m_EatCnt, k.eatenAfter);
        EXPECT_EQ(Cell(0, 2)->m_BrustScore + Cell(1, 2)->m_BrustScore, 2 * k.pieceScore);
        EXPECT_EQ(Cell(0, 2)->m_NextItemType, ItemType::None);
        StepSeconds(0.6f);
        EXPECT_EQ(ItemAt(2, 2), monster);  // the monster itself is never burst
        EXPECT_EQ(ItemAt(0, 2), nullptr);
    }
}

TEST_F(Matching, SettledBoardHandsOnToTheStageObjectsAndResetsWarpPasses) {
    LoadStage(GridWith({{6, 3, "B"}, {7, 3, "B"}, {8, 3, "B"}}));
    ItemAt(0, 0)->m_WarpPassCount = 2;
    MarkAndMatch({{7, 3}});
    Step();
    EXPECT_EQ(Driver().m_StepType, StepType::Matching);
    EXPECT_FALSE(Step_().AllEnd);
    ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType != StepType::Matching; }, 120));
    // The time-bomb step passes a cascade straight to the goal check, which finds no goals left: clear.
    EXPECT_EQ(Driver().m_StepType, StepType::Clear);
    EXPECT_TRUE(Step_().AllEnd);
    EXPECT_EQ(ItemAt(0, 0)->m_WarpPassCount, 0);
    EXPECT_EQ(ItemAt(7, 3), nullptr);
}

TEST_F(Matching, ComboCountsOneWavePerFrameWithMatchesAndResetsWhenSettled) {
    LoadStage(GridWith({{0, 0, "R"}, {1, 0, "R"}, {2, 0, "R"}, {0, 4, "G"}, {1, 4, "G"}, {2, 4, "G"},
                        {6, 8, "B"}, {7, 8, "B"}, {8, 8, "B"}}));
    Driver().m_MatchState = MatchState::Playing;
    ASSERT_EQ(Driver().ComboCnt, 1);
    MarkAndMatch({{0, 0}, {1, 4}});  // two matches in one frame
    Step();
    EXPECT_EQ(Driver().ComboCnt, 2);
    Step(3);  // frames without a new match
    EXPECT_EQ(Driver().ComboCnt, 2);
    Cell(8, 8)->m_MatchingCheck = true;  // the next wave
    Step();
    EXPECT_EQ(Driver().ComboCnt, 3);
    EXPECT_EQ(Cell(8, 8)->m_BrustScore, 20 * 2);  // match bursts score times the combo count of their frame
    ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType != StepType::Matching; }, 120));
    EXPECT_EQ(Driver().ComboCnt, 1);
}

TEST_F(Matching, GatheringPiecesSparkAndTheNewPieceFlashesInTheMiddleOfTheMerge) {
    auto* effects = MakeObject("EffectManager")->AddComponent<EffectManager>();
    LoadStage(GridWith({{1, 1, "Y"}, {2, 1, "Y"}, {3, 1, "Y"}, {4, 1, "Y"}}));
    MarkAndMatch({{1, 1}});
    Step();
    EXPECT_EQ(effects->RequestsOf("PF_BlockEffect").size(), 4u);
    StepSeconds(0.3f);  // the copies have arrived; the flash follows a 0.1 s pause
    EXPECT_TRUE(effects->RequestsOf("PF_ItemChangeEffect").empty());
    StepSeconds(0.15f);
    ASSERT_EQ(effects->RequestsOf("PF_ItemChangeEffect").size(), 1u);
    EXPECT_FLOAT_EQ(effects->RequestsOf("PF_ItemChangeEffect")[0].pos.x, Cell(1, 1)->GetBoardPos().x);
}

TEST_F(Matching, ACascadeRefillsTheBoardAndSettlesBackToWaitingForTheNextMove) {
    // Three greens in column 0; the red above them falls onto the bottom row beside two reds: a second wave.
    Stage stage = StageFromText(
        GridWith({{0, 6, "G"}, {0, 7, "G"}, {0, 8, "G"}, {0, 5, "R"}, {1, 8, "R"}, {2, 8, "R"}, {1, 7, "B"},
                  {2, 7, "Y"}}));
    stage.defaultSpawnLine.fill(true);
    stage.limit_Move = 20;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 30}};
    StageFixture::LoadStage(stage);  // with its drop-start cells: the refill runs
    for (Board* b : Driver().m_ListBoard) b->m_MatchingCheck = false;
    Driver().m_MatchState = MatchState::Playing;
    const platform::Ref<Item> bottomRed(ItemAt(1, 8));
    BaseStep::isItemStep = true;  // as after an accepted swap
    MarkAndMatch({{0, 7}});

    int waves = 1;
    ASSERT_TRUE(StepUntil(
        [&] {
            waves = std::max(waves, Driver().ComboCnt);
            return Driver().m_StepType == StepType::Wait;
        },
        600));
    EXPECT_GE(waves, 3);                     // the greens, then the reds the fall brought together
    EXPECT_FALSE(bottomRed.SameOccupant());  // the second wave took the bottom row's reds
    EXPECT_EQ(Driver().ComboCnt, 1);
    for (Board* b : Driver().m_ListBoard) {
        EXPECT_NE(b->m_Item.Get(), nullptr) << b->X << "," << b->Y;
        EXPECT_FALSE(b->m_ItemBrusting || b->m_DropAnim || b->m_PanelBrusting_Ctn > 0) << b->X << "," << b->Y;
    }
    EXPECT_FALSE(BaseStep::isItemStep);
}
