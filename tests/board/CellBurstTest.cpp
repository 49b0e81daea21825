/*
 * Checks what a burst does to a cell: which piece and layers are hit, which neighbours are
 * splashed, what is scored, and what is left when the burst is over. The fixture swaps in pieces
 * and layers that count their hits, and a driver that notes the scores shown. A test edits the
 * stage data, loads it, calls a burst on a cell and then steps time forward, reading the state
 * between steps. The order matters, since hits land in the frame of the call while removals, goals
 * and match checks come later. With an AutoPlayManager in the scene the same work is done within
 * the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/panels/Panel.h"
#include "board/panels/PanelManager.h"
#include "core/enums/EnumRegistry.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "support/BurstDoubles.h"
#include "support/StageFixture.h"
#include "tools/AutoPlayManager.h"

namespace {

// A stage driver that records every score it is asked to show.
class ScoreRecordingDriver : public MatchManager {
public:
    // The board pointer tells which cell a score belongs to, so a test can pick out the scores of
    // one cell.
    struct Shown {
        int score;
        Board* board;
        ColorType color;
    };
    std::vector<Shown> shown;
    // Notes the score and then passes it on to the real driver, so the display still runs as
    // usual.
    void ScoreTextShow(int Score, Board* board, ColorType color) override {
        shown.push_back({Score, board, color});
        MatchManager::ScoreTextShow(Score, board, color);
    }
};

// A layer whose accepted hit parks it at -1, as layers kept in place by design are.
class ParkedLayer : public ReportingLayer {
public:
    // Reports an accepted hit at once. Its defence ends at -1 rather than 0, and the cell removes
    // a layer at 0, so this one stays.
    void Brust(Board* /*arroundRoot*/, Complete complete) override {
        ++hits;
        Defence = -1;
        if (complete) complete(true, this);
    }
};

// Cells of the fixture board: the burst cell, a neighbour with a splash-damageable cover, a neighbour whose piece
// is burst by splashes, and a plain neighbour.
constexpr int CX = 4, CY = 4;

// Builds the scene with the counting doubles and offers short ways to lay out a stage and to look
// up the doubles on it.
class CellBurst : public StageFixture {
protected:
    // Puts the recording driver in the place of the plain one. The pointer is kept for reading;
    // the component belongs to the scene object.
    MatchManager* AddDriver(platform::GameObject* object) override {
        recorder = object->AddComponent<ScoreRecordingDriver>();
        return recorder;
    }
    ScoreRecordingDriver* recorder = nullptr;

    // The doubles have to be in place before a test loads its stage, as PieceAt and TopLayer find
    // nothing but doubles. The scene itself is set up first.
    void SetUp() override {
        StageFixture::SetUp();
        UseBurstPiece<ReportingPiece>(ItemType::Normal);
        // This flag is what lets a neighbour's splash burst the piece; the plain pieces are set up
        // without it and ignore splashes.
        UseBurstPiece<ReportingPiece>(ItemType::JellyBear, /*arountBrust*/ true);
        UseBurstPiece<ReportingPiece>(ItemType::Mystery);
        UseReportingLayer(PanelType::Ice_Cage, true, false);
        UseReportingLayer(PanelType::Cracker, true, true);
        UseReportingLayer(PanelType::Jam, true, true, false);
        UseReportingLayer(PanelType::Bottle_Cage, false, false, false);
        for (PanelType t : {PanelType::Cracker, PanelType::Jam, PanelType::Bottle_Cage}) AddLayerRow(t);
    }

    // The board: red piece in the middle under an ice cage, an ice cage above it, a splash-burstable piece below,
    // plain pieces elsewhere.
    void LoadBurstBoard() {
        // The three neighbouring tokens differ in colour, so the middle piece doesn't line up with
        // them.
        Stage stage = StageFromText(GridWith({{CX, CY, "R"}, {CX, CY - 1, "B"}, {CX - 1, CY, "G"}}));
        AddLayer(stage, CX, CY, PanelType::Ice_Cage, 1);
        AddLayer(stage, CX, CY - 1, PanelType::Ice_Cage, 1);
        PutPiece(stage, CX, CY + 1, ItemType::JellyBear, ColorType::YELLOW);
        Load(stage);
    }

