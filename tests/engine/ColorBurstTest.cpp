/*
 * Checks the timing of the bursts that clear one colour from the board: the rainbow, the colour
 * thunder, and the rainbow joined with a line. The expected frames are added up from the waits of
 * each phase, and the table tests compare them with a recording of the whole blast. Other tests
 * read the effect requests to see which cells got a spark, or probe the pieces after each frame to
 * see when they turn into lines and fire. The table and spark tests share one board, with red
 * pieces on yellow and a rainbow beside a red partner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ComboStage.h"
#include "board/items/RainbowItem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

namespace {

using CellXY = std::pair<int, int>;

constexpr CellXY RainbowCell{4, 4};
constexpr CellXY Partner{5, 4};
// The list includes the partner's cell (5, 4), so the swapped or touched piece is expected to
// burst with the rest of its colour.
const std::vector<CellXY> Reds{{0, 0}, {2, 6}, {8, 8}, {5, 4}};

// The scan pauses once after cell 0 and after every further nine cells.
const int ScanPauses = 9 * FramesOf(0.12f);
// Both kinds of burst add this wait after the scan. Each wait is turned into whole frames before
// adding, since converting the summed seconds could round differently. The scan's nine pauses fall
// after cells 0, 9, 18 and so on up to 72.
const int Overlap = FramesOf(0.38f);
// The colour burst: rise, sparks, scan, then every chosen piece at once.
const int BurstFrame = FramesOf(0.4f) + FramesOf(0.1f) + ScanPauses + Overlap;
const int BurstDone = BurstFrame + FramesOf(0.02f) + 1 + FramesOf(0.5f);
// The colour thunder: no sparks; the walk bursts a row at a time from the bottom, 0.02 s apart.
const int ThunderFrame = FramesOf(0.4f) + ScanPauses + Overlap;
const int WalkStep = FramesOf(0.02f);
// The walk takes a step for each of the nine rows, whether or not a row holds a red piece, so the
// length does not depend on the board.
const int ThunderDone = ThunderFrame + 9 * WalkStep + FramesOf(0.18f) + FramesOf(0.5f);

// `start` is given both the rainbow's cell and the partner's, and each row uses the one its
// ability begins from.
struct BurstCase {
    const char* name;
    std::function<void(AbilityManager&, UI_ThreeMatch&, Board* rainbow, Board* partner, std::function<void()>)> start;
    std::function<HitMap()> hits;
    int done;
};

void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.name; }

class ColorBurst : public ComboStage, public ::testing::WithParamInterface<BurstCase> {
protected:
    // Yellow pieces, red ones at `Reds`, a rainbow swapped with the red partner; red is the only colour in play.
    void LoadBoard() {
        Stage stage = StageFromText(GridWith({}, "Y"));
        for (CellXY r : Reds) PutPiece(stage, r.first, r.second, ItemType::Normal, ColorType::RED);
        PutPiece(stage, RainbowCell.first, RainbowCell.second, ItemType::Rainbow);
        LoadPair(stage, RainbowCell, Partner);
        // Set after loading. A lone rainbow is handed no partner, so leaving red as the only
        // colour makes its target certain.
        Driver().m_AppearColor = {ColorType::RED};
    }
};

HitMap AllAt(int frame) {
    HitMap m;
    for (CellXY r : Reds) Hit(m, r.first, r.second, frame);
    return m;
}

HitMap BottomRowFirst() {
    HitMap m;
    // Row 8 is struck at ThunderFrame itself, (2, 6) two steps later, (5, 4) after four and (0, 0)
    // after eight.
    for (CellXY r : Reds) Hit(m, r.first, r.second, ThunderFrame + (8 - r.second) * WalkStep);
    return m;
}

}  // namespace

TEST_P(ColorBurst, StrikesEveryPieceOfTheColourOnItsFrame) {
    const BurstCase& c = GetParam();
    LoadBoard();
    Board* rainbow = Cell(RainbowCell.first, RainbowCell.second);
    Board* partner = Cell(Partner.first, Partner.second);
    const Timeline t = Record([&] { c.start(*runner, *screen, rainbow, partner, Done()); }, 200);
    EXPECT_EQ(t.hits, c.hits());
    EXPECT_EQ(t.done, c.done);
    EXPECT_EQ(t.raised, -1) << "the colour bursts leave SpecialEffect alone";
}

// The two rainbow rows raise the burst flag on the rainbow's cell themselves before the call. The
// rainbow's own cell is not among the expected hits.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorBurst,
    ::testing::Values(
        BurstCase{"RainbowSwappedWithARedPiece",
                  [](AbilityManager& am, UI_ThreeMatch&, Board* r, Board*, auto done) {
                      r->m_ItemBrusting = true;
                      am.Ability_RainbowNormal(r, done);
                  },
                  [] { return AllAt(BurstFrame); }, BurstDone},
        BurstCase{"LoneRainbowBurstsTheSameWay",
                  [](AbilityManager& am, UI_ThreeMatch&, Board* r, Board*, auto done) {
                      r->m_ItemBrusting = true;
                      am.Ability_Rainbow(r, done);
                  },
                  [] { return AllAt(BurstFrame); }, BurstDone},
        BurstCase{"ColourThunderIncludesTheTouchedPieceBottomRowFirst",
                  [](AbilityManager& am, UI_ThreeMatch& ui, Board*, Board* p, auto done) {
                      ui.StartCoroutine(am.ColorThunder(p, done));
                  },
                  BottomRowFirst, ThunderDone}),
    [](const ::testing::TestParamInfo<BurstCase>& info) { return std::string(info.param.name); });

// Struck cells, by the spark each gets.
class Sparks : public ColorBurst {
protected:
    // Finds the struck cells by matching the position of each spark to a board, with a small
    // tolerance for floating point. Sorting makes the result independent of the order of the
    // strikes, and a cell sparked twice would appear twice.
    std::vector<CellXY> Sparked() const {
        std::vector<CellXY> out;
        for (const auto& r : fx->RequestsOf(fx->PF_RainBombEffect))
            for (Board* b : Driver().m_ListBoard)
                if (std::abs(b->GetBoardPos().x - r.pos.x) < 1e-3f && std::abs(b->GetBoardPos().y - r.pos.y) < 1e-3f)
                    out.push_back({b->X, b->Y});
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(Sparks, APieceAlreadyBurstingIsPassedOverByTheRainbowButStruckByTheThunder) {
    LoadBoard();
    Board* rainbow = Cell(RainbowCell.first, RainbowCell.second);
    rainbow->m_ItemBrusting = true;
    // Raised by hand, without a real burst, so the only difference from the other red cells is the
    // flag.
    Cell(2, 6)->m_ItemBrusting = true;  // a red piece in the middle of its own burst
    Record([&] { runner->Ability_RainbowNormal(rainbow, Done()); }, 200);
    EXPECT_EQ(Sparked(), (std::vector<CellXY>{{0, 0}, {5, 4}, {8, 8}}));

    LoadBoard();
    // The request log outlives the reload, so it is emptied to keep the rainbow's sparks out of
    // the thunder's result.
    fx->Requests.clear();
    Cell(2, 6)->m_ItemBrusting = true;
    Record([&] { screen->StartCoroutine(runner->ColorThunder(Cell(5, 4), Done())); }, 200);
    EXPECT_EQ(Sparked(), (std::vector<CellXY>{{0, 0}, {2, 6}, {5, 4}, {8, 8}}));
}

// Rainbow + line: the partner's colour turns into lines one cell at a time, then they go off one after another.
TEST_F(ColorBurst, ChangeAllTurnsThePartnersColourIntoLinesThenBurstsThem) {
    Stage stage = StageFromText(GridWith({}, "Y"));
    const std::vector<CellXY> blues{{1, 1}, {5, 4}, {7, 7}};  // index order; (5, 4) is the line partner
    for (CellXY b : blues) PutPiece(stage, b.first, b.second, ItemType::Normal, ColorType::BLUE);
    // Replaces the plain blue piece the loop has just put on this cell.
    PutPiece(stage, 5, 4, ItemType::Line_X, ColorType::BLUE);
    PutPiece(stage, 4, 4, ItemType::Rainbow);
    PutPiece(stage, 3, 3, ItemType::Line_C, ColorType::BLUE);  // a blue piece of another kind stays as it is
    LoadPair(stage, {4, 4}, {5, 4});
    Deciding(4, 4);

    std::vector<int> changedAt(blues.size(), -1), firedAt(blues.size(), -1);
    std::vector<const Item*> original;
    for (CellXY b : blues) original.push_back(ItemAt(b.first, b.second));
    // Counts line effects of either direction at the cell, since the test leaves open which way a
    // new line points.
    auto lineShots = [&](CellXY b) {
        int n = 0;
        for (const char* e : {"LineXEffect", "LineYEffect"})
            for (const auto& r : fx->RequestsOf(e))
                if (std::abs(r.pos.x - Cell(b.first, b.second)->GetBoardPos().x) < 1e-4f &&
                    std::abs(r.pos.y - Cell(b.first, b.second)->GetBoardPos().y) < 1e-4f)
                    ++n;
        return n;
    };
    auto probe = [&](int frame) {
        for (size_t i = 0; i < blues.size(); ++i) {
            const Item* now = ItemAt(blues[i].first, blues[i].second);
            // The type alone would not do: the partner at (5, 4) is a line from the start, so a
            // change is seen only when a different object stands on the cell.
            if (changedAt[i] < 0 && now && now != original[i] &&
                (now->m_ItemType == ItemType::Line_X || now->m_ItemType == ItemType::Line_Y))
                changedAt[i] = frame;
            if (firedAt[i] < 0 && lineShots(blues[i]) > 0) firedAt[i] = frame;
        }
    };
    // The first cell changes during the call itself, so frame 0 is probed here, before any
    // stepping.
    const Timeline t = Record([&] { runner->Ability_RainbowLine(Cell(4, 4)); probe(0); }, 0);
    for (frameNow = 1; frameNow <= 120; ++frameNow) {
        // Read before the step so that a fall within this frame can be seen. The probe has to run
        // before the comparison, because it fills in firedAt[0] for this very frame.
        const bool on = Driver().SpecialEffect;
        Step();
        probe(frameNow);
        if (on && !Driver().SpecialEffect) {
            EXPECT_EQ(frameNow, firedAt[0]) << "the freeze ends as the bursts start";
        }
    }
    EXPECT_EQ(t.raised, 0);

    const int change = FramesFor(0.07f);
    EXPECT_EQ(changedAt, (std::vector<int>{0, change, 2 * change}));
    // The changes come at 0, 0.07 and 0.14 s. The first line fires after three change steps and a
    // 0.6 s wait, at 0.81 s, and the others follow at 0.86 and 0.91 s.
    const int first = 3 * change + FramesFor(0.6f);
    EXPECT_EQ(firedAt, (std::vector<int>{first, first + FramesFor(0.05f), first + FramesFor(0.1f)}));
    EXPECT_EQ(ItemAt(3, 3)->m_ItemType, ItemType::Line_C);
    EXPECT_FALSE(Driver().SpecialEffect);
}
