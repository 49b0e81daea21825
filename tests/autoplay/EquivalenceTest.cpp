#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "autoplay/TwinFixture.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "core/data/ConveyerBeltInfo.h"
#include "core/data/DataManager.h"
#include "core/data/Stage.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "tools/AutoPlayManager.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

constexpr int MissionPopSlot = 6;

// One cell of a fixture that differs from the line-free background.
struct Put {
    int x, y;
    ItemType type;
    ColorType color;
    PanelType layer = PanelType::Default_Full;  // Default_Full: no extra layer
    std::string data = {};                       // the layer's extra data
};

// How a case's move is made: a swap of the pieces at A and B, or a booster used on A.
enum class Move { Swap, Hammer, CrossBomb };

struct Case {
    const char* name;
    std::vector<Put> cells;
    int ax, ay, bx, by;
    // Also compared with the board's gravity on: only where every column loses at most one piece and no special
    // piece goes off (a special piece's effect lands after the instant refill, and diagonal refills follow the
    // random order of the drop chains).
    bool withGravity = false;
    Move move = Move::Swap;
    // Stage settings of the case (intervals of the stage objects).
    void (*tweak)(Stage&) = nullptr;
    // The score is compared too; not for a butterfly's hit, which lands 1 s later live, when the cascade's combo
    // count that scales its points has moved on.
    bool scoreToo = true;
};

constexpr ColorType R = ColorType::RED;
constexpr ColorType B = ColorType::BLUE;
constexpr ColorType Y = ColorType::YELLOW;
constexpr ColorType G = ColorType::GREEN;

std::string Belt(ConveyerBeltType type, ConveyerBeltDir in, ConveyerBeltDir out) {
    return DataManager::ToPrettyJson(ConveyerBeltInfo{type, in, out, 1});
}

// The plain three in a row the stage-object cases play, so that the turn reaches the stage-object steps.
std::vector<Put> WithRow(std::vector<Put> extra) {
    std::vector<Put> cells = {{3, 4, ItemType::Normal, R}, {4, 4, ItemType::Normal, R}, {5, 3, ItemType::Normal, R}};
    cells.insert(cells.end(), extra.begin(), extra.end());
    return cells;
}