    // Starts the stage with the matching pass paused, so the marks and the step the bursts leave stay visible.
    void Load(const Stage& stage) {
        LoadStage(stage);
        Driver().SpecialEffect = true;
    }
    void Load(std::string_view grid) { Load(StageFromText(grid)); }

    // Layers pile up in the order of the calls, so the last one added to a cell is its top layer.
    // Works on the stage data, before loading.
    static void AddLayer(Stage& stage, int x, int y, PanelType type, int defence) {
        stage.panels[static_cast<size_t>(x + 9 * y)].listinfo.push_back(PanelData{type, defence, 0, {}});
    }
    // Type and colour lie in two separate arrays under the same index, x + 9 * y, and have to be
    // set together.
    static void PutPiece(Stage& stage, int x, int y, ItemType type, ColorType color) {
        stage.items[static_cast<size_t>(x + 9 * y)] = type;
        stage.colors[static_cast<size_t>(x + 9 * y)] = color;
    }

    // Null for an empty cell, and also for a piece whose type has no counting double.
    ReportingPiece* PieceAt(int x, int y) const { return dynamic_cast<ReportingPiece*>(ItemAt(x, y)); }
    // The top layer is the last in the cell's list. Null when the cell has no layers or the top
    // one is not a double.
    ReportingLayer* TopLayer(int x, int y) const {
        Board* b = Cell(x, y);
        return b->m_ListPanel.empty() ? nullptr : dynamic_cast<ReportingLayer*>(b->m_ListPanel.back().Get());
    }
};

}  // namespace

TEST_F(CellBurst, PieceBurstHitsLayersSplashesAndFinishesAfterItsDestroyTime) {
    LoadBurstBoard();
    Board* c = Cell(CX, CY);
    ReportingPiece* piece = PieceAt(CX, CY);
    ReportingLayer* cover = TopLayer(CX, CY);
    ReportingLayer* above = TopLayer(CX, CY - 1);
    ReportingPiece* below = PieceAt(CX, CY + 1);
    ReportingPiece* left = PieceAt(CX - 1, CY);
    ASSERT_TRUE(piece && cover && above && below && left);

    // This one call reaches four things: the piece, the cage over it, the cage above and the
    // splash-burstable piece below. The plain piece on the left is not touched.
    c->Brust(false, 0, false, true);
    // The frame of the call: the piece burst, its own layer and the splashed neighbours were hit.
    EXPECT_EQ(piece->brusts, 1);
    EXPECT_TRUE(c->m_ItemBrusting);
    EXPECT_EQ(cover->hits, 1);
    EXPECT_EQ(above->hits, 1);
    EXPECT_EQ(below->brusts, 1);
    EXPECT_TRUE(Cell(CX, CY + 1)->m_ItemBrusting);
    EXPECT_EQ(left->brusts, 0);
    EXPECT_EQ(c->m_BrustScore, 20 + 50);  // piece times combo 1, plus the layer, shown as one number
    EXPECT_EQ(c->m_PanelBrusting_Ctn, 1);

    // The score is gathered during the frame of the call and shown in the next, so one step is
    // enough to empty it.
    Step();
    EXPECT_EQ(c->m_BrustScore, 0);  // shown and reset
    EXPECT_FALSE(c->ScoreShowing);

    StepSeconds(0.18f);  // past the layer's destroy time: the next hit may come, the layer is still there
    EXPECT_FALSE(c->m_PanelBrusting);
    EXPECT_EQ(c->m_ListPanel.size(), 1u);
    EXPECT_EQ(ItemAt(CX, CY), piece);
    EXPECT_TRUE(c->m_ItemBrusting);

    StepSeconds(0.1f);  // 0.28 s: the piece and the destroyed layers have left
    EXPECT_EQ(ItemAt(CX, CY), nullptr);
    EXPECT_FALSE(c->m_ItemBrusting);
    EXPECT_EQ(piece->missions, 1);
    EXPECT_TRUE(c->m_ListPanel.empty());
    EXPECT_TRUE(Cell(CX, CY - 1)->m_ListPanel.empty());
    EXPECT_EQ(c->m_PanelBrusting_Ctn, 0);
    // The emptied cell is marked for a match check and the driver is sent to its matching step.
    // Both stay readable because the matching pass is paused.
    EXPECT_TRUE(c->m_MatchingCheck);
    EXPECT_EQ(ItemAt(CX, CY + 1), nullptr);  // the splashed piece went too
    EXPECT_EQ(below->brusts, 1);             // and splashed nothing itself
    EXPECT_EQ(left->brusts, 0);
    EXPECT_EQ(Driver().m_StepType, StepType::Matching);
}

