/*
 * Checks when the item factory lets a collectible spawn: spawn lines, live count, minimum and
 * maximum, move interval, spawns per interval, bottle cages and bonus time. Six kinds follow
 * nearly the same rule through separately named counters, so a table of pointers and callbacks
 * lets one test body run for any of them. Tests write the stage settings and counters directly,
 * ask the rule and read back what it changed. Live counts and the list of bottle cages are static,
 * so tests that set them by hand must also reset them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/Board.h"
#include "board/items/ChameleonItem.h"
#include "board/items/DonutItem.h"
#include "board/items/ItemManager.h"
#include "board/items/KeyItem.h"
#include "board/items/MysteryItem.h"
#include "board/items/SpiralItem.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/BottleCagePanel.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "support/StageFixture.h"

namespace {

enum class Kind { Spiral, Donut, TimeBomb, Mystery, Chameleon, Key };

// The factory counters, stage settings, live count and rule of one collectible, reached by kind.
struct Collectible {
    // These are pointers into the factory, the stage and static counts, so a write through them is
    // what the rule sees next. They are usable only as long as the stage they came from is loaded.
    int* interval;
    int* spawnCnt;
    bool* created;
    Stage::SpawnLine* line;
    Stage::SpawnLine* lineY;
    int *minExist, *maxExist, *stageInterval, *stageSpawnCnt;
    int* live;
    // The flag says whether the cell is asked as a top cell or as a spawner. Kinds whose rule has
    // no such flag ignore it.
    std::function<bool(Board*, bool)> rule;
    // Does what happens to this kind's interval once per move.
    std::function<void()> perMove;
};

// The entries are matched to the fields by position. Several neighbours have the same type, so
// swapping, say, minimum and maximum would compile and quietly test the wrong thing. The callbacks
// hold references to the factory, which has to outlive the result.
Collectible Of(Kind k, ItemManager& f, Stage& s) {
    switch (k) {
        case Kind::Spiral:
            return {&f.Spiral_Interval, &f.Spiral_SpawnCnt, &f.Spiral_Create, &s.SpiralSpawnLine, &s.SpiralSpawnLineY,
                    &s.Spiral_MinExist, &s.Spiral_MaxExist, &s.Spiral_Interval, &s.Spiral_SpawnCnt, &SpiralItem::m_Count,
                    [&f](Board* b, bool top) { return f.IsCreateSpiral(b, top); }, [&f] { f.Spiral_IntervalApply(); }};
        case Kind::Donut:
            // No top flag here, nor for Mystery and Chameleon, so these kinds test their spawn
            // line whichever way they are asked.
            return {&f.Donut_Interval, &f.Donut_SpawnCnt, &f.Donut_Create, &s.DonutSpawnLine, &s.DonutSpawnLineY,
                    &s.Donut_MinExist, &s.Donut_MaxExist, &s.Donut_Interval, &s.Donut_SpawnCnt, &DonutItem::m_Count,
                    [&f](Board* b, bool) { return f.IsCreateDonut(b); }, [&f] { f.Donut_IntervalApply(); }};
        case Kind::TimeBomb:
            return {&f.TimeBomb_Interval, &f.TimeBomb_SpawnCnt, &f.TimeBomb_Create, &s.TimeBombSpawnLine,
                    &s.TimeBombSpawnLineY, &s.TimeBomb_MinExist, &s.TimeBomb_MaxExist, &s.TimeBomb_Interval,
                    &s.TimeBomb_SpawnCnt, &TimeBombItem::m_Count,
                    [&f](Board* b, bool top) { return f.IsCreateTimeBomb(b, top); },
                    [&f] { f.TimeBomb_IntervalApply(); }};
        case Kind::Mystery:
            return {&f.Mystery_Interval, &f.Mystery_SpawnCnt, &f.Mystery_Create, &s.MysterySpawnLine,
                    &s.MysterySpawnLineY, &s.Mystery_MinExist, &s.Mystery_MaxExist, &s.Mystery_Interval,
                    &s.Mystery_SpawnCnt, &MysteryItem::m_Count, [&f](Board* b, bool) { return f.IsCreateMystery(b); },
                    [&f] { f.Mystery_IntervalApply(); }};
        case Kind::Chameleon:
            return {&f.Chameleon_Interval, &f.Chameleon_SpawnCnt, &f.Chameleon_Create, &s.ChameleonSpawnLine,
                    &s.ChameleonSpawnLineY, &s.Chameleon_MinExist, &s.Chameleon_MaxExist, &s.Chameleon_Interval,
                    &s.Chameleon_SpawnCnt, &ChameleonItem::m_Count,
                    [&f](Board* b, bool) { return f.IsCreateChameleon(b); }, [&f] { f.Chameleon_IntervalApply(); }};
        case Kind::Key:
            return {&f.Key_Interval, &f.Key_SpawnCnt, &f.Key_Create, &s.KeySpawnLine, &s.KeySpawnLineY, &s.Key_MinExist,
                    &s.Key_MaxExist, &s.Key_Interval, &s.Key_SpawnCnt, &KeyItem::m_Count,
                    [&f](Board* b, bool top) { return f.IsCreateKey(b, top); }, [&f] { f.Key_IntervalApply(); }};
    }
    // Reached only for a value outside the enum; the pointers are then null and the callbacks
    // empty.
    return {};
}

class SpawnRules : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        LoadStage(GridWith({}));
        factory = ItemManager::Instance;
    }
    // Builds the table anew from the current stage, so a test should fetch it after loading.
    Collectible Rule(Kind k) { return Of(k, *factory, *Driver().m_CSD); }
    // A bottle cage on the board.
    void AddBottleCage() {
        // The list is static and grows with each call; the rule table clears it before each case.
        Board::m_ListBottlePanel.emplace_back(MakeObject("cage")->AddComponent<BottleCagePanel>());
    }
    ItemManager* factory = nullptr;
};

// The spawn column of the cases below.
constexpr int Column = 3;

// The defaults describe a spawn that is allowed: on the line, 0 live of at most 2, interval 0 of
// 0, and 0 of 1 spawns used. A case therefore names only the settings that matter to it.
struct RuleCase {
    const char* what;
    Kind kind;
    bool istop = true;
    bool onLine = true;
    int live = 0;
    int minExist = 0, maxExist = 2, stageInterval = 0, stageSpawnCnt = 1;
    int interval = 0, spawned = 0;
    bool cage = true;
    bool bonusTime = false;
    bool expected = true;
};

}  // namespace

TEST_F(SpawnRules, EachConditionDecidesInTurn) {
    // Worked rows: with 2 live, maximum 2 and minimum 3, the maximum wins and the spawn is
    // refused. Interval 2 of 3 refuses, 3 of 3 allows. With 1 live, minimum 1 and 1 of 1 spawns
    // used, the count refuses; with 0 live and minimum 2 the same used-up count is ignored. Off
    // the line, a spawner still passes for the spiral, time bomb and key.
    const RuleCase cases[] = {
        {.what = "spiral with everything allowed", .kind = Kind::Spiral},
        {.what = "donut with everything allowed", .kind = Kind::Donut},
        {.what = "key with a bottle cage", .kind = Kind::Key},
        {.what = "spiral off its line at the top", .kind = Kind::Spiral, .istop = true, .onLine = false, .expected = false},
        {.what = "spiral off its line from a spawner", .kind = Kind::Spiral, .istop = false, .onLine = false},
        {.what = "time bomb off its line from a spawner", .kind = Kind::TimeBomb, .istop = false, .onLine = false},
        {.what = "key off its line from a spawner", .kind = Kind::Key, .istop = false, .onLine = false},
        {.what = "donut off its line tests it anyway", .kind = Kind::Donut, .istop = false, .onLine = false, .expected = false},
        {.what = "mystery off its line tests it anyway", .kind = Kind::Mystery, .istop = false, .onLine = false, .expected = false},
        {.what = "chameleon off its line tests it anyway", .kind = Kind::Chameleon, .istop = false, .onLine = false, .expected = false},
        {.what = "key without bottle cages", .kind = Kind::Key, .cage = false, .expected = false},
        {.what = "live at the maximum though below the minimum", .kind = Kind::Spiral, .live = 2, .minExist = 3, .expected = false},
        {.what = "interval not yet reached", .kind = Kind::Donut, .stageInterval = 3, .interval = 2, .expected = false},
        {.what = "interval reached", .kind = Kind::Donut, .stageInterval = 3, .interval = 3},
        {.what = "spawn count used up at the minimum", .kind = Kind::Mystery, .live = 1, .minExist = 1, .spawned = 1, .expected = false},
        {.what = "below the minimum spawns past the spawn count", .kind = Kind::Mystery, .live = 0, .minExist = 2, .maxExist = 3, .spawned = 1},
        {.what = "time bomb in bonus time", .kind = Kind::TimeBomb, .bonusTime = true, .expected = false},
        {.what = "mystery in bonus time", .kind = Kind::Mystery, .bonusTime = true, .expected = false},
        {.what = "chameleon in bonus time", .kind = Kind::Chameleon, .bonusTime = true, .expected = false},
        {.what = "key in bonus time", .kind = Kind::Key, .bonusTime = true, .expected = false},
        {.what = "spiral in bonus time", .kind = Kind::Spiral, .bonusTime = true},
        {.what = "donut in bonus time", .kind = Kind::Donut, .bonusTime = true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        Board::m_ListBottlePanel.clear();
        if (c.cage) AddBottleCage();
        Driver().m_MatchState = c.bonusTime ? MatchState::BonusTime : MatchState::Playing;
        Collectible r = Rule(c.kind);
        // Only column 3 can be open, so a rule that reads a different column fails the cases that
        // expect a spawn.
        r.line->fill(false);
        (*r.line)[Column] = c.onLine;
        *r.live = c.live;
        *r.minExist = c.minExist;
        *r.maxExist = c.maxExist;
        *r.stageInterval = c.stageInterval;
        *r.stageSpawnCnt = c.stageSpawnCnt;
        *r.interval = c.interval;
        *r.spawnCnt = c.spawned;
        *r.created = false;

        EXPECT_EQ(r.rule(Cell(Column, 0), c.istop), c.expected);
        // A pass counts the spawn; a refusal changes nothing.
        EXPECT_EQ(*r.created, c.expected);
        // Checked for refusals as well: asking the rule must not use up a spawn.
        EXPECT_EQ(*r.spawnCnt, c.spawned + (c.expected ? 1 : 0));
        // A spawn leaves the interval as it was and raises the created flag instead; the restart
        // comes with the next move, as a later test shows.
        EXPECT_EQ(*r.interval, c.interval);
        *r.live = 0;
    }
}

TEST_F(SpawnRules, OwnGravityStagesAlsoTestTheRowLine) {
    Stage& s = *Driver().m_CSD;
    s.SpiralSpawnLine.fill(true);
    s.SpiralSpawnLineY.fill(true);
    s.SpiralSpawnLineY[4] = false;
    // Room for 5 pieces and 5 spawns, so the earlier passes cannot cause the refusal for row 4.
    s.Spiral_MaxExist = 5;
    s.Spiral_SpawnCnt = 5;
    s.isUseGravity = false;
    EXPECT_TRUE(factory->IsCreateSpiral(Cell(2, 4), true));  // plain gravity: only the column line
    s.isUseGravity = true;
    // The same cell passed a moment ago; only the gravity setting changed. Row 5 is open and
    // passes below.
    EXPECT_FALSE(factory->IsCreateSpiral(Cell(2, 4), true));
    EXPECT_TRUE(factory->IsCreateSpiral(Cell(2, 5), true));
}

TEST_F(SpawnRules, AfterASpawnTheIntervalRestartsFromTheNextMove) {
    for (Kind k : {Kind::Spiral, Kind::Donut, Kind::TimeBomb, Kind::Mystery, Kind::Chameleon, Kind::Key}) {
        SCOPED_TRACE(static_cast<int>(k));
        AddBottleCage();
        Collectible r = Rule(k);
        r.line->fill(true);
        *r.maxExist = 9;
        *r.stageInterval = 3;
        *r.stageSpawnCnt = 1;
        *r.live = 1;
        *r.minExist = 1;
        *r.interval = 3;
        *r.spawnCnt = 0;
        // Live equals the minimum, so the spawn count applies, and this pass uses the only spawn
        // there is. The rule creates no piece, so the live count stays at the 1 set by hand.
        ASSERT_TRUE(r.rule(Cell(0, 0), true));
        EXPECT_FALSE(r.rule(Cell(1, 0), true)) << "one spawn per move at the minimum";
        // Moves after the spawning move: the third one allows the next spawn.
        std::string seen;
        // The first two moves stay below the interval of 3 and the third reaches it. That 'y' also
        // needs the used spawn to have been given back, since the stage allows just one.
        for (int move = 1; move <= 3; ++move) {
            r.perMove();
            seen += r.rule(Cell(0, 0), true) ? 'y' : 'n';
        }
        EXPECT_EQ(seen, "nny");
        *r.live = 0;
    }
}

TEST_F(SpawnRules, ZeroIntervalAllowsASpawnBeforeTheFirstMove) {
    Stage& s = *Driver().m_CSD;
    s.DonutSpawnLine.fill(true);
    s.Donut_MaxExist = 1;
    s.Donut_Interval = 0;
    s.Donut_SpawnCnt = 1;
    // No move has been applied yet: an interval of 0 is met by a counter of 0.
    EXPECT_TRUE(factory->IsCreateDonut(Cell(0, 0)));
}

TEST_F(SpawnRules, BelowTheMinimumSeveralSpawnInOneMoveUntilTheMinimumIsReached) {
    Stage& s = *Driver().m_CSD;
    s.MysterySpawnLine.fill(true);
    s.Mystery_MinExist = 3;
    s.Mystery_MaxExist = 5;
    s.Mystery_SpawnCnt = 1;
    int spawned = 0;
    // Columns 0, 1 and 2 pass with 0, 1 and 2 live, below the minimum of 3, although the stage
    // allows one spawn. From column 3 on the minimum is met and the used-up count refuses.
    for (int x = 0; x < 9; ++x) {
        if (!factory->IsCreateMystery(Cell(x, 0))) continue;
        ++spawned;
        // Without a real piece the live count would stay at 0, below the minimum, and the later
        // columns would pass too.
        Cell(x, 0)->GenItem(ItemType::Mystery, ColorType::Rnd, 0, false, false, false);  // live count follows
    }
    EXPECT_EQ(spawned, 3);
    EXPECT_EQ(MysteryItem::m_Count, 3);
}

TEST_F(SpawnRules, AStageStartClearsEveryIntervalAndSpawnCount) {
    Stage& s = *Driver().m_CSD;
    s.MysterySpawnLine.fill(true);
    s.Mystery_MaxExist = 2;
    s.Mystery_SpawnCnt = 2;
    ASSERT_TRUE(factory->IsCreateMystery(Cell(0, 0)));
    // Leaves marks in two ways before the reload: the mystery has had a spawn and a move, the key
    // two moves without a spawn.
    factory->Mystery_IntervalApply();
    factory->Key_IntervalApply();
    factory->Key_IntervalApply();
    // The factory object stays the same across the load, so zeros afterwards come from the stage
    // start and not from a new factory.
    LoadStage(GridWith({}));
    EXPECT_EQ(factory->Mystery_Interval, 0);
    EXPECT_EQ(factory->Mystery_SpawnCnt, 0);
    EXPECT_EQ(factory->Key_Interval, 0);
}