// The boards of the table: a background without lines (no spawn line, so every run is decided by the swap alone)
// and the pieces of one move. Without gravity (no drop chains) the board shows exactly the cells each effect
// burst and the pieces it made.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"three in a row", {{3, 4, ItemType::Normal, R}, {4, 4, ItemType::Normal, R}, {5, 3, ItemType::Normal, R}}, 5, 3, 5, 4, true},
        {"four make a line piece",
         {{2, 4, ItemType::Normal, R}, {3, 4, ItemType::Normal, R}, {5, 4, ItemType::Normal, R}, {4, 3, ItemType::Normal, R}},
         4, 3, 4, 4, true},
        {"five make a rainbow",
         {{2, 4, ItemType::Normal, R}, {3, 4, ItemType::Normal, R}, {5, 4, ItemType::Normal, R}, {6, 4, ItemType::Normal, R},
          {4, 3, ItemType::Normal, R}},
         4, 3, 4, 4, true},
        {"an L makes a bomb",
         {{2, 4, ItemType::Normal, R}, {3, 4, ItemType::Normal, R}, {4, 3, ItemType::Normal, R}, {4, 5, ItemType::Normal, R},
          {4, 6, ItemType::Normal, R}},
         4, 3, 4, 4},
        {"a matched row line", {{3, 4, ItemType::Line_X, Y}, {4, 4, ItemType::Normal, Y}, {5, 3, ItemType::Normal, Y}}, 5, 3, 5, 4},
        {"a matched column line", {{3, 4, ItemType::Line_Y, Y}, {4, 4, ItemType::Normal, Y}, {5, 3, ItemType::Normal, Y}}, 5, 3, 5, 4},
        {"a matched cross", {{3, 4, ItemType::Line_C, Y}, {4, 4, ItemType::Normal, Y}, {5, 3, ItemType::Normal, Y}}, 5, 3, 5, 4},
        {"a matched bomb", {{3, 4, ItemType::Bomb, Y}, {4, 4, ItemType::Normal, Y}, {5, 3, ItemType::Normal, Y}}, 5, 3, 5, 4},
        {"line with line", {{4, 4, ItemType::Line_X, R}, {4, 5, ItemType::Line_Y, B}}, 4, 4, 4, 5},
        {"cross with line", {{4, 4, ItemType::Line_C, R}, {4, 5, ItemType::Line_X, B}}, 4, 4, 4, 5},
        {"bomb with line", {{4, 4, ItemType::Bomb, R}, {5, 4, ItemType::Line_X, B}}, 4, 4, 5, 4},
        {"bomb with cross", {{4, 4, ItemType::Bomb, R}, {5, 4, ItemType::Line_C, B}}, 4, 4, 5, 4},
        {"bomb with bomb", {{4, 4, ItemType::Bomb, R}, {4, 5, ItemType::Bomb, B}}, 4, 4, 4, 5},
        {"rainbow with a plain piece", {{4, 4, ItemType::Rainbow, ColorType::None}, {4, 5, ItemType::Normal, R}}, 4, 4, 4, 5},
        {"rainbow with rainbow",
         {{4, 4, ItemType::Rainbow, ColorType::None}, {4, 5, ItemType::Rainbow, ColorType::None}},
         4, 4, 4, 5, true},
        {"a match on jam",
         {{3, 4, ItemType::Normal, R, PanelType::Jam}, {4, 4, ItemType::Normal, R}, {5, 3, ItemType::Normal, R}},
         5, 3, 5, 4, true},
        // The specials the table above leaves out. (A rainbow with a bomb or a butterfly and a butterfly with a bomb
        // end differently by design: the tester bursts the converted pieces in one frame and lands the carried bomb
        // at once, so a different board is left to match and recolour.)
        {"a matched butterfly", {{3, 4, ItemType::Butterfly, Y}, {4, 4, ItemType::Normal, Y}, {5, 3, ItemType::Normal, Y}},
         5, 3, 5, 4, false, Move::Swap, nullptr, false},
        {"butterfly with butterfly", {{4, 4, ItemType::Butterfly, R}, {4, 5, ItemType::Butterfly, B}}, 4, 4, 4, 5, false,
         Move::Swap, nullptr, false},
        {"butterfly with line", {{4, 4, ItemType::Butterfly, R}, {4, 5, ItemType::Line_X, B}}, 4, 4, 4, 5, false,
         Move::Swap, nullptr, false},
        {"butterfly with cross", {{4, 4, ItemType::Butterfly, R}, {4, 5, ItemType::Line_C, B}}, 4, 4, 4, 5, false,
         Move::Swap, nullptr, false},
        {"rainbow with line", {{4, 4, ItemType::Rainbow, ColorType::None}, {4, 5, ItemType::Line_X, R}}, 4, 4, 4, 5},
        {"a line through a spiral", {{3, 4, ItemType::Line_X, Y}, {4, 4, ItemType::Normal, Y}, {5, 3, ItemType::Normal, Y},
                                     {1, 4, ItemType::Spiral, ColorType::None}}, 5, 3, 5, 4},
        {"a jelly monster eats a match",
         {{3, 4, ItemType::JellyMon, R}, {4, 4, ItemType::Normal, R}, {5, 3, ItemType::Normal, R}}, 5, 3, 5, 4},
        {"the hammer", {}, 4, 4, 4, 4, false, Move::Hammer},
        {"the cross bomb", {{4, 1, ItemType::Normal, R, PanelType::Jam}}, 4, 4, 4, 4, false, Move::CrossBomb},
        // The stage-object steps after a move. With gravity only where no random draw follows the refill: the
        // tester's drop passes draw their order from the game's random stream, so later draws differ from live.
        {"a chameleon changes colour", WithRow({{1, 1, ItemType::Chameleon, Y}}), 5, 3, 5, 4},
        {"a magic-colour cell recolours its piece", WithRow({{7, 7, ItemType::Normal, G, PanelType::MagicColor}}), 5, 3, 5, 4},
        {"ice cream spreads", WithRow({{1, 7, ItemType::Normal, G, PanelType::IceCream_Block}}), 5, 3, 5, 4, false,
         Move::Swap, [](Stage& s) { s.IceCream_Interval = 1; }},
        {"an ice-cream creator spreads", WithRow({{7, 1, ItemType::Normal, G, PanelType::IceCream_Creator}}), 5, 3, 5, 4,
         false, Move::Swap, [](Stage& s) { s.IceCreamCreator_Interval = 1; }},
        {"a jelly bear moves up", WithRow({{1, 6, ItemType::JellyBear, Y}}), 5, 3, 5, 4, true},
        {"a jelly bear appears", WithRow({{7, 5, ItemType::Normal, G, PanelType::JellyBearStart}}), 5, 3, 5, 4, false,
         Move::Swap, [](Stage& s) {
             s.Bear_Interval = 1;
             s.Bear_MaxExist = 3;
         }},
        {"a conveyer belt turns",
         WithRow({{1, 7, ItemType::Normal, G, PanelType::ConveyerBelt,
                   Belt(ConveyerBeltType::Start, ConveyerBeltDir::Left, ConveyerBeltDir::Right)},
                  {2, 7, ItemType::Normal, B, PanelType::ConveyerBelt,
                   Belt(ConveyerBeltType::Mid, ConveyerBeltDir::Left, ConveyerBeltDir::Right)},
                  {3, 7, ItemType::Normal, Y, PanelType::ConveyerBelt,
                   Belt(ConveyerBeltType::End, ConveyerBeltDir::Left, ConveyerBeltDir::Right)}}),
         5, 3, 5, 4},
    };
    return cases;
}