TEST_F(CellBurst, WithTheAutoPlayTesterTheSameBurstCompletesAtOnce) {
    // The presence of this component alone switches bursts to instant, so it has to exist before
    // the burst is called.
    MakeObject("AutoPlayManager")->AddComponent<AutoPlayManager>();
    ASSERT_NE(AutoPlayManager::Instance, nullptr);
    LoadBurstBoard();
    Board* c = Cell(CX, CY);
    ReportingPiece* piece = PieceAt(CX, CY);

    // No frame is stepped from here on: removals, counts and the change of step must be complete
    // when the call returns.
    c->Brust(false, 0, false, true);
    EXPECT_EQ(piece->brusts, 1);
    EXPECT_EQ(ItemAt(CX, CY), nullptr);
    EXPECT_FALSE(c->m_ItemBrusting);
    EXPECT_TRUE(c->m_ListPanel.empty());
    EXPECT_TRUE(Cell(CX, CY - 1)->m_ListPanel.empty());
    EXPECT_EQ(c->m_PanelBrusting_Ctn, 0);
    EXPECT_EQ(ItemAt(CX, CY + 1), nullptr);
    EXPECT_EQ(Driver().m_StepType, StepType::Matching);
}

TEST_F(CellBurst, SplashBurstablePieceShieldsAPositiveLayerFromADirectBurst) {
    struct Case {
        ItemType piece;
        PanelType layer;
        int hits;
    };
    // The piece bursts in all three cases; what differs is whether the layer with it is hit too.
    const Case cases[] = {
        {ItemType::JellyBear, PanelType::Cracker, 0},  // blocker under a splash-burstable piece
        {ItemType::Normal, PanelType::Cracker, 1},
        {ItemType::JellyBear, PanelType::Ice_Cage, 1},  // overlays are not shielded
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(EnumRegistry::Name(k.piece)) + " on " + std::string(EnumRegistry::Name(k.layer)));
        Stage stage = StageFromText(GridWith({}));
        PutPiece(stage, 2, 2, k.piece, ColorType::RED);
        // A defence of 2 outlasts a single hit, so the layer is still there to be asked for its
        // count.
        AddLayer(stage, 2, 2, k.layer, 2);
        Load(stage);
        Cell(2, 2)->Brust(false, 0, false, false);
        EXPECT_EQ(PieceAt(2, 2)->brusts, 1);
        EXPECT_EQ(TopLayer(2, 2)->hits, k.hits);
    }
}

TEST_F(CellBurst, SecondHitDuringALayerBurstIsIgnored) {
    Stage stage = StageFromText(GridWith({}));
    AddLayer(stage, 1, 1, PanelType::Ice_Cage, 3);
    Load(stage);
    Board* c = Cell(1, 1);
    ReportingLayer* cage = TopLayer(1, 1);
    c->PanelBrust(nullptr);
    // Refused, because the first hit still has the cell marked as bursting a layer.
    c->PanelBrust(nullptr);
    EXPECT_EQ(cage->hits, 1);
    // Past the layer's destroy time, so the mark is gone and the next hit is accepted.
    StepSeconds(0.16f);
    EXPECT_FALSE(c->m_PanelBrusting);
    c->PanelBrust(nullptr);
    EXPECT_EQ(cage->hits, 2);
    // Three calls but two accepted hits: 3 - 2 = 1.
    EXPECT_EQ(cage->Defence, 1);
    StepSeconds(0.3f);
    EXPECT_EQ(c->m_PanelBrusting_Ctn, 0);
    EXPECT_EQ(c->m_ListPanel.size(), 1u);  // not destroyed
}

