/*
 * Starts boosters, blocker blasts and the ghost on a loaded board, advances it frame by frame, and
 * checks which cells are struck when and what state is left behind. The table tests share one
 * body: a case builds the stage, the board is loaded, the blast starts under a recorder, and the
 * recorded hits, freeze and completion are compared with a hit map worked out from the blast's
 * shape. The other tests step the board themselves to look at flags and pieces in the middle of a
 * blast. A stage is filled before it is loaded, and driver flags are set after loading but before
 * the blast.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ComboStage.h"
#include "board/effects/RainbowEffect.h"
#include "board/items/GhostItem.h"
#include "board/items/RainbowItem.h"
#include "core/pool/ObjectPool.h"
#include "core/save/GameData.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"

namespace {

using CellXY = std::pair<int, int>;

// One row of the table. `build` may be null for a plain yellow board, `start` sets the blast off,
// and `hits` works out the expected map when the test runs. The three numbers are frames counted
// from the start: the freeze going up, the freeze coming down, and the completion call.
struct BlastCase {
    const char* name;
    std::function<void(Stage&)> build;
    std::function<void(AbilityManager&, UI_ThreeMatch&, ComboStage&, std::function<void()>)> start;
    std::function<HitMap()> hits;
    int raised, lowered, done;
};

void PrintTo(const BlastCase& c, std::ostream* os) { *os << c.name; }

// The table's lambdas are not members of the fixture, so the two helpers are made public here. The
// lambdas receive a ComboStage& and cast it down to Blasts&, which is valid because the test body
// passes `*this`.
class Blasts : public ComboStage, public ::testing::WithParamInterface<BlastCase> {
public:
    using ComboStage::Cell;
    using ComboStage::Step;
};

// Expected in place of a frame number when the event must not occur while recording. Zero cannot
// serve for this, as it is the frame of the starting call itself.
constexpr int Never = -1;
const int RayStep = FramesOf(0.06f);
const int CakeOpen = FramesOf(0.3f);
const int CakeRing = FramesOf(0.15f);

// The four quarters of a cake whose top-left cell is (x, y), placed directly (no piece under them).
void PlaceCake(Stage& stage, int x, int y) {
    const PanelType quarters[] = {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C, PanelType::Cake_D};
    // Walks the quarters row by row: i = 0 to 3 gives (x, y), (x+1, y), (x, y+1), (x+1, y+1),
    // which has to match the A to D order of the array.
    for (int i = 0; i < 4; ++i) {
        const int cx = x + i % 2, cy = y + i / 2;
        PutPiece(stage, cx, cy, ItemType::None);
        AddLayer(stage, cx, cy, quarters[i]);
    }
}

// Expected map for a cake with its top-left cell at (x, y): each cell outside the 2x2 block is hit
// once, at a time set by its ring.
HitMap CakeRings(int x, int y) {
    HitMap m;
    for (int cy = 0; cy < 9; ++cy)
        for (int cx = 0; cx < 9; ++cx) {
            // Distance in rings from the 2x2 block, with a diagonal step counting as one. For a
            // cake at (0, 0), cell (1, 1) gives max(-1, 0, -1, 0) = 0 and is left out, (2, 0)
            // gives 1 and bursts at CakeOpen, and (8, 8) gives 7 and bursts at CakeOpen + 6 *
            // CakeRing.
            const int r = std::max({x - cx, cx - (x + 1), y - cy, cy - (y + 1)});
            if (r >= 1) Hit(m, cx, cy, CakeOpen + CakeRing * (r - 1));
        }
    return m;
}

HitMap CornerCross() {
    HitMap m;
    // The corner is struck by the starting call, so both arms begin at its neighbours. The
    // leftward and upward arms have no cells here.
    Hit(m, 0, 0, 0);
    ::Ray(m, 1, 0, 1, 0, 0, RayStep, RayStep);
    ::Ray(m, 0, 1, 0, 1, 0, RayStep, RayStep);
    return m;
}

// Map of a blast without any spread: the listed cells all fall on one frame.
HitMap Block(std::initializer_list<CellXY> cells, int frame) {
    HitMap m;
    for (CellXY c : cells) Hit(m, c.first, c.second, frame);
    return m;
}

}  // namespace

// The hit maps are compared whole, so a struck cell that should have been spared fails the case
// just as a missed cell or a wrong frame does.
TEST_P(Blasts, HitCellsOnTheirStepsAndHoldTheFreezeForTheirLength) {
    const BlastCase& c = GetParam();
    Stage stage = StageFromText(GridWith({}, "Y"));
    if (c.build) c.build(stage);
    Load(stage);
    // The flag starts low so that a rise seen by the recorder comes from the blast and not from
    // loading.
    Driver().SpecialEffect = false;
    const Timeline t = Record([&] { c.start(*runner, *screen, *this, Done()); }, 150);
    EXPECT_EQ(t.hits, c.hits());
    EXPECT_EQ(t.raised, c.raised) << "SpecialEffect set";
    EXPECT_EQ(t.lowered, c.lowered) << "SpecialEffect cleared";
    EXPECT_EQ(t.done, c.done) << "completion";
}

// Hammer and CrossBomb are coroutines, so the screen has to start them. Both rows expect no freeze
// and no completion call within the 150 recorded frames, although `done` is handed over.
INSTANTIATE_TEST_SUITE_P(
    Boosters, Blasts,
    ::testing::Values(
        BlastCase{"HammerBurstsTheOneCell", nullptr,
                  [](AbilityManager& am, UI_ThreeMatch& ui, ComboStage& s, auto done) {
                      ui.StartCoroutine(am.Hammer(static_cast<Blasts&>(s).Cell(4, 4), done));
                  },
                  [] { return Block({{4, 4}}, 0); }, Never, Never, Never},
        BlastCase{"CrossBombInTheCornerClearsItsRowAndColumnOneWayEach", nullptr,
                  [](AbilityManager& am, UI_ThreeMatch& ui, ComboStage& s, auto done) {
                      ui.StartCoroutine(am.CrossBomb(static_cast<Blasts&>(s).Cell(0, 0), done));
                  },
                  CornerCross, Never, Never, Never}),
    [](const ::testing::TestParamInfo<BlastCase>& info) { return std::string(info.param.name); });

// Blocker blasts are called directly, with no coroutine to start. The cake reports completion at
// CakeOpen, as its first ring bursts, but holds the freeze for seven ring intervals more. That
// length does not depend on where the cake sits: from (3, 3) the farthest cells are in ring 4,
// struck at CakeOpen + 3 * CakeRing, and the freeze still ends at CakeOpen + 7 * CakeRing.
INSTANTIATE_TEST_SUITE_P(
    Blockers, Blasts,
    ::testing::Values(
        BlastCase{"CakeInTheCornerBurstsEveryOtherCellRingByRing", [](Stage& s) { PlaceCake(s, 0, 0); },
                  [](AbilityManager& am, UI_ThreeMatch&, ComboStage& s, auto done) {
                      am.Ability_CakePanel(static_cast<Blasts&>(s).Cell(0, 0), done);
                  },
                  [] { return CakeRings(0, 0); }, 0, CakeOpen + 7 * CakeRing, CakeOpen},
        BlastCase{"CakeInTheMiddleSkipsTheCellsOfAnotherCake",
                  [](Stage& s) {
                      PlaceCake(s, 3, 3);
                      PlaceCake(s, 7, 0);
                  },
                  [](AbilityManager& am, UI_ThreeMatch&, ComboStage& s, auto done) {
                      am.Ability_CakePanel(static_cast<Blasts&>(s).Cell(3, 3), done);
                  },
                  [] {
                      // Starts from the full ring map and takes out the second cake's four cells,
                      // which by distance alone would burst in rings 3 and 4.
                      HitMap m = CakeRings(3, 3);
                      for (CellXY q : {CellXY{7, 0}, CellXY{8, 0}, CellXY{7, 1}, CellXY{8, 1}}) m.erase(q);
                      return m;
                  },
                  0, CakeOpen + 7 * CakeRing, CakeOpen},
        BlastCase{"JellyMonsterLandingInTheCornerBurstsItsCellAndThreeNeighbours", nullptr,
                  [](AbilityManager& am, UI_ThreeMatch&, ComboStage& s, auto done) {
                      // All four cells are struck by the starting call, while the freeze and the
                      // completion both end on one later frame, one past the 0.25 s delay.
                      am.Ability_JellyMon(static_cast<Blasts&>(s).Cell(0, 0), 1, done);
                  },
                  [] { return Block({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 0); }, 0, FramesOf(0.25f) + 1,
                  FramesOf(0.25f) + 1}),
    [](const ::testing::TestParamInfo<BlastCase>& info) { return std::string(info.param.name); });

using BoosterAndBlast = ComboStage;

// A hammer on a caged cell spends its blow on the top layer: the layer counts one hit, and the
// piece below counts none.
TEST_F(BoosterAndBlast, HammerOnAPieceThatCannotBurstHitsOnlyTheTopLayer) {
    // The cage's template is registered before the stage is loaded, so that it exists when the
    // board needs it. With ItemBrust false, the piece under the cage cannot burst.
    platform::Templates::Register("Panel_Ice_Cage", [](platform::GameObject& root) {
        auto* p = root.AddComponent<ReportingLayer>();
        p->List_Sprite = {"l1", "l2"};
        p->ItemBrust = false;
        p->ArountBrust = false;
    });
    AddLayerRow(PanelType::Ice_Cage);
    Stage stage = StageFromText(GridWith({}, "Y"));
    AddLayer(stage, 4, 4, PanelType::Ice_Cage, 2);
    Load(stage);
    // Kept from before the blow, so the later check can tell the untouched piece from a new one of
    // the same colour.
    const Item* piece = ItemAt(4, 4);
    screen->StartCoroutine(runner->Hammer(Cell(4, 4), nullptr));
    Step(30);
    EXPECT_EQ(dynamic_cast<const ReportingPiece*>(piece)->brusts, 0);
    EXPECT_EQ(ItemAt(4, 4), piece);
    EXPECT_EQ(dynamic_cast<const ReportingLayer*>(Cell(4, 4)->m_ListPanel.back().Get())->hits, 1);
}

// Follows the static flag through the blast: low after the call, still low when the completion
// runs, high once CakeOpen frames have passed, and low again seven ring intervals later.
TEST_F(BoosterAndBlast, CakeBlastRefusesSplashesToCakesWhileItsRingsBurst) {
    Stage stage = StageFromText(GridWith({}, "Y"));
    PlaceCake(stage, 0, 0);
    Load(stage);
    // Starts as true so that a completion that never comes fails the check.
    bool raisedAtCompletion = true;
    runner->Ability_CakePanel(Cell(0, 0), [&] { raisedAtCompletion = AbilityManager::IsCakeAbility; });
    EXPECT_FALSE(AbilityManager::IsCakeAbility);
    Step(CakeOpen);
    EXPECT_FALSE(raisedAtCompletion) << "the layers are removed before the rings start";
    EXPECT_TRUE(AbilityManager::IsCakeAbility);
    Step(7 * CakeRing);
    EXPECT_FALSE(AbilityManager::IsCakeAbility);
}

// Wait is set beforehand so that the change to Matching has to come from the landing. The cell's
// piece is looked at inside the completion, since that is the moment at which it must still be
// there.
TEST_F(BoosterAndBlast, JellyMonsterLandingMakesTheMatchingStepCurrentAndKeepsTheCellForTheNewMonster) {
    Load(StageFromText(GridWith({}, "Y")));
    Driver().SpecialEffect = false;
    Driver().SetStep(StepType::Wait);
    // Starts as false, so a completion that is not called is caught too.
    bool hiddenPieceKept = false;
    runner->Ability_JellyMon(Cell(8, 8), 1, [&] { hiddenPieceKept = Cell(8, 8)->m_Item.Get() != nullptr; });
    EXPECT_TRUE(Driver().SpecialEffect);
    Step(FramesFor(0.25f) + 1);
    EXPECT_TRUE(hiddenPieceKept) << "the landing cell waits for the new monster";
    EXPECT_EQ(Driver().m_StepType, StepType::Matching);
    EXPECT_FALSE(Driver().SpecialEffect);
}

// The ghost turns plain pieces into bombs 0.1 s apart from 0.3 s on, and completes 1 s after the last one.
TEST_F(BoosterAndBlast, GhostTurnsUpToThreePlainPiecesIntoBombsThatGoOff) {
    // `plain` lists the cells given a plain piece. The rows cover exactly three candidates, more
    // than three, and a swap in which one of four pieces is the partner and drops out, leaving
    // three again.
    struct Case {
        std::vector<CellXY> plain;
        bool iscombine;
    };
    for (const Case& c : {Case{{{0, 0}, {8, 0}, {0, 8}}, false}, Case{{{0, 0}, {8, 0}, {0, 8}, {8, 8}, {2, 2}}, false},
                          Case{{{0, 0}, {8, 0}, {0, 8}, {5, 4}}, true}}) {
        SCOPED_TRACE(testing::Message() << c.plain.size() << " plain pieces" << (c.iscombine ? ", swapped" : ""));
        Stage stage = StageFromText(GridWith({}, "-"));
        for (CellXY p : c.plain) PutPiece(stage, p.first, p.second, ItemType::Normal, ColorType::GREEN);
        PutPiece(stage, 4, 4, ItemType::Ghost);
        LoadPair(stage, {4, 4}, {5, 4});
        std::vector<std::pair<CellXY, int>> bombs;
        const Item* partner = ItemAt(5, 4);
        // No frames are recorded here, so `t` holds just what the call itself did. The loop below
        // does the stepping, because the board has to be examined after each frame.
        const Timeline t = Record([&] { runner->Ability_Ghost(Cell(4, 4), Done(), c.iscombine); }, 0);
        if (c.iscombine) {
            EXPECT_EQ(t.hits.count({5, 4}), 1u) << "the partner bursts first";
        }
        // Driving the fixture's own frameNow from this loop keeps the frames noted in `line` in
        // step with those noted in `bombs`.
        for (frameNow = 1; frameNow <= 120; ++frameNow) {
            Step();
            for (CellXY p : c.plain) {
                const Item* now = ItemAt(p.first, p.second);
                // A bomb may stand on its cell for several frames, so a cell is entered once, with
                // the frame on which it first held one.
                const bool known = std::any_of(bombs.begin(), bombs.end(), [&](const auto& b) { return b.first == p; });
                if (!known && now && now->m_ItemType == ItemType::Bomb) bombs.push_back({p, frameNow});
            }
        }
        ASSERT_EQ(bombs.size(), 3u);
        const int first = FramesFor(0.3f), step = FramesFor(0.1f);
        // The three bombs are due at 0.3, 0.4 and 0.5 s.
        for (size_t i = 0; i < bombs.size(); ++i) EXPECT_EQ(bombs[i].second, first + step * static_cast<int>(i));
        // The first cell is checked only when there is no choice to make; with more candidates the
        // test leaves open which ones are taken.
        if (c.plain.size() == 3) {
            EXPECT_EQ(bombs[0].first, c.plain[0]) << "all three, in cell order";
        }
        if (c.iscombine) {
            for (const auto& b : bombs) EXPECT_NE(b.first, CellXY(5, 4)) << "the burst partner is no candidate";
        }
        // A full step also follows the third bomb, so completion falls at 0.3 + 3 * 0.1 + 1.0 =
        // 1.6 s. `line` is read here because `t` was taken at frame 0.
        EXPECT_EQ(line.done, first + 3 * step + FramesFor(1.0f));
        EXPECT_FALSE(Driver().SpecialEffect);
        (void)partner;
    }
}

// Markers of a colour burst riding on the piece, still shown.
int ShownMarkers(const Item* piece) {
    int n = 0;
    // The pool's list also holds inactive copies, and an active one may ride on a different piece,
    // so a copy counts only if it passes both tests.
    for (const auto& copy : ObjectPool::Instance->objectPools["PF_RainbowEffect"])
        if (const platform::GameObject* marker = copy.Get(); marker && marker->activeSelf())
            if (const RainbowEffect* ride = marker->GetComponent<RainbowEffect>(); ride && ride->m_item.Get() == piece->gameObject())
                ++n;
    return n;
}

// A booster started from the in-stage screen stops with the screen; cells it already struck finish on their own.
TEST_F(BoosterAndBlast, ColourThunderStopsWhenItsScreenIsHiddenAndLeavesNoCellBursting) {
    Stage stage = StageFromText(GridWith({}, "Y"));
    PutPiece(stage, 1, 1, ItemType::Rainbow);
    // Two pieces lie in the bottom row and two higher up. The thunder works upwards a row at a
    // time, so there is a moment when the first pair has been struck and the second has not.
    const std::vector<CellXY> bottom{{0, 8}, {3, 8}}, upper{{5, 4}, {4, 0}};
    for (const auto* cells : {&bottom, &upper})
        for (CellXY r : *cells) PutPiece(stage, r.first, r.second, ItemType::Normal, ColorType::RED);
    Load(stage);  // the matching pass stays paused: a board without moves would be recoloured meanwhile
    game->m_GameData->MyItemCnt = {0, 0, 1};
    screen->SelectCashItem = CashItem::Lightning;
    screen->SelectedBooster = UI_ThreeMatch::BoosterColorThunder;
    Driver().SetTouchState(TouchState::CashItemUse);

    screen->CashItemUse(Cell(1, 1));
    EXPECT_EQ(game->m_GameData->MyItemCnt[2], 1) << "refused on a piece without a colour";
    EXPECT_EQ(screen->SelectedBooster, UI_ThreeMatch::BoosterColorThunder) << "and still armed";

    screen->CashItemUse(Cell(5, 4));
    EXPECT_EQ(game->m_GameData->MyItemCnt[2], 0);
    EXPECT_EQ(screen->SelectedBooster, -1);
    EXPECT_EQ(Driver().m_TouchState, TouchState::Switching);

    // The pointers are taken before any stepping, while the pieces are still on their cells.
    // Indices 0 and 1 are the bottom row, 2 is (5, 4) and 3 is (4, 0).
    std::vector<const ReportingPiece*> pieces;
    for (const auto* cells : {&bottom, &upper})
        for (CellXY r : *cells) pieces.push_back(dynamic_cast<const ReportingPiece*>(ItemAt(r.first, r.second)));
    // Stops on the frame of the first strike, and gives up after 300 frames so that a thunder that
    // never lands fails below instead of looping for good.
    for (int i = 0; i < 300 && pieces[0]->brusts == 0; ++i) Step();
    ASSERT_EQ(pieces[0]->brusts, 1) << "the bottom row has been struck";
    ASSERT_EQ(pieces[2]->brusts, 0);
    EXPECT_EQ(ShownMarkers(pieces[2]), 1);
    EXPECT_EQ(screen->CashUseCnt[2], 1);
    EXPECT_EQ(platform::FindObjectsOfType<RainbowItem>().size(), 2u) << "the thunder's rainbow over the cell";

    screen->gameObject()->SetActive(false);
    // Far longer than the rest of the walk would take, so a strike that had not been stopped would
    // show up in the counts.
    StepSeconds(3.f);
    EXPECT_EQ(pieces[1]->brusts, 1);
    EXPECT_EQ(pieces[2]->brusts, 0) << "the rows above are never struck";
    EXPECT_EQ(pieces[3]->brusts, 0);
    EXPECT_EQ(ShownMarkers(pieces[2]), 0) << "the markers went back to the pool";
    EXPECT_EQ(platform::FindObjectsOfType<RainbowItem>().size(), 1u) << "and so did the thunder's rainbow";
    for (Board* b : Driver().m_ListBoard) {
        EXPECT_FALSE(b->m_ItemBrusting) << b->X << "," << b->Y;
        EXPECT_FALSE(b->m_PanelBrusting) << b->X << "," << b->Y;
    }
}

// From the press until a booster's strike has played out the driver is not waiting for a move: a swap could
// otherwise start on a cell being burst (the burst piece stays hidden where the swap left it), or spend the last
// move and end the stage before the strike lands.
TEST_F(BoosterAndBlast, NoCellBurstsWhileTheDriverWaitsForAMove) {
    // At (4, 4) the hammer and the cross bomb reach only one of the red pieces, while the thunder
    // goes for all three, so the test asks just for some strike.
    for (const int booster :
         {UI_ThreeMatch::BoosterHammer, UI_ThreeMatch::BoosterCrossBomb, UI_ThreeMatch::BoosterColorThunder}) {
        SCOPED_TRACE(booster);
        Stage stage = StageFromText(GridWith({}, "Y"));
        for (CellXY r : {CellXY{4, 4}, CellXY{0, 8}, CellXY{7, 2}})
            PutPiece(stage, r.first, r.second, ItemType::Normal, ColorType::RED);
        PutPiece(stage, 8, 8, ItemType::Rainbow);  // a move left, so the waiting board is never shuffled
        Load(stage);
        Driver().SpecialEffect = false;
        Driver().SetStep(StepType::Wait);
        game->m_GameData->MyItemCnt = {1, 1, 1};
        screen->CashItemSelect(booster);
        ASSERT_EQ(Driver().m_TouchState, TouchState::CashItemUse);
        screen->CashItemUse(Cell(4, 4));
        std::vector<const ReportingPiece*> red;
        for (CellXY r : {CellXY{4, 4}, CellXY{0, 8}, CellXY{7, 2}})
            red.push_back(dynamic_cast<const ReportingPiece*>(ItemAt(r.first, r.second)));
        int burstFrames = 0, waitingBurstFrames = 0, waitingBeforeStrike = 0;
        for (int f = 0; f < FramesFor(10.f); ++f) {
            // Sampled before the step, so the press itself must already have taken the driver out
            // of Wait. The count stops once a burst has been seen.
            if (burstFrames == 0 && Driver().m_StepType == StepType::Wait) ++waitingBeforeStrike;
            Step();
            for (const Board* b : Driver().m_ListBoard)
                if (b->m_ItemBrusting) {
                    ++burstFrames;
                    if (Driver().m_StepType == StepType::Wait) ++waitingBurstFrames;
                    // One bursting cell is enough, so the counters hold frames and not cells.
                    break;
                }
        }
        EXPECT_EQ(waitingBeforeStrike, 0) << "frames between the press and the strike with the driver waiting";
        int struck = 0;
        for (const ReportingPiece* p : red) struck += p ? p->brusts : 0;
        // A booster that did nothing would also leave the waiting-burst count at zero, so a strike
        // and a visible burst are demanded as well.
        EXPECT_GT(struck, 0);
        EXPECT_GT(burstFrames, 0);
        EXPECT_EQ(waitingBurstFrames, 0) << "frames with a cell bursting while the driver waits for a move";
        EXPECT_FALSE(Driver().SpecialEffect);
        // Gives the next booster a fresh fixture. It also runs after the last one, which leaves
        // the framework's own TearDown something to take down.
        TearDown();
        SetUp();
    }
}