Stage FixtureStage(const Case& c) {
    std::string grid;
    for (int y = 0; y < MatchDefine::MaxY; ++y)
        for (int x = 0; x < MatchDefine::MaxX; ++x) grid += std::string(1, "RYGBPO"[(x + 3 * y) % 6]) + " ";
    Stage stage = StageFromText(grid);
    for (const Put& p : c.cells) {
        const size_t i = static_cast<size_t>(p.x + MatchDefine::MaxX * p.y);
        stage.items[i] = p.type;
        stage.colors[i] = p.color;
        if (p.layer != PanelType::Default_Full) stage.panels[i].listinfo.push_back(PanelData{p.layer, 1, 0, p.data});
    }
    if (c.tweak) c.tweak(stage);
    stage.limit_Move = 10;
    stage.missionInfo = {MissionInfo{MissionType::OrderN, MissionKind::Red, 40},
                         MissionInfo{MissionType::OrderN, MissionKind::Blue, 40}};
    stage.isOrderNMission = true;
    return stage;
}

// What a settled board shows: every cell's piece and layers, the goals, the score (with `score`) and the moves
// left.
std::string Snapshot(const MatchManager& driver, const MissionManager& goals, bool score) {
    std::ostringstream out;
    for (const Board* b : driver.m_ListBoard) {
        const Item* piece = b->m_Item.Get();
        out << (piece ? static_cast<int>(piece->m_ItemType) : -1) << ':' << (piece ? static_cast<int>(piece->m_Color) : 0);
        for (const auto& l : b->m_ListPanel)
            if (const Panel* p = l.Get()) out << '/' << static_cast<int>(p->m_PanelType) << '.' << p->Defence;
        out << (b->X == MatchDefine::MaxX - 1 ? "\n" : " ");
    }
    out << "goals";
    for (const MissionInfo& m : goals.List_MsInfo_PC) out << ' ' << m.count;
    if (score) out << " score " << driver.GameScore;
    out << " moves " << (driver.m_CSD ? driver.m_CSD->limit_Move : -1);
    return out.str();
}

class TwinEquivalence : public TwinFixture {
protected:
    // Plays the case's swap on the live steps (`twins` false) or on the twins, to a settled board; without
    // `gravity` the board has no drop chains, so nothing falls.
    std::string Play(const Case& c, bool twins, bool gravity) {
        Rebuild(twins, false);
        LoadStage(FixtureStage(c));
        if (!gravity) Driver().m_ListDropStart.clear();
        if (auto* pop = popups->SlotComponent<MissionPop>(MissionPopSlot)) pop->Close();
        EXPECT_TRUE(StepUntilWaiting());
        Item* a = ItemAt(c.ax, c.ay);
        Item* b = ItemAt(c.bx, c.by);
        movesPlayed = 0;
        MatchManager::SwitchingApply.push_back([this] { ++movesPlayed; });
        if (c.move != Move::Swap) {
            // A booster is used on A by the effect runner, as the in-stage screen starts it.
            AbilityManager* runner = AbilityManager::Instance();
            Board* cell = Cell(c.ax, c.ay);
            if (c.move == Move::Hammer) runner->StartCoroutine(runner->Hammer(cell, {}));
            else runner->StartCoroutine(runner->CrossBomb(cell, {}));
            Driver().SetStep(StepType::Matching);
            ++movesPlayed;
        } else if (twins) {
            AutoPlayManager::Instance->m_AutoMatchDatas.push_back({a, b});
        } else {
            Item::Swap_A = a;
            Item::Swap_B = b;
            Driver().Switching(a, b);
        }
        EXPECT_TRUE(StepUntil([this] { return movesPlayed > 0; }, 120)) << "the swap is played";
        Step();
        EXPECT_TRUE(StepUntilWaiting(60 * 60));
        // Late display returns and pulses end; the board must not change meanwhile.
        StepSeconds(1.0f);
        EXPECT_TRUE(Waiting() || Ended());
        return Snapshot(Driver(), *missions, c.scoreToo);
    }
};

TEST_F(TwinEquivalence, EachSwapSettlesToTheSameBoardAsLive) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        for (bool gravity : {false, true}) {
            if (gravity && !c.withGravity) continue;
            SCOPED_TRACE(gravity ? "with gravity" : "without gravity");
            const std::string live = Play(c, false, gravity);
            EXPECT_EQ(live, Play(c, true, gravity));
        }
    }
}

}  // namespace