TEST_F(CellBurst, OnlyTheTopLayerOfAStackTakesAHit) {
    Stage stage = StageFromText(GridWith({}));
    AddLayer(stage, 6, 2, PanelType::Cracker, 1);
    AddLayer(stage, 6, 2, PanelType::Ice_Cage, 1);
    Load(stage);
    Board* c = Cell(6, 2);
    ASSERT_EQ(c->m_ListPanel.size(), 2u);
    // The list runs from bottom to top, in the order in which the layers were added.
    auto* under = dynamic_cast<ReportingLayer*>(c->m_ListPanel.front().Get());
    auto* top = dynamic_cast<ReportingLayer*>(c->m_ListPanel.back().Get());
    ASSERT_TRUE(under && top);
    ASSERT_EQ(top->m_PanelType, PanelType::Ice_Cage);

    c->PanelBrust(nullptr);
    EXPECT_EQ(top->hits, 1);
    EXPECT_EQ(under->hits, 0);
    // Ample time for the broken cage to leave the list, which makes the cracker the top layer.
    StepSeconds(0.6f);
    ASSERT_EQ(c->m_ListPanel.size(), 1u) << "the broken cage is gone";
    EXPECT_EQ(c->m_ListPanel.back().Get(), under);
    c->PanelBrust(nullptr);
    EXPECT_EQ(under->hits, 1) << "the next hit reaches the layer below";
}

TEST_F(CellBurst, DelayedBurstExaminesTheCellAtTheCallOrAfterTheDelay) {
    // A range burst looks at the cell when the delay is over, while a match burst settles on the
    // piece at the call.
    for (const bool rangebrust : {true, false}) {
        SCOPED_TRACE(rangebrust ? "rangebrust" : "match burst");
        Stage stage = StageFromText(GridWith({}));
        AddLayer(stage, 3, 3, PanelType::Ice_Cage, 1);
        Load(stage);
        Board* c = Cell(3, 3);
        ReportingPiece* piece = PieceAt(3, 3);
        c->Brust(rangebrust, 0.5f, false, false);
        EXPECT_EQ(c->m_ItemBrusting, !rangebrust);  // a match burst marks the cell at once
        if (rangebrust) c->ItemDestroy();          // the piece leaves during the delay
        // 0.45 s is still inside the delay of 0.5 s; the further 0.1 s below goes past it.
        StepSeconds(0.45f);
        EXPECT_EQ(piece->brusts, 0);
        StepSeconds(0.1f);
        // The range burst finds the piece gone and bursts nothing, but the layer takes its hit in
        // both cases.
        EXPECT_EQ(piece->brusts, rangebrust ? 0 : 1);
        EXPECT_EQ(TopLayer(3, 3)->hits, 1);
    }
}

TEST_F(CellBurst, CompletedBurstCreatesThePieceToCome) {
    struct Case {
        ItemType next;
        ColorType color;
        bool marked;
    };
    // The coloured pieces keep the red of the burst piece and mark the cell for a match check; the
    // rainbow has no colour and leaves the cell unmarked.
    const Case cases[] = {
        {ItemType::Line_X, ColorType::RED, true},
        {ItemType::Bomb, ColorType::RED, true},
        {ItemType::Rainbow, ColorType::None, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(EnumRegistry::Name(k.next)));
        Load(GridWith({{5, 5, "R"}}));
        Board* c = Cell(5, 5);
        c->m_NextItemType = k.next;
        // Cleared first, so that a mark found afterwards can only come from what happened since.
        c->m_MatchingCheck = false;
        c->Brust(false, 0, false, true);
        // Longer than the 0.28 s after which a burst piece has left, so the new piece is in place.
        StepSeconds(0.3f);
        ASSERT_NE(ItemAt(5, 5), nullptr);
        EXPECT_EQ(ItemAt(5, 5)->m_ItemType, k.next);
        EXPECT_EQ(ItemAt(5, 5)->m_Color, k.color);
        // The request is used up, so a later burst of this cell doesn't create the piece again.
        EXPECT_EQ(c->m_NextItemType, ItemType::None);
        EXPECT_EQ(c->m_MatchingCheck, k.marked);
        EXPECT_FALSE(c->m_ItemBrusting);
    }
}

