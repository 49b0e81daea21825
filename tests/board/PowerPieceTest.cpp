/*
 * Checks how special pieces pair up, which effects they start, when they report completion and
 * which mission goals they count down. A recording effect runner replaces the real one: it turns
 * each requested routine into a line of text and keeps the completion callbacks, so a test decides
 * when an effect ends. The usual path is to load a stage with a prepared pair and goals, clear the
 * log, trigger a burst or combination, compare the log, walk through the completion timing, then
 * call MissionApply and compare the goals that dropped. Two further tests cover the rainbow's look
 * and the butterfly's animations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/items/BombItem.h"
#include "board/items/BonusBombItem.h"
#include "board/items/BonusCrossItem.h"
#include "board/items/ButterFlyItem.h"
#include "board/items/GhostItem.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/items/LineCItem.h"
#include "board/items/LineXItem.h"
#include "board/items/LineYItem.h"
#include "board/items/RainbowItem.h"
#include "core/anim/Rotate.h"
#include "core/enums/EnumRegistry.h"
#include "engine/AbilityManager.h"
#include "engine/MissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/Templates.h"
#include "support/StageFixture.h"

namespace {

using Strings = std::vector<std::string>;
using I = ItemType;
using K = MissionKind;

// The two cells differ by one column, so the pieces on them are side neighbours, as in a real
// swap.
constexpr int AX = 4, AY = 4, BX = 5, BY = 4;

// An effect runner that records each routine it is asked for and keeps the completions it is handed.
class RecordingRunner : public AbilityManager {
public:
    // One line of text per requested routine, in call order; the tables below compare the whole
    // list, so an extra, missing or reordered routine fails.
    Strings calls;
    // Completions are stored and not called here, so a piece that leaves its completion to the
    // runner stays unfinished until the test invokes the stored one.
    std::vector<Complete> held;
    // The cells that are logged as @A and @B; LoadPair sets them again for each stage, because the
    // log compares board pointers.
    Board* a = nullptr;
    Board* b = nullptr;

    // The kind is logged after the colour, so "Butterfly@B BLUE Line_X" is a butterfly routine for
    // cell B, in blue, given the kind Line_X.
    platform::Routine Co_Ability_Butterfly(Board* bd, ColorType c, ItemType t) override { return Note("Butterfly", bd, c, t); }
    platform::Routine Co_Ability_LineX(Board* bd, ColorType c) override { return Note("LineX", bd, c); }
    platform::Routine Co_Ability_LineY(Board* bd, ColorType c) override { return Note("LineY", bd, c); }
    platform::Routine Co_Ability_LineLine() override { return Note("LineLine"); }
    platform::Routine Co_Ability_Cross(Board* bd, ColorType c) override { return Note("Cross", bd, c); }
    // The piece argument is not logged; cell and range identify the call, as in "Bomb@A r1".
    platform::Routine Co_Ability_Bomb(Board* bd, Item*, int r, Complete done) override {
        return Note("Bomb", bd, ColorType::None, I::None, r, std::move(done));
    }
    platform::Routine Co_Ability_BombLine(ColorType c, Complete done) override {
        return Note("BombLine", nullptr, c, I::None, 0, std::move(done));
    }
    platform::Routine Co_Ability_BombCross(ColorType c, Complete done) override {
        return Note("BombCross", nullptr, c, I::None, 0, std::move(done));
    }
    platform::Routine Co_Ability_BombBomb(Board* bd, int r, Complete done) override {
        return Note("BombBomb", bd, ColorType::None, I::None, r, std::move(done));
    }
    platform::Routine Co_Ability_RainBowColorBrust(Board* bd, ColorType c, Complete done) override {
        return Note("ColorBrust", bd, c, I::None, 0, std::move(done));
    }
    platform::Routine Co_Ability_RainBowChangeItem(Board* bd, ItemType t, float delay) override {
        // std::to_string(0.8f) gives "0.800000", and its first three characters give "0.8", so the
        // expected text does not depend on float rounding further down.
        return Note("ChangeItem", bd, ColorType::None, t, 0, nullptr, " " + std::to_string(delay).substr(0, 3));
    }
    platform::Routine Co_Ability_RainbowRainbow(Board* bd, Complete done) override {
        return Note("RainbowRainbow", bd, ColorType::None, I::None, 0, std::move(done));
    }
    platform::Routine Co_Ability_BonusCross(Board* bd) override { return Note("BonusCross", bd); }
    platform::Routine Co_Ability_BonusBomb(Board* bd, int r) override { return Note("BonusBomb", bd, ColorType::None, I::None, r); }
    platform::Routine Co_Ability_Ghost(Board* bd, Complete done, bool combine) override {
        // The suffix tells a combination from the ghost's own burst: "Ghost@A combine" against
        // "Ghost@A".
        return Note("Ghost", bd, ColorType::None, I::None, 0, std::move(done), combine ? " combine" : "");
    }

private:
    // "<op>@<cell A/B> <colour> <kind> r<range><extra>", leaving out what the routine does not take.
    platform::Routine Note(const char* op, Board* bd = nullptr, ColorType c = ColorType::None, ItemType t = I::None,
                           int range = 0, Complete done = nullptr, std::string extra = {}) {
        // Note is not a coroutine, so the line is written at the moment the routine is requested,
        // even if the returned routine has not run yet. A call for cell B in red with kind
        // Butterfly becomes "Butterfly@B RED Butterfly".
        std::string s = op;
        // A cell outside the pair shows as "@?", which matches no expected line and so fails the
        // comparison.
        if (bd) s += bd == a ? "@A" : bd == b ? "@B" : "@?";
        if (c != ColorType::None) s += " " + std::string(EnumRegistry::Name(c));
        if (t != I::None) s += " " + std::string(EnumRegistry::Name(t));
        // A range of 0 is left out, so it looks the same as a routine that takes no range.
        if (range) s += " r" + std::to_string(range);
        calls.push_back(s + extra);
        // Null completions are not kept, so the size of held counts just the routines that were
        // really given something to call.
        if (done) held.push_back(std::move(done));
        return Idle();
    }
    // Ends without waiting, so the effect itself adds no frames to the timings measured below.
    static platform::Routine Idle() { co_return; }
};

template <class T>
void RegisterPiece(ItemType type) {
    // The same name goes to the template registry and to the factory's list; the two have to agree
    // for the factory to find the template of this kind. ItemManager::Instance must already exist,
    // so this runs after the base SetUp.
    const std::string name = "Item_" + std::string(EnumRegistry::Name(type));
    platform::Templates::Register(name, [](platform::GameObject& root) {
        root.AddComponent<T>()->List_KindSprite = {"s0", "s1", "s2", "s3", "s4", "s5"};
    });
    ItemManager::Instance->List_Item.push_back({type, name});
}

class SpecialPieces : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        RegisterPiece<GhostItem>(I::Ghost);
        // The plain Item class is enough for these kinds, since here they are only partners and do
        // not decide a combination.
        for (I t : {I::TimeBomb, I::Chameleon, I::JellyMon, I::Key, I::Donut, I::Spiral, I::Misson_Food1})
            RegisterPiece<Item>(t);
        runner = MakeObject("AbilityManager")->AddComponent<RecordingRunner>();
    }

    // Starts a stage with the dragged piece `a` on (4, 4) and `b` on (5, 4), goals of `goals` (9 each, family
    // OrderS) and only green in play; the pair is the current swap.
    void LoadPair(ItemType a, ColorType ca, ItemType b, ColorType cb, const std::vector<MissionKind>& goals = {}) {
        // The two cells are marked "-" in the stage text and filled by hand after the load, so the
        // pair does not depend on what the stage would place there.
        Stage stage = StageFromText(GridWith({{AX, AY, "-"}, {BX, BY, "-"}}));
        stage.appearColor.fill(false);
        // Index 2 is green. With one colour in play, the colour a rainbow picks for its own burst
        // is predictable.
        stage.appearColor[2] = true;
        stage.isOrderSMission = true;
        // Each goal starts at 9, the number Reported counts down from.
        for (MissionKind k : goals) stage.missionInfo.push_back(MissionInfo{MissionType::OrderS, k, 9});
        LoadStage(stage);
        // The cells are read after LoadStage, as they belong to the stage that was just loaded.
        runner->a = Cell(AX, AY);
        runner->b = Cell(BX, BY);
        A = Cell(AX, AY)->GenItem(a, ca, 0, false, false, false);
        // With kind None the second cell gets no piece, and both B and Swap_B are null.
        B = b == I::None ? nullptr : Cell(BX, BY)->GenItem(b, cb, 0, false, false, false);
        Item::Swap_A = A;
        Item::Swap_B = B;
    }
    // The goal kinds whose count dropped, once per unit.
    std::vector<MissionKind> Reported() const {
        std::vector<MissionKind> out;
        // A goal at 9 adds nothing, one at 8 adds its kind once and one at 7 twice, so a double
        // report shows up as a duplicate entry. Kinds without a goal in the stage cannot appear
        // here.
        for (const MissionInfo& m : missions->List_MsInfo_PC)
            for (int i = m.count; i < 9; ++i) out.push_back(m.kind);
        // Sorted by enum value, so the result does not depend on the order of the goals in the
        // stage.
        std::sort(out.begin(), out.end());
        return out;
    }

    RecordingRunner* runner = nullptr;
    Item* A = nullptr;
    Item* B = nullptr;
};

// When the completion arrives.
enum class Done { Now, NextFrame, ByRunner, After03 };

// Steps through the completion timing `when` of a burst that calls `done` and checks it reports exactly once.
void ExpectCompletion(SpecialPieces& f, Done when, const int& completions, RecordingRunner& runner,
                      const std::function<void()>& step, const std::function<void(float)>& stepSeconds) {
    switch (when) {
        case Done::Now: EXPECT_EQ(completions, 1) << "completes at once"; break;
        case Done::NextFrame:
            // Still 0 right after the call: completing early counts as a failure too, not just
            // completing late.
            EXPECT_EQ(completions, 0);
            step();
            EXPECT_EQ(completions, 1) << "completes on the next frame";
            break;
        case Done::ByRunner:
            step();
            EXPECT_EQ(completions, 0) << "the runner reports";
            // A failed assertion leaves only this helper; the calling test goes on with its next
            // checks.
            ASSERT_EQ(runner.held.size(), 1u);
            // Plays the runner's part by calling the stored completion, which has to reach the
            // caller's counter.
            runner.held.front()();
            EXPECT_EQ(completions, 1);
            break;
        case Done::After03:
            // 0.25 s lies before the 0.3 s mark and 0.25 + 0.1 = 0.35 s after it, so the pair of
            // checks brackets the moment without depending on an exact frame.
            stepSeconds(0.25f);
            EXPECT_EQ(completions, 0);
            stepSeconds(0.1f);
            EXPECT_EQ(completions, 1) << "completes 0.3 s after the blast starts";
            break;
    }
    (void)f;
    // Two more frames give a late second completion the chance to show up.
    step();
    step();
    EXPECT_EQ(completions, 1) << "exactly once";
}

// Includes None, plain pieces and kinds that no special piece accepts, so refusals are tested as
// well as acceptances.
const std::vector<I> kAllKinds = {I::None,    I::Normal,     I::Butterfly, I::Line_X,    I::Line_Y,   I::Line_C,
                                  I::Bomb,    I::Rainbow,    I::Donut,     I::Spiral,    I::JellyBear, I::TimeBomb,
                                  I::Mystery, I::Chameleon,  I::JellyMon,  I::Ghost,     I::Key,      I::BonusCross,
                                  I::BonusBomb, I::Misson_Food1};
// The order matters: the strings in the pair matrix below are indexed by position in this list, so
// moving or inserting a kind shifts their columns.
const std::vector<I> kSpecials = {I::Butterfly, I::Line_X, I::Line_Y,     I::Line_C,    I::Bomb,
                                  I::Rainbow,   I::Ghost,  I::BonusCross, I::BonusBomb};

}  // namespace

// The partner kinds each special piece accepts.
TEST_F(SpecialPieces, EachKindAcceptsItsPartnerKinds) {
    // Shared by the rainbow and the ghost. Ghost itself is not in it, so a rainbow refuses a ghost
    // and a ghost refuses another ghost, while a ghost accepts a rainbow.
    const std::vector<I> rainbowPartners = {I::Normal, I::Butterfly, I::Line_X,   I::Line_Y, I::Line_C,
                                            I::Bomb,   I::Rainbow,   I::JellyBear, I::TimeBomb, I::Mystery,
                                            I::Chameleon, I::JellyMon, I::Key};
    // Acceptance is one-sided: Line_X accepts Butterfly, but Butterfly accepts only its own kind.
    // This asymmetry settles which piece of a mixed pair decides.
    const std::map<I, std::vector<I>> accepts = {
        {I::Butterfly, {I::Butterfly}},
        {I::Line_X, {I::Butterfly, I::Line_X, I::Line_Y}},
        {I::Line_Y, {I::Butterfly, I::Line_X, I::Line_Y}},
        {I::Line_C, {I::Butterfly, I::Line_X, I::Line_Y, I::Line_C}},
        {I::Bomb, {I::Butterfly, I::Line_X, I::Line_Y, I::Line_C, I::Bomb}},
        {I::Rainbow, rainbowPartners},
        {I::Ghost, rainbowPartners},
        {I::BonusCross, {}},
        {I::BonusBomb, {}},
    };
    LoadStage(GridWith({}));
    for (I kind : kSpecials) {
        Item* piece = Cell(0, 0)->GenItem(kind, ColorType::RED, 0, false, false, false);
        ASSERT_NE(piece, nullptr) << EnumRegistry::Name(kind);
        // Nine special kinds against twenty partners, 180 answers, with the expected one taken
        // from membership in the list.
        for (I partner : kAllKinds) {
            const auto& list = accepts.at(kind);
            const bool expected = std::find(list.begin(), list.end(), partner) != list.end();
            EXPECT_EQ(piece->CheckCombine(partner), expected)
                << EnumRegistry::Name(kind) << " with " << EnumRegistry::Name(partner);
        }
    }
}

// Which of two swapped special pieces decides: 'A' the dragged one, 'B' the other, '-' no combination.
TEST_F(SpecialPieces, StrongerPieceDecidesEveryPair) {
    // Rows: dragged kind; columns: the other kind, in kSpecials order
    // (Butterfly LineX LineY LineC Bomb Rainbow Ghost BonusCross BonusBomb).
    const std::map<I, std::string> matrix = {
        {I::Butterfly,  "ABBBBBB--"},
        {I::Line_X,     "AAABBBB--"},
        {I::Line_Y,     "AAABBBB--"},
        {I::Line_C,     "AAAABBB--"},
        {I::Bomb,       "AAAAABB--"},
        {I::Rainbow,    "AAAAAAB--"},
        {I::Ghost,      "AAAAAA---"},
        {I::BonusCross, "---------"},
        {I::BonusBomb,  "---------"},
    };
    LoadStage(GridWith({}));
    for (I dragged : kSpecials) {
        // The string position j stands for the other kind; both orders of a pair are covered,
        // since each kind is also the dragged one in its own row.
        for (size_t j = 0; j < kSpecials.size(); ++j) {
            const I other = kSpecials[j];
            Item* a = Cell(0, 0)->GenItem(dragged, ColorType::RED, 0, false, false, false);
            Item* b = Cell(1, 0)->GenItem(other, ColorType::BLUE, 0, false, false, false);
            ASSERT_TRUE(a && b);
            // The dragged piece is asked first, so it wins when both would accept, as with Line_X
            // onto Line_Y. For Line_X onto Bomb the line refuses and the bomb accepts, giving 'B';
            // for Rainbow onto Ghost the rainbow refuses and the ghost accepts, also 'B'. When
            // both refuse, as with two ghosts, the result is '-'.
            const char decided = a->CheckCombine(b->m_ItemType)   ? 'A'
                                 : b->CheckCombine(a->m_ItemType) ? 'B'
                                                                  : '-';
            EXPECT_EQ(decided, matrix.at(dragged)[j])
                << EnumRegistry::Name(dragged) << " dragged onto " << EnumRegistry::Name(other);
        }
    }
}

namespace {

struct CombineCase {
    // Its kind also decides its colour: a rainbow is made without one, the other deciders in this
    // table in red.
    I decider;  // dragged, on cell A (red, or no colour)
    I partner;  // on cell B (blue, or no colour)
    // Exact lines in request order. Red in them comes from the decider and blue from the partner,
    // so the text also shows whose colour was passed on.
    Strings calls;
    Done done;
    std::vector<K> reports;  // reported when the decider is removed, sorted
};

// Some rows differ from what their neighbours suggest. Two butterflies start three flights, two
// red and one blue, all for cell B. A rainbow with Line_Y asks for Line_X, just as with Line_X,
// and a rainbow with a butterfly reports only the rainbow. Line_C launches the same three routines
// with Line_Y as with Line_C, and only the reports differ. A bomb pair is logged on cell A, while
// a bomb with a line or cross carries no cell.
const std::vector<CombineCase> kCombineCases = {
    {I::Butterfly, I::Butterfly, {"Butterfly@B RED Butterfly", "Butterfly@B RED Butterfly", "Butterfly@B BLUE Butterfly"}, Done::Now, {}},
    {I::Line_X, I::Butterfly, {"Butterfly@B BLUE Line_X"}, Done::Now, {K::Line}},
    {I::Line_X, I::Line_X, {"LineLine"}, Done::NextFrame, {K::Line, K::Line_Line}},
    {I::Line_X, I::Line_Y, {"LineLine"}, Done::NextFrame, {K::Line, K::Line_Line}},
    {I::Line_Y, I::Butterfly, {"Butterfly@B BLUE Line_Y"}, Done::Now, {K::Line}},
    {I::Line_Y, I::Line_X, {"LineLine"}, Done::NextFrame, {K::Line, K::Line_Line}},
    {I::Line_C, I::Butterfly, {"Butterfly@B BLUE Line_C"}, Done::Now, {K::Cross}},
    {I::Line_C, I::Line_Y, {"LineX@B BLUE", "LineY@B BLUE", "Cross@B BLUE"}, Done::NextFrame, {K::Cross, K::Cross_Line}},
    {I::Line_C, I::Line_C, {"LineX@B BLUE", "LineY@B BLUE", "Cross@B BLUE"}, Done::NextFrame, {K::Cross, K::Cross_Cross}},
    {I::Bomb, I::Butterfly, {"Butterfly@B BLUE Bomb"}, Done::Now, {K::Bomb}},
    {I::Bomb, I::Line_X, {"BombLine RED"}, Done::ByRunner, {K::Bomb, K::Bomb_Line}},
    {I::Bomb, I::Line_Y, {"BombLine RED"}, Done::ByRunner, {K::Bomb, K::Bomb_Line}},
    {I::Bomb, I::Line_C, {"BombCross RED"}, Done::ByRunner, {K::Bomb, K::Bomb_Cross}},
    {I::Bomb, I::Bomb, {"BombBomb@A r2"}, Done::ByRunner, {K::Bomb, K::Bomb_Bomb}},
    {I::Rainbow, I::Normal, {"ColorBrust@A BLUE"}, Done::ByRunner, {K::Rainbow}},
    {I::Rainbow, I::JellyBear, {"ColorBrust@A BLUE"}, Done::ByRunner, {K::Rainbow}},
    {I::Rainbow, I::TimeBomb, {"ColorBrust@A BLUE"}, Done::ByRunner, {K::Rainbow}},
    {I::Rainbow, I::Mystery, {"ColorBrust@A BLUE"}, Done::ByRunner, {K::Rainbow}},
    {I::Rainbow, I::Chameleon, {"ColorBrust@A BLUE"}, Done::ByRunner, {K::Rainbow}},
    {I::Rainbow, I::JellyMon, {"ColorBrust@A BLUE"}, Done::ByRunner, {K::Rainbow}},
    {I::Rainbow, I::Key, {"ColorBrust@A BLUE"}, Done::ByRunner, {K::Rainbow}},
    {I::Rainbow, I::Butterfly, {"ChangeItem@A Butterfly 0.8"}, Done::NextFrame, {K::Rainbow}},
    {I::Rainbow, I::Line_X, {"ChangeItem@A Line_X 0.8"}, Done::NextFrame, {K::Rainbow, K::Rainbow_Line}},
    {I::Rainbow, I::Line_Y, {"ChangeItem@A Line_X 0.8"}, Done::NextFrame, {K::Rainbow, K::Rainbow_Line}},
    {I::Rainbow, I::Line_C, {"ChangeItem@A Line_C 0.8"}, Done::NextFrame, {K::Rainbow, K::Rainbow_Cross}},
    {I::Rainbow, I::Bomb, {"ChangeItem@A Bomb 0.5"}, Done::NextFrame, {K::Rainbow, K::Rainbow_Bomb}},
    {I::Rainbow, I::Rainbow, {"RainbowRainbow@A"}, Done::ByRunner, {K::Rainbow, K::Rainbow_Rainbow}},
    // The partner of a combination is ended with kind None: no effect, its own report only.
    {I::Line_X, I::None, {}, Done::Now, {K::Line}},
    {I::Line_C, I::None, {}, Done::Now, {K::Cross}},
    {I::Bomb, I::None, {}, Done::Now, {K::Bomb}},
    {I::Butterfly, I::None, {}, Done::Now, {}},
    {I::Rainbow, I::None, {}, Done::Now, {K::Rainbow}},
};

// Goal kinds watched in a case: the expected reports, then kinds a wrong report would hit, four in all.
std::vector<K> Watched(const std::vector<K>& expected) {
    // Only goals in the stage can show a report, so extra kinds are added to catch wrong ones. For
    // Rainbow and Rainbow_Line the result is these two plus Line and Line_Line; for an empty list
    // it is Line, Line_Line, Cross and Cross_Line.
    std::vector<K> out = expected;
    for (K k : {K::Line, K::Line_Line, K::Cross, K::Cross_Line, K::Bomb, K::Rainbow, K::Rainbow_Line,
                K::Rainbow_Rainbow}) {
        if (out.size() >= 4) break;
        // A kind that is already expected is skipped, so the stage holds one goal per kind.
        if (std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
    }
    return out;
}

}  // namespace

// Every combination the special pieces decide: the routines started, when the decider completes, and what it reports.
TEST_F(SpecialPieces, CombinationStartsItsEffectCompletesAndReports) {
    // Each row loads a fresh stage, so goal counts, cells and pieces do not carry over from the
    // previous row.
    for (const CombineCase& c : kCombineCases) {
        SCOPED_TRACE(std::string(EnumRegistry::Name(c.decider)) + " + " + std::string(EnumRegistry::Name(c.partner)));
        const auto colored = [](I k) { return k == I::Rainbow || k == I::Ghost ? ColorType::None : ColorType::RED; };
        // For a None partner an ordinary piece still stands on cell B; only the kind handed to
        // CombineBrust is None.
        LoadPair(c.decider, colored(c.decider), c.partner == I::None ? I::Normal : c.partner,
                 c.partner == I::Rainbow ? ColorType::None : ColorType::BLUE, Watched(c.reports));
        ASSERT_NE(A, nullptr);
        // Cleared after the load, so routines of the previous row, or any requested while loading,
        // do not count towards this one.
        runner->calls.clear();
        runner->held.clear();
        int completions = 0;
        A->m_Board->m_ItemBrusting = true;  // as the cell's combination burst leaves it
        A->CombineBrust(c.partner, [&] { ++completions; });
        // The partner's kind has to stay on the piece: MissionApply is called later and receives
        // no partner as an argument.
        EXPECT_EQ(A->m_Conbinetype, c.partner);
        // Compared before a frame is stepped, so the routines must be requested inside
        // CombineBrust itself, even where completion comes later.
        EXPECT_EQ(runner->calls, c.calls);
        ExpectCompletion(*this, c.done, completions, *runner, [&] { Step(); }, [&](float s) { StepSeconds(s); });
        // Called once, after the completion checks, since reports belong to the removal of the
        // piece and not to its effect.
        A->MissionApply();
        std::vector<K> expected = c.reports;
        // The table may list its kinds in reading order; sorting them the same way as Reported
        // makes the two lists comparable.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Reported(), expected);
    }
}

// The ghost decides like a rainbow, always with the ghost blast, and reports through the rainbow's combination column.
TEST_F(SpecialPieces, GhostCombinesWithTheGhostBlast) {
    // No row expects the plain Rainbow goal: with a partner that has no pair goal, such as Normal
    // or Key, the ghost reports nothing.
    const struct {
        I partner;
        std::vector<K> reports;
    } cases[] = {
        {I::Normal, {}},
        {I::Line_X, {K::Rainbow_Line}},
        {I::Line_C, {K::Rainbow_Cross}},
        {I::Bomb, {K::Rainbow_Bomb}},
        {I::Rainbow, {K::Rainbow_Rainbow}},
        {I::Key, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumRegistry::Name(c.partner));
        LoadPair(I::Ghost, ColorType::None, c.partner, ColorType::BLUE, Watched(c.reports));
        runner->calls.clear();
        runner->held.clear();
        int completions = 0;
        A->CombineBrust(c.partner, [&] { ++completions; });
        // One line for each partner: the effect does not change with the partner's kind, only the
        // report does.
        EXPECT_EQ(runner->calls, Strings{"Ghost@A combine"});
        ExpectCompletion(*this, Done::ByRunner, completions, *runner, [&] { Step(); }, [&](float s) { StepSeconds(s); });
        A->MissionApply();
        // These lists hold at most one kind, so they need no sorting before the comparison.
        EXPECT_EQ(Reported(), c.reports);
    }
}

// A single special piece's burst: the routine it starts, when it completes, and its own report.
TEST_F(SpecialPieces, BurstStartsItsEffectCompletesAndReports) {
    // The same pieces without a partner. The bomb's range is 1 here against 2 for a bomb pair, and
    // the three line and cross kinds finish within the call while the bomb, rainbow and ghost wait
    // for the runner.
    const struct {
        I kind;
        Strings calls;
        Done done;
        std::vector<K> reports;
    } cases[] = {
        {I::Line_X, {"LineX@A RED"}, Done::Now, {K::Line}},
        {I::Line_Y, {"LineY@A RED"}, Done::Now, {K::Line}},
        {I::Line_C, {"Cross@A RED"}, Done::Now, {K::Cross}},
        {I::Bomb, {"Bomb@A r1"}, Done::ByRunner, {K::Bomb}},
        {I::Butterfly, {"Butterfly@A RED"}, Done::Now, {}},
        {I::Rainbow, {"ColorBrust@A GREEN"}, Done::ByRunner, {K::Rainbow}},  // green is the only colour in play
        {I::BonusCross, {"BonusCross@A"}, Done::Now, {}},
        {I::BonusBomb, {"BonusBomb@A r1"}, Done::After03, {}},
        {I::Ghost, {"Ghost@A"}, Done::ByRunner, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumRegistry::Name(c.kind));
        const ColorType color =
            c.kind == I::Rainbow || c.kind == I::Ghost || c.kind == I::BonusCross || c.kind == I::BonusBomb
                ? ColorType::None
                : ColorType::RED;
        // Cell B stays empty, so the rainbow has no partner colour to use and must take one from
        // the colours in play.
        LoadPair(c.kind, color, I::None, ColorType::None, Watched(c.reports));
        runner->calls.clear();
        runner->held.clear();
        int completions = 0;
        A->Brust([&] { ++completions; });
        EXPECT_EQ(runner->calls, c.calls);
        ExpectCompletion(*this, c.done, completions, *runner, [&] { Step(); }, [&](float s) { StepSeconds(s); });
        A->MissionApply();
        EXPECT_EQ(Reported(), c.reports);
    }
}

// The rainbow's burst look: on when its burst or combination starts, off at the moment each kind of burst gives;
// the fast spin stays until the piece is put away.
TEST_F(SpecialPieces, RainbowLookTurnsOffWhenItsBurstSaysSo) {
    const struct {
        const char* name;
        I combine;  // None with burst: its own burst
        bool burst;
        bool onAfterCall;
        float offAfter;  // seconds after which "Play" is off (0: already after the call; 1/60: the next frame)
    } cases[] = {
        {"own burst", I::None, true, false, 0},
        {"with a plain piece", I::Normal, false, true, 1.f},
        {"with a line", I::Line_X, false, true, 1.f / 60},
        {"with a bomb", I::Bomb, false, true, 1.f / 60},
        {"with a rainbow", I::Rainbow, false, false, 0},
        {"ended as a partner", I::None, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No goals are passed, as this test looks only at the animator and the spin.
        LoadPair(I::Rainbow, ColorType::None, I::Normal, ColorType::BLUE);
        auto* rainbow = dynamic_cast<RainbowItem*>(A);
        ASSERT_NE(rainbow, nullptr);
        auto* sphere = A->gameObject()->AddComponent<platform::Animator>();
        auto* spin = A->gameObject()->AddComponent<::Rotate>();
        // The two components are attached by hand after the piece is generated, so they must be in
        // place before the burst below starts to use them.
        rainbow->SphereAnimation = sphere;
        rainbow->Rotate = spin;
        // Both "own burst" and "ended as a partner" carry kind None; the burst flag separates
        // them, since one goes through Brust and the other through CombineBrust.
        if (c.burst) {
            A->Brust([] {});
        } else {
            A->CombineBrust(c.combine, [] {});
        }
        EXPECT_EQ(sphere->GetBool("Play"), c.onAfterCall);
        // The fast spin is expected in each case, even where the look is already off after the
        // call.
        EXPECT_FLOAT_EQ(spin->Speed, 720.f);
        // Three ranges: with 1.f the look is on after 0.95 s and off after 1.05 s; with 1/60 one
        // frame is stepped; with 0 the check follows at once. A new case of, say, 0.5 would also
        // be checked after a single frame.
        if (c.offAfter >= 1.f) {
            StepSeconds(c.offAfter - 0.05f);
            EXPECT_TRUE(sphere->GetBool("Play")) << "still on just before";
            StepSeconds(0.1f);
        } else if (c.offAfter > 0) {
            Step();
        }
        EXPECT_FALSE(sphere->GetBool("Play"));
        // Deactivating the object is what brings the slow spin back, so the burst itself must
        // leave the speed alone.
        A->gameObject()->SetActive(false);
        EXPECT_FLOAT_EQ(spin->Speed, 60.f) << "put away: back to the slow spin";
    }
}

// Follows one green butterfly from its creation through its flight to a new initialisation while
// hidden.
TEST_F(SpecialPieces, ButterflyIdlesOnlyWhenShownAndFliesInItsColour) {
    LoadStage(GridWith({}));
    Item* piece = Cell(0, 0)->GenItem(I::Butterfly, ColorType::GREEN, 0, false, false, false);
    auto* butterfly = dynamic_cast<ButterFlyItem*>(piece);
    ASSERT_NE(butterfly, nullptr);
    // Asserted, not just expected, because the lines below index these shared tables with 2, the
    // position of green.
    ASSERT_EQ(ButterFlyItem::List_IdleFrameInfo.size(), 6u) << "the first butterfly fills the shared tables";
    EXPECT_TRUE(butterfly->SpriteAnim.IsPlaying());
    EXPECT_EQ(butterfly->SpriteAnim.frames, ButterFlyItem::List_IdleFrameInfo[2]);
    // The idle animation runs through once, while the flight animation below loops.
    EXPECT_FALSE(butterfly->SpriteAnim.loop);
    butterfly->Animation_Fly();
    EXPECT_EQ(butterfly->SpriteAnim.frames, ButterFlyItem::List_FlyFrameInfo[2]);
    EXPECT_TRUE(butterfly->SpriteAnim.loop);

    butterfly->gameObject()->SetActive(false);
    // Init runs after the object was deactivated, and with another colour. The looping flight was
    // the last animation started, so it must not be left playing either.
    butterfly->Init(Cell(0, 0), I::Butterfly, ColorType::RED, 0, false);
    EXPECT_FALSE(butterfly->SpriteAnim.IsPlaying()) << "initialised while hidden: no idle animation";
}
