/*
 * Puts layers on board cells, hits them, and compares defence, sprite, effects, clips and goal
 * count with what each kind should show. Most tests go through LoadLayer, which builds a stage
 * with one layer on the middle cell, and then through Hit, which calls the layer directly. The
 * last few send bursts through the cell instead, so that removal and goal counting run as they do
 * in play. Recorded effects and clips are emptied by each Take call, so a test has to take the old
 * ones before the hit it wants to observe.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFx.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/CrackerPanel.h"
#include "board/panels/IceCreamCreatorPanel.h"
#include "board/panels/IceCreamPanel.h"
#include "board/panels/MagicColorPanel.h"
#include "board/panels/Panel.h"
#include "board/panels/PanelManager.h"
#include "board/panels/PanelTemplates.h"
#include "board/panels/FoodArvPanel.h"
#include "platform/render/SpriteBook.h"
#include "board/panels/CreatorPanel.h"
#include "core/pool/ObjectPool.h"
#include "engine/MissionManager.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using Strings = std::vector<std::string>;

// The cell under test. Stage lists are indexed as x + 9 * y, so (4, 4) is entry 40.
constexpr int X = 4, Y = 4;
// High enough not to run out in the table test: three accepted hits and one extra report still
// leave 9 - 4 = 5.
constexpr int GoalCount = 9;

// Sets the one stage flag that belongs to the goal's family. FAIL needs a void function, and it
// returns from this one only, not from the caller.
void SetFamily(Stage& stage, MissionType type) {
    switch (type) {
        case MissionType::OrderN: stage.isOrderNMission = true; break;
        case MissionType::Wafer: stage.isWaferMission = true; break;
        case MissionType::IceCream: stage.isIceCreamMission = true; break;
        case MissionType::Jam: stage.isJamMission = true; break;
        default: FAIL() << "family not used here";
    }
}

// Shared helpers for the layer tests. The layer pointers they hand out belong to the loaded stage,
// so fetch them again after another LoadStage.
class LayerHits : public boardfx::BoardFxFixture {
protected:
    // Starts a stage whose cell (4, 4) carries one layer over `token`, with one goal of `kind` in family `type`.
    Panel* LoadLayer(PanelType layer, int defence, const char* token = "-", MissionKind kind = MissionKind::Bread,
                     MissionType type = MissionType::OrderN, std::initializer_list<CellToken> more = {}) {
        // The tested cell is appended last, so its token wins should `more` name the same cell.
        std::vector<CellToken> cells(more);
        cells.push_back({X, Y, token});
        Stage stage = StageFromText(GridWithList(cells));
        stage.panels[X + 9 * Y].listinfo.push_back(PanelData{layer, defence, 0, {}});
        stage.missionInfo = {MissionInfo{type, kind, GoalCount}};
        SetFamily(stage, type);
        // The layer, goal and family flag must all be in the record by now, since the board is
        // built from it here.
        LoadStage(stage);
        // Layer goals take their count from the layers of the record; these tests count reports from a fixed start.
        missions->List_MsInfo_PC.at(0).count = GoalCount;
        // Drops whatever loading has played, so the first Take in a test returns only what the
        // test itself caused.
        TakeClips();
        TakeEffects();
        return Cell(X, Y)->GetPanel(layer);
    }
    // Writes all 81 tokens row by row, "." where no cell is given. A later entry for the same cell
    // replaces an earlier one.
    static std::string GridWithList(const std::vector<CellToken>& cells) {
        std::vector<std::string> t(81, ".");
        for (const CellToken& c : cells) t[static_cast<size_t>(c.x + 9 * c.y)] = c.token;
        std::string out;
        for (const std::string& s : t) out += s + " ";
        return out;
    }
    int GoalLeft() const { return missions->List_MsInfo_PC.at(0).count; }
    static std::string SpriteOf(const Panel* p) { return p->m_SpriteRender ? p->m_SpriteRender->sprite() : "<none>"; }

    // One hit; returns the accepted flag (and checks the layer named itself exactly once).
    bool Hit(Panel* p, Board* source = nullptr) {
        int calls = 0;
        bool accepted = false;
        // The callback writes to locals of this function and the count is read right after the
        // call, so the layer has to report before Brust returns.
        p->Brust(source, [&](bool ok, Panel* reported) {
            ++calls;
            accepted = ok;
            EXPECT_EQ(reported, p);
        });
        EXPECT_EQ(calls, 1) << "a hit reports exactly once";
        return accepted;
    }
};

// What one hit should leave behind: defence and sprite are the values after the hit. A refused hit
// changes neither and has empty effect and clip lists.
struct HitStep {
    bool accepted;
    int defence;
    const char* sprite;
    Strings effects;
    Strings clips;
};

// One layer kind with its start state and its hits in order. A kind of None marks a layer that has
// no goal to report.
struct LayerCase {
    const char* name;
    PanelType type;
    int defence;
    const char* token;
    const char* initSprite;
    std::vector<HitStep> hits;
    MissionKind kind;
    MissionType family;
};

// Hits apply in sequence to the same layer. LollyCage starts at 3 and goes to 2, 1 and 0, its
// sprite following down to Panel_LollyCage_1, which stays at 0 because no lower picture is
// expected. Bread, IceCage and CrackerDirect have one more step to show that a layer at defence 0
// refuses a hit. Kinds that do not break, such as Fixed and Jam, have a single refused hit that
// leaves their defence alone.
const std::vector<LayerCase> kLayerCases = {
    {"Bread", PanelType::Bread_Block, 2, "-", "Panel_Bread_2",
     {{true, 1, "Panel_Bread_1", {"PF_BreadEffect2 0"}, {"defense_destroy"}},
      {true, 0, "Panel_Bread_1", {"PF_BreadEffect 0"}, {"defense_destroy2"}},
      {false, 0, "Panel_Bread_1", {}, {}}},
     MissionKind::Bread, MissionType::OrderN},
    {"IceCage", PanelType::Ice_Cage, 2, "R", "Panel_IceCage_2",
     {{true, 1, "Panel_IceCage_1", {"PF_IceCageEffect 1"}, {"ice_crush"}},
      {true, 0, "Panel_IceCage_1", {"PF_IceCageEffect 0"}, {"ice_crush"}},
      {false, 0, "Panel_IceCage_1", {}, {}}},
     MissionKind::IceCage, MissionType::OrderN},
    {"LollyCage", PanelType::Lolly_Cage, 3, "R", "Panel_LollyCage_3",
     {{true, 2, "Panel_LollyCage_2", {"PF_LollyCageEffect 0", "PF_LollyCageEffect2 2"}, {"cage_destroy"}},
      {true, 1, "Panel_LollyCage_1", {"PF_LollyCageEffect 0"}, {"cage_destroy"}},
      {true, 0, "Panel_LollyCage_1", {"PF_LollyCageEffect 1"}, {"cage_destroy"}}},
     MissionKind::LollyCage, MissionType::OrderN},
    {"Wafer", PanelType::Wafer_floor, 3, "R", "Panel_Wafer_3",
     {{true, 2, "Panel_Wafer_2", {"PF_WaferEffect2 0"}, {"w_crush"}},
      {true, 1, "Panel_Wafer_1", {"PF_WaferEffect 1"}, {"w_crush"}},
      {true, 0, "Panel_Wafer_1", {"PF_WaferEffect 0"}, {"w_crush"}}},
     MissionKind::Wafer, MissionType::Wafer},
    {"IceCream", PanelType::IceCream_Block, 2, "-", "Panel_IceCream_2",
     {{true, 1, "Panel_IceCream_1", {"PF_IceCreamEffect 1"}, {"icecream_removed"}},
      {true, 0, "Panel_IceCream_1", {"PF_IceCreamEffect 0"}, {"icecream_removed"}}},
     MissionKind::IceCream, MissionType::IceCream},
    {"CrackerDirect", PanelType::Cracker, 1, "-", "Panel_Cracker_red",
     {{true, 0, "Panel_Cracker_red", {"PF_CrackerEffect 0"}, {"spiral_destroy"}},
      {false, 0, "Panel_Cracker_red", {}, {}}},
     MissionKind::Cracker, MissionType::OrderN},
    {"Fixed", PanelType::Fixed_Block, 1, "-", "Panel_Fixed", {{false, 1, "Panel_Fixed", {}, {}}}, MissionKind::None,
     MissionType::OrderN},
    {"Jam", PanelType::Jam, -1, "R", "Panel_Jam", {{false, -1, "Panel_Jam", {}, {}}}, MissionKind::Jam,
     MissionType::Jam},
    {"MagicColor", PanelType::MagicColor, 1, "R", "Panel_MagicColor", {{false, 1, "Panel_MagicColor", {}, {}}},
     MissionKind::None, MissionType::OrderN},
    {"Creator", PanelType::Creator_Food, 1, "R", "Panel_Creator", {{false, 1, "Panel_Creator", {}, {}}},
     MissionKind::None, MissionType::OrderN},
    {"IceCreamSource", PanelType::IceCream_Creator, 1, "-", "Panel_IceCreamCreator",
     {{false, 1, "Panel_IceCreamCreator", {}, {}}}, MissionKind::None, MissionType::OrderN},
};

}  // namespace

// Every simple layer kind: hits to break, the sprite of each level, the effect and clip of each hit, and the goal
// counted once per accepted hit in the layer's own family.
TEST_F(LayerHits, EachKindTakesHitsShowsItsLevelAndReportsItsGoal) {
    for (const LayerCase& c : kLayerCases) {
        SCOPED_TRACE(c.name);
        // A layer without a goal still gets a Bread goal in the stage, so there is a counter that
        // must stay untouched.
        const MissionKind goal = c.kind == MissionKind::None ? MissionKind::Bread : c.kind;
        Panel* p = LoadLayer(c.type, c.defence, c.token, goal, c.family);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetMissionKind(), c.kind);
        EXPECT_EQ(p->GetMissionType(), c.family);
        EXPECT_EQ(SpriteOf(p), c.initSprite);
        int accepted = 0;
        for (size_t i = 0; i < c.hits.size(); ++i) {
            SCOPED_TRACE("hit " + std::to_string(i + 1));
            const HitStep& h = c.hits[i];
            EXPECT_EQ(Hit(p), h.accepted);
            EXPECT_EQ(p->Defence, h.defence);
            EXPECT_EQ(SpriteOf(p), h.sprite);
            // Taking the effects here and the clips after the step empties both lists before the
            // next hit, so nothing carries over from one hit to another.
            EXPECT_EQ(TakeEffects(), h.effects);
            Step();
            EXPECT_EQ(TakeClips(), h.clips);
            if (h.accepted) {
                // The direct hit does not lower the goal; this call does. Only accepted hits are
                // reported.
                p->MissionApply();
                ++accepted;
            }
        }
        p->MissionApply();  // a layer without a goal reports nothing, one with a goal one more
        const int extra = c.kind == MissionKind::None ? 0 : 1;
        // Bread takes two hits and the extra report, so 9 - 2 - 1 = 6 remain. Fixed accepts
        // nothing and has no goal, so all 9 remain.
        EXPECT_EQ(GoalLeft(), GoalCount - accepted - extra);
    }
}

// The flag is static and thus shared by all ice cream layers, so it would leak into the next stage
// if loading did not clear it.
TEST_F(LayerHits, IceCreamHitRaisesTheSharedFlag) {
    Panel* p = LoadLayer(PanelType::IceCream_Block, 1);
    EXPECT_FALSE(IceCreamPanel::m_IceCreamBrust);
    Hit(p);
    EXPECT_TRUE(IceCreamPanel::m_IceCreamBrust);
    LoadStage(GridWith({}));
    EXPECT_FALSE(IceCreamPanel::m_IceCreamBrust) << "a new stage starts with the flag clear";
}

TEST_F(LayerHits, JamCreatedDuringPlayCountsAtOnce) {
    Panel* p = LoadLayer(PanelType::Jam, -1, "R", MissionKind::Jam, MissionType::Jam);
    // No hit is involved: creating the layer plays its effect and lowers the goal from 9 to 8 by
    // itself.
    p->Create();
    EXPECT_EQ(TakeEffects(), Strings{"PF_JamEffect 0"});
    Step();
    EXPECT_EQ(TakeClips(), Strings{"icecream_grows"});
    EXPECT_EQ(GoalLeft(), GoalCount - 1);
}

// The picture follows the parity of x + y: (1, 0) gives 1, and (1, 1) gives 2, which is even and
// so back to picture 0.
TEST_F(LayerHits, FloorIsACheckerboard) {
    LoadStage(GridWith({}));
    auto floor = [&](int x, int y) { return SpriteOf(Cell(x, y)->m_DefaultPanel.Get()); };
    EXPECT_EQ(floor(0, 0), "Panel_Default_0");
    EXPECT_EQ(floor(1, 0), "Panel_Default_1");
    EXPECT_EQ(floor(0, 1), "Panel_Default_1");
    EXPECT_EQ(floor(1, 1), "Panel_Default_0");
}

// A cracker breaks on a direct hit whatever its colour, and on a splash only from a piece of its colour.
TEST_F(LayerHits, CrackerBreaksOnlyOnItsColour) {
    struct Case {
        const char* name;
        const char* source;  // token of the splash source at (3, 4); null: a direct hit
        bool accepted;
        bool logsError;
    };
    const Case cases[] = {
        {"direct", nullptr, true, false},
        {"red piece", "R", true, false},
        {"blue piece", "B", false, false},
        {"no piece", "-", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For a cracker the stage's defence value names its colour, so passing RED here makes a
        // red cracker. In the direct case the neighbour is blue, so it cannot be the reason the
        // hit is accepted.
        Panel* p = LoadLayer(PanelType::Cracker, static_cast<int>(ColorType::RED), "-", MissionKind::Cracker,
                             MissionType::OrderN, {{X - 1, Y, c.source ? c.source : "B"}});
        auto* cracker = dynamic_cast<CrackerPanel*>(p);
        ASSERT_NE(cracker, nullptr);
        EXPECT_EQ(cracker->Color, ColorType::RED);
        // Opened after the load, so only messages from the hit are counted.
        platform::LogCapture log;
        // The source cell exists in the "no piece" case but holds nothing to compare colours with,
        // so the hit is refused and an error is logged.
        EXPECT_EQ(Hit(p, c.source ? Cell(X - 1, Y) : nullptr), c.accepted);
        EXPECT_EQ(cracker->_ok, c.accepted);
        // An accepted hit leaves 0; a refused one leaves the colour number in place.
        EXPECT_EQ(p->Defence, c.accepted ? 0 : static_cast<int>(ColorType::RED));
        EXPECT_EQ(TakeEffects().size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(log.Count(platform::LogLevel::Error) > 0, c.logsError);
    }
}

TEST_F(LayerHits, RandomCrackerTakesAColourInPlayOnce) {
    Stage stage = StageFromText(GridWith({}));
    stage.appearColor.fill(false);
    // Entry k stands for the colour numbered k + 1, so entries 1 and 3 allow colours 2 and 4.
    stage.appearColor[1] = stage.appearColor[3] = true;  // yellow and blue
    // Defence 7 asks for a colour drawn from those in play instead of naming one. Entries 0 to 8
    // are the top row.
    for (int i = 0; i < 9; ++i) stage.panels[i].listinfo.push_back(PanelData{PanelType::Cracker, 7, 0, {}});
    LoadStage(stage);
    bool seen[8] = {};
    for (int i = 0; i < 9; ++i) {
        auto* cracker = Cell(i, 0)->GetPanel<CrackerPanel>();
        ASSERT_NE(cracker, nullptr);
        EXPECT_TRUE(cracker->Color == ColorType::YELLOW || cracker->Color == ColorType::BLUE);
        EXPECT_EQ(cracker->Defence, 7) << "the defence keeps the stage value";
        EXPECT_EQ(SpriteOf(cracker), cracker->Color == ColorType::YELLOW ? "Panel_Cracker_yellow" : "Panel_Cracker_blue");
        seen[static_cast<int>(cracker->Color)] = true;
    }
    // Should the draws be even, nine of them would miss one of the two colours about once in 256
    // runs, which is why the check leans on the fixed seed.
    EXPECT_TRUE(seen[2] && seen[4]) << "nine draws of two colours show both (fixed seed)";
}

TEST_F(LayerHits, IceCreamCountsFollowActiveLayers) {
    Stage stage = StageFromText(GridWith({{0, 0, "-"}, {1, 0, "-"}, {2, 0, "-"}}));
    stage.panels[0].listinfo.push_back(PanelData{PanelType::IceCream_Block, 1, 0, {}});
    stage.panels[1].listinfo.push_back(PanelData{PanelType::IceCream_Block, 1, 0, {}});
    stage.panels[2].listinfo.push_back(PanelData{PanelType::IceCream_Creator, 1, 0, {}});
    LoadStage(stage);
    EXPECT_EQ(IceCreamPanel::m_Count, 2);
    EXPECT_EQ(IceCreamCreatorPanel::m_Count, 1);
    // The new stage has no ice cream, so both static counts must fall back to 0 even though the
    // old layers may live on in the pool.
    LoadStage(GridWith({}));
    EXPECT_EQ(IceCreamPanel::m_Count, 0) << "pooled copies do not count";
    EXPECT_EQ(IceCreamCreatorPanel::m_Count, 0);
    // Asking for a kind's flags hands back a Panel object, and that object must not be counted as
    // a layer on the board.
    PanelManager::Instance->GetPanelInfo(PanelType::IceCream_Block);
    EXPECT_EQ(IceCreamPanel::m_Count, 0) << "reading a kind's flags makes no live layer";
}

TEST_F(LayerHits, KindInfoGivesTemplateFlagsWithoutALayer) {
    LoadStage(GridWith({}));
    Panel* bread = PanelManager::Instance->GetPanelInfo(PanelType::Bread_Block);
    ASSERT_NE(bread, nullptr);
    EXPECT_FALSE(bread->ItemExist);
    EXPECT_TRUE(bread->PanelDestroy);
    // The same object comes back on each request for a kind, so whoever changes it changes it for
    // later callers too.
    EXPECT_EQ(PanelManager::Instance->GetPanelInfo(PanelType::Bread_Block), bread);
    Panel* jam = PanelManager::Instance->GetPanelInfo(PanelType::Jam);
    ASSERT_NE(jam, nullptr);
    EXPECT_FALSE(jam->PanelDestroy);
    EXPECT_TRUE(jam->TogetherMission);
    EXPECT_EQ(PanelManager::Instance->GetPanelInfo(static_cast<PanelType>(12345)), nullptr) << "no template row";
}

TEST_F(LayerHits, MagicColourSpinsWhileSetAndStopsUpright) {
    // The cast gives null both for a missing layer and for one of another class, so the assertion
    // below covers both.
    auto* magic = dynamic_cast<MagicColorPanel*>(LoadLayer(PanelType::MagicColor, 1, "R"));
    ASSERT_NE(magic, nullptr);
    platform::Transform* sprite = magic->m_SpriteRender->transform();
    Step(3);
    EXPECT_FLOAT_EQ(sprite->localEulerZ(), 0.f);
    magic->SetIsRotate(true);
    Step(6);
    // -500 degrees a second over 6 frames of 1/60 s makes -50 degrees.
    EXPECT_NEAR(sprite->localEulerZ(), -500.f * 6 / 60, 1e-3);
    magic->SetIsRotate(false);
    // Read without a step in between: clearing the flag puts the sprite upright at once. The two
    // steps after it show that the spin does not resume.
    EXPECT_FLOAT_EQ(sprite->localEulerZ(), 0.f);
    Step(2);
    EXPECT_FLOAT_EQ(sprite->localEulerZ(), 0.f);
}

TEST_F(LayerHits, CreatorHandleTurnsOnceAndEndsUpright) {
    auto* creator = dynamic_cast<CreatorPanel*>(LoadLayer(PanelType::Creator_Key, 1, "R"));
    ASSERT_NE(creator, nullptr);
    ASSERT_TRUE(creator->sr_handle);
    platform::Transform* handle = creator->sr_handle->transform();
    creator->AddAction();
    StepSeconds(0.25f);
    // Half way through, an out-quart curve has covered 1 - 0.5^4 = 0.9375 of its way, about -337
    // degrees of a full turn, so -180 is a loose bound.
    EXPECT_LT(handle->localEulerZ(), -180.f) << "out-quart: most of the turn is done by half time";
    // 0.25 + 0.3 = 0.55 s, just past the end of the half-second turn.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(handle->localEulerZ(), 0.f);
}

TEST_F(LayerHits, EveryLayerSpriteNameIsInTheSpriteBook) {
    LoadStage(GridWith({}));
    for (const PanelObj& row : PanelTemplates::Rows()) {
        Panel* p = PanelManager::Instance->GetPanelInfo(row.m_PanelType);
        ASSERT_NE(p, nullptr) << row.m_PanelObj;
        for (const std::string& name : p->List_Sprite) {
            bool known = false;
            // Only the flag matters here. A name used by a layer but absent from the book is
            // reported by name, and the loop goes on to the rest.
            platform::SpriteBook::Recipe(name, &known);
            EXPECT_TRUE(known) << name;
        }
    }
}

TEST_F(LayerHits, FoodExitSquashesAndSettles) {
    Stage stage = StageFromText(GridWith({}));
    stage.panels[X + 9 * Y].listinfo.push_back(PanelData{PanelType::FoodArrive, 1, 0, {}});
    LoadStage(stage);
    FoodArvPanel* exit = Cell(X, Y)->m_FoodArrive.Get();
    ASSERT_NE(exit, nullptr);
    platform::Transform* t = exit->transform();
    // The checks below sit at 0.3, 0.8 and 1.0 s after this call: first flat and wide, then
    // slightly tall and narrow, then back to scale 1.
    exit->ArvAnim();
    StepSeconds(0.3f);
    EXPECT_NEAR(t->localScale().y, 0.7f, 1e-3);
    EXPECT_NEAR(t->localScale().x, 1.2f, 1e-3);
    StepSeconds(0.5f);
    EXPECT_NEAR(t->localScale().y, 1.1f, 1e-3);
    EXPECT_NEAR(t->localScale().x, 0.9f, 1e-3);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(t->localScale().y, 1.f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.f);
}

// The layers inside the cell's burst pipeline: each accepted hit counts once; a destroyed layer leaves the cell.
TEST_F(LayerHits, CellBurstsBreakLayersAndCountTheirGoals) {
    Panel* bread = LoadLayer(PanelType::Bread_Block, 2);
    Board* c = Cell(X, Y);
    c->Brust(false, 0, false, false);
    // The cell's burst runs over several frames, so the layer is looked at only after time has
    // passed.
    StepSeconds(0.4f);
    EXPECT_EQ(bread->Defence, 1);
    EXPECT_EQ(c->GetPanel(PanelType::Bread_Block), bread);
    // The test does not call MissionApply here; the cell pipeline reports the accepted hit itself,
    // and just once.
    EXPECT_EQ(GoalLeft(), GoalCount - 1);
    c->Brust(false, 0, false, false);
    StepSeconds(0.4f);
    // From here the cell is asked instead of `bread`, because a removed layer no longer belongs to
    // it.
    EXPECT_EQ(c->GetPanel(PanelType::Bread_Block), nullptr) << "removed at defence 0";
    EXPECT_EQ(GoalLeft(), GoalCount - 2);
    // Gravity refills the freed cell straight away, so it is either empty or already holds a new piece.
    EXPECT_TRUE(c->IsNowItemEmpty() || c->m_Item.Get() != nullptr) << "the cell can take a piece again";
}

TEST_F(LayerHits, CrackerSplashedThroughTheCellPipelineOnlyByItsColour) {
    const struct {
        const char* neighbour;
        bool breaks;
    } cases[] = {{"R", true}, {"B", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.neighbour);
        LoadLayer(PanelType::Cracker, static_cast<int>(ColorType::RED), "-", MissionKind::Cracker,
                  MissionType::OrderN, {{X - 1, Y, k.neighbour}});
        // The burst is on the neighbour at (3, 4); the cracker is reached only by the splash from
        // it. A red piece breaks the cracker and takes the goal from 9 to 8, a blue one leaves
        // both as they are.
        Cell(X - 1, Y)->Brust(false, 0, false, false);
        StepSeconds(0.6f);
        EXPECT_EQ(Cell(X, Y)->GetPanel(PanelType::Cracker) == nullptr, k.breaks);
        EXPECT_EQ(GoalLeft(), GoalCount - (k.breaks ? 1 : 0));
    }
}

// Every hit effect a layer plays goes back to the pool once it has played.
TEST_F(LayerHits, HitEffectsReturnToThePool) {
    constexpr int Hits = 12;
    // Defence equals the number of hits, so all twelve are accepted and each plays one effect.
    Panel* bread = LoadLayer(PanelType::Bread_Block, Hits);
    for (int i = 0; i < Hits; ++i) {
        Hit(bread);
        Step();
    }
    ASSERT_EQ(TakeEffects().size(), static_cast<size_t>(Hits));
    // Counts the copies still active in both bread effect pools. A pool that was not created is
    // skipped, and an entry whose object is gone counts as 0.
    auto live = [] {
        int n = 0;
        for (const char* name : {"PF_BreadEffect", "PF_BreadEffect2"})
            if (auto it = ObjectPool::Instance->objectPools.find(name); it != ObjectPool::Instance->objectPools.end())
                for (const auto& copy : it->second) n += copy.Get() && copy->activeSelf();
        return n;
    };
    // Without this check the final 0 would also pass if no effect had ever been switched on.
    EXPECT_GT(live(), 0) << "the effects are played for real";
    // Twice the particle time leaves room for the effect of the last hit to finish and go back.
    StepSeconds(2 * EffectManager::ParticleTime);
    EXPECT_EQ(live(), 0);
}