TEST_F(CellBurst, MysteryPieceTurnsIntoItsOutcomeInsteadOfLeaving) {
    Stage stage = StageFromText(GridWith({}));
    PutPiece(stage, 6, 6, ItemType::Mystery, ColorType::GREEN);
    Load(stage);
    Board* c = Cell(6, 6);
    Item* mystery = ItemAt(6, 6);
    c->Brust(false, 0, false, true);
    // At 0.15 s the old piece is still there; at 0.25 s in all it has been replaced.
    StepSeconds(0.15f);
    EXPECT_EQ(ItemAt(6, 6), mystery);
    StepSeconds(0.1f);
    ASSERT_NE(ItemAt(6, 6), nullptr);
    // The outcome is left open; what counts is that a piece of another type stands in the cell.
    EXPECT_NE(ItemAt(6, 6)->m_ItemType, ItemType::Mystery);
    EXPECT_TRUE(c->m_MatchingCheck);
    EXPECT_FALSE(c->m_ItemBrusting);
}

TEST_F(CellBurst, CombinationBurstWithoutAPieceOnlyHitsTheLayer) {
    Stage stage = StageFromText(GridWith({{2, 6, "-"}}));
    AddLayer(stage, 2, 6, PanelType::Ice_Cage, 1);
    Load(stage);
    Board* c = Cell(2, 6);
    c->CombineBrust(ItemType::Bomb);
    // With no piece to burst, the cell must not be marked as bursting one, yet the layer is hit as
    // usual.
    EXPECT_FALSE(c->m_ItemBrusting);
    EXPECT_EQ(TopLayer(2, 6)->hits, 1);
}

TEST_F(CellBurst, JamGoesWhereItIsPossibleAndRaysCarryItOverNeverCountingCells) {
    Stage stage = StageFromText(GridWith({{0, 0, "#"}}));
    AddLayer(stage, 1, 0, PanelType::Bottle_Cage, 1);  // a layer that never counts for goals
    Load(stage);
    // Mark the bottle cage as never counting: it neither counts together nor can be destroyed.
    TopLayer(1, 0)->TogetherMission = false;
    // Both flags are turned off on the live layer, after loading, so the change holds for this one
    // cage.
    TopLayer(1, 0)->PanelDestroy = false;

    // `carried` is the value returned, whether the ray still brings jam to the next cell; `jam` is
    // whether this cell got some.
    struct Case {
        int x, y;
        bool carried;
        bool jam;
    };
    const Case cases[] = {
        {0, 0, false, false},  // fixed cell: the ray loses its jam
        {1, 0, true, false},   // never-counting layer: carried over, no jam put
        {2, 0, true, true},    // plain cell: jam put
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x);
        Board* c = Cell(k.x, k.y);
        EXPECT_EQ(c->JamPanelCreateCountinue(true), k.carried);
        // The cell's flag and its jam layer must agree, so both are checked.
        EXPECT_EQ(c->m_IsJamBoard, k.jam);
        EXPECT_EQ(c->GetPanel(PanelType::Jam) != nullptr, k.jam);
    }
    // A ray that carries no jam leaves a plain cell as it was and still carries none afterwards.
    EXPECT_FALSE(Cell(3, 0)->JamPanelCreateCountinue(false));
    EXPECT_FALSE(Cell(3, 0)->m_IsJamBoard);
}

TEST_F(CellBurst, ScoresReachingOneCellInOneFrameShowAsOneNumber) {
    Stage stage = StageFromText(GridWith({{2, 2, "R"}, {3, 2, "G"}}));
    AddLayer(stage, 2, 2, PanelType::Ice_Cage, 2);
    Load(stage);
    const int before = Driver().GameScore;
    // Drops whatever was shown while the stage was loading.
    recorder->shown.clear();
    Cell(3, 2)->Brust(false, 0, false, false);  // its splash hits the cage of (2, 2)
    Cell(2, 2)->Brust(false, 0, false, false);  // the piece bursts; its own layer hit is refused meanwhile
    Cell(2, 2)->Brust(false, 0, false, false);  // bursting already: degrades to a refused layer hit
    EXPECT_EQ(TopLayer(2, 2)->hits, 1);
    // The scores are shown a frame after they are gathered, so the steps come before the records
    // are read.
    Step(2);
    std::vector<ScoreRecordingDriver::Shown> atCell;
    // The burst at (3, 2) shows a score of its own, which is sorted out here.
    for (const auto& s : recorder->shown)
        if (s.board == Cell(2, 2)) atCell.push_back(s);
    ASSERT_EQ(atCell.size(), 1u);
    EXPECT_EQ(atCell[0].score, 50 + 20);
    EXPECT_EQ(atCell[0].color, ColorType::None);  // the display was started by the layer hit
    // The cage gives 50 and the two pieces 20 each, 90 in all; the refused hits add nothing.
    EXPECT_EQ(Driver().GameScore - before, 50 + 20 + 20);
}

TEST_F(CellBurst, FoodDeliveryCountsScoresAndRemovesThePieceWithoutAMatchCheck) {
    // The normal round runs first, while the scene has no auto-play tester to make the delivery
    // instant.
    for (const bool instant : {false, true}) {
        SCOPED_TRACE(instant ? "auto-play" : "play");
        platform::GameObject* tester = instant ? MakeObject("AutoPlayManager") : nullptr;
        if (tester) tester->AddComponent<AutoPlayManager>();
        Load(GridWith({{4, 8, "O"}}));
        // Start from the waiting step, so that a delivery that moved the driver on would show; a
        // burst leaves it in the matching step.
        Driver().SetStep(StepType::Wait);
        Board* c = Cell(4, 8);
        c->m_MatchingCheck = false;
        ReportingPiece* food = PieceAt(4, 8);
        const int before = Driver().GameScore;
        c->Take();
        c->Take();  // ignored while the first delivery runs
        EXPECT_EQ(food->takes, 1);
        EXPECT_EQ(food->missions, 1);
        // In normal play the score is in by the time the call returns; with the tester present
        // none is added.
        EXPECT_EQ(Driver().GameScore - before, instant ? 0 : 20);
        if (!instant) {
            // The delivery takes time in normal play: the piece stays in its cell, marked as
            // bursting, until the step below.
            EXPECT_TRUE(c->m_ItemBrusting);
            EXPECT_EQ(ItemAt(4, 8), food);
            StepSeconds(0.3f);
        }
        EXPECT_EQ(ItemAt(4, 8), nullptr);
        EXPECT_FALSE(c->m_ItemBrusting);
        EXPECT_FALSE(c->m_MatchingCheck);
        EXPECT_EQ(Driver().m_StepType, StepType::Wait);
        // The tester makes bursts in the scene instant, so it goes once its round is done.
        if (tester) platform::Destroy(tester);
        Step();
    }
}

TEST_F(CellBurst, OnlyALayerWornDownToZeroLeavesItsCell) {
    // Layers are built from the template registered under their name, so the parked double has to
    // be registered before the stage is loaded.
    platform::Templates::Register("Panel_Lolly_Cage", [](platform::GameObject& root) {
        auto* p = root.AddComponent<ParkedLayer>();
        p->List_Sprite = {"l1", "l2"};
    });
    const struct {
        PanelType layer;
        size_t layersAfter;
    } cases[] = {{PanelType::Ice_Cage, 0u}, {PanelType::Lolly_Cage, 1u}};
    // The ice cage goes from 1 to 0 and leaves an empty list; the parked layer goes from 1 to -1
    // and is still there after 0.5 s.
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(EnumRegistry::Name(k.layer)));
        Stage stage = StageFromText(GridWith({}));
        AddLayer(stage, 1, 1, k.layer, 1);
        Load(stage);
        Cell(1, 1)->PanelBrust(nullptr);
        StepSeconds(0.5f);
        EXPECT_EQ(Cell(1, 1)->m_ListPanel.size(), k.layersAfter);
    }
}
