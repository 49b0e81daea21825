/*
 * Exercises the scoring and bonus side of the match driver: combo counts, extra colours,
 * collection rewards, bonus time, and the pieces given by a continue or an advert. The fixture
 * puts a recording screen in place of the in-stage one; the tests call the driver directly, step
 * time and then read driver fields, screen fields and recorded sound events. Timing matters here:
 * some results are expected before the first step, others only after it. Sounds are compared with
 * a count taken earlier, since the recorder keeps its events.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EffectStage.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "engine/MissionManager.h"
#include "ui/GameManager.h"
#include "ui/UIThreeMatchCollection.h"
#include "ui/UI_ThreeMatch.h"

namespace {

using CellXY = std::pair<int, int>;

// The in-stage screen, recording the floating score numbers it is asked to show.
class RecordingScreen : public UI_ThreeMatch {
public:
    struct Floating {
        int score;
        platform::Vector3 pos;
        ColorType color;
    };
    std::vector<Floating> floating;
    // Does not call the base version, so a test sees just the request and no number is put on the
    // screen.
    void ScoreText(int Score, platform::Vector3 pos, ColorType type) override { floating.push_back({Score, pos, type}); }
};

class ScoreBonus : public EffectStage {
protected:
    // Handing back the subclass through the base pointer makes the driver talk to the recording
    // screen, while `recording` keeps the same object under its own type so that the tests can
    // read `floating`.
    UI_ThreeMatch* AddScreen(platform::GameObject* object) override {
        recording = object->AddComponent<RecordingScreen>();
        return recording;
    }

    // The combo clips played since `from` events, in order.
    std::vector<std::string> ComboSounds(size_t from) const {
        std::vector<std::string> out;
        const auto& events = Recorder()->Events();
        // Events are not cleared between cases, so reading starts at the caller's earlier
        // EventCount. Searching with rfind from position 0 can match only at the very start, which
        // makes it a prefix test for combo1, combo2 and so on.
        for (size_t i = from; i < events.size(); ++i)
            if (events[i].kind == platform::AudioEvent::Kind::Play && events[i].clip.rfind("combo", 0) == 0)
                out.push_back(events[i].clip);
        return out;
    }
    size_t EventCount() const { return Recorder()->Events().size(); }

    GameData& Save() const { return *game->m_GameData; }
    // The table is shared through a singleton, so tests assign the full list of rows instead of
    // adding to it; rows of an earlier test then cannot be found first.
    static std::vector<Collection>& CollectionRows() { return Singleton<TableDataManager>::Instance()->m_Collection; }

    RecordingScreen* recording = nullptr;
};

Collection Row(int type, int level, int reward) {
    Collection c;
    c.type = type;
    c.level = level;
    c.reward = reward;
    return c;
}

std::vector<ColorType> Colours(std::initializer_list<int> ids) {
    std::vector<ColorType> out;
    for (int id : ids) out.push_back(static_cast<ColorType>(id));
    return out;
}

}  // namespace

TEST_F(ScoreBonus, ScoreAddsUpAndOnlyACellGetsAFloatingNumber) {
    Load(GridWith({}));
    Driver().ScoreTextShow(120, Cell(1, 2), ColorType::RED);
    // Without a cell the 30 points still count, giving 120 + 30 = 150, but there is no position
    // for a floating number.
    Driver().ScoreTextShow(30, nullptr, ColorType::None);
    EXPECT_EQ(Driver().GameScore, 150);
    EXPECT_EQ(screen->ShownScore, 150);
    ASSERT_EQ(recording->floating.size(), 1u);
    EXPECT_EQ(recording->floating[0].score, 120);
    EXPECT_EQ(recording->floating[0].color, ColorType::RED);
    EXPECT_EQ(recording->floating[0].pos, Cell(1, 2)->GetBoardPos());
}

TEST_F(ScoreBonus, ComboWavesOfPlayRaiseTheSoundAndLongSettlingsShowTheirBanner) {
    struct Case {
        int waves;
        std::vector<std::string> sounds;
        int banner;  // the banner slot shown (-1: none)
    };
    // The count starts at 1, so n waves leave n + 1. Sounds climb with the waves and stay at
    // combo4; the banner slot is the count minus 4, so 5 waves count 6 and show slot 2, while 2
    // waves count 3 and show none.
    const Case cases[] = {
        {1, {"combo1"}, -1},
        {2, {"combo1", "combo2"}, -1},
        {3, {"combo1", "combo2", "combo3"}, 0},  // four counted: the first banner
        {5, {"combo1", "combo2", "combo3", "combo4", "combo4"}, 2},
        {8, {"combo1", "combo2", "combo3", "combo4", "combo4", "combo4", "combo4", "combo4"}, 5},
    };
    Load(GridWith({}));
    Driver().m_MatchState = MatchState::Playing;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.waves << " waves");
        // Cleared by hand, because a case that shows no banner would otherwise read the slot of
        // the case before it.
        screen->ComboBanner = -1;
        const size_t from = EventCount();
        for (int i = 0; i < c.waves; ++i) {
            Driver().ComboPlus(true);
            Step();  // one wave a frame
        }
        EXPECT_EQ(Driver().ComboCnt, c.waves + 1);
        Driver().ComboText();
        EXPECT_EQ(ComboSounds(from), c.sounds);
        EXPECT_EQ(screen->ComboBanner, c.banner);
        EXPECT_EQ(Driver().IsShowComboText, c.banner >= 0);
        // ComboText also puts the count back to 1, which is what lets the next case start from a
        // fresh chain.
        EXPECT_EQ(Driver().ComboCnt, 1);
    }
    // A combination made by a swap counts without a sound.
    const size_t from = EventCount();
    Driver().ComboPlus(false);
    EXPECT_EQ(Driver().ComboCnt, 2);
    EXPECT_TRUE(ComboSounds(from).empty());
}

TEST_F(ScoreBonus, LongBonusTimeChainsBringBackTheLowestMissingColoursOncePerStage) {
    Load(GridWith({}));
    MatchManager& mm = Driver();
    mm.m_MatchState = MatchState::BonusTime;
    mm.m_AppearColor = Colours({1, 3, 4, 5});
    mm.m_CrazyColorProb = 30;
    mm.ComboCnt = 1;
    std::vector<size_t> coloursAfterWave;
    for (int wave = 1; wave <= 8; ++wave) {
        mm.ComboPlus(true);
        coloursAfterWave.push_back(mm.m_AppearColor.size());
    }
    // The 5th wave makes the count 6: the first colour comes back; the 7th makes it 8: the second.
    EXPECT_EQ(coloursAfterWave, (std::vector<size_t>{4, 4, 4, 4, 5, 5, 6, 6}));
    EXPECT_EQ(mm.m_AppearColor, Colours({1, 3, 4, 5, 2, 6}));
    EXPECT_EQ(mm.m_CrazyColorProb, 0);
    EXPECT_EQ(mm.ComboCnt, 1) << "play's count is left alone";
    mm.ComboText();
    EXPECT_EQ(mm.ComboCntForBonusTime, 1);
    // ComboText has put the bonus count back to 1, so ten waves reach 11 and pass 6 and 8 again
    // with four colours missing; the list must still not grow.
    mm.m_AppearColor = Colours({1, 2});
    for (int wave = 1; wave <= 10; ++wave) mm.ComboPlus(true);
    EXPECT_EQ(mm.m_AppearColor.size(), 2u) << "each colour comes back at most once per stage";
}

TEST_F(ScoreBonus, AddAppearColorTakesTheLowestMissingColourAndStopsAtSix) {
    Load(GridWith({}));
    struct Case {
        std::vector<ColorType> before, after;
    };
    // The new colour goes to the end of the list, not to its sorted place: 1 is added after 2 and
    // 3, and 5 after 6. With all six present the list stays as it is.
    const Case cases[] = {{Colours({2, 3}), Colours({2, 3, 1})},
                          {Colours({1, 2, 3, 4, 6}), Colours({1, 2, 3, 4, 6, 5})},
                          {Colours({1, 2, 3, 4, 5, 6}), Colours({1, 2, 3, 4, 5, 6})}};
    for (const Case& c : cases) {
        Driver().m_AppearColor = c.before;
        Driver().AddAppearColor();
        EXPECT_EQ(Driver().m_AppearColor, c.after);
    }
}

TEST_F(ScoreBonus, CollectionBonusesReadTheFirstRowOfTheirTypeAndLevel) {
    Load(GridWith({}));
    // Types 0, 1 and 2 hold the move, gold and score rewards. Type 2, level 2 has two rows, and
    // the earlier 3000 must win over the later 9999.
    CollectionRows() = {Row(0, 1, 3), Row(0, 2, 5), Row(1, 2, 40), Row(2, 2, 3000), Row(2, 2, 9999)};
    struct Case {
        int moveLevel, goldLevel, scoreLevel;
        int moves, gold, score;
    };
    // A level without a row gives 0: gold level 0 and score level 3 in the second case, and -1
    // throughout the third.
    const Case cases[] = {{2, 2, 2, 5, 40, 3000}, {1, 0, 3, 3, 0, 0}, {-1, -1, -1, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "levels " << c.moveLevel << "," << c.goldLevel << "," << c.scoreLevel);
        Save().AddMoveLevel = c.moveLevel;
        Save().AddGoldLevel = c.goldLevel;
        Save().AddScoreLevel = c.scoreLevel;
        EXPECT_EQ(Driver().CollectionGetMove(), c.moves);
        EXPECT_EQ(Driver().CollectionAddGold(), c.gold);
        EXPECT_EQ(Driver().CollectionGetScore(), c.score);

        const int movesBefore = Driver().m_CSD->limit_Move;
        const int scoreBefore = Driver().GameScore;
        EXPECT_EQ(Driver().CollectionAddMove(), c.moves);
        EXPECT_EQ(Driver().m_CSD->limit_Move, movesBefore + c.moves);
        EXPECT_EQ(Driver().CollectionAddScore(), c.score);
        EXPECT_EQ(Driver().GameScore, scoreBefore + c.score);
    }
    EXPECT_TRUE(recording->floating.empty()) << "collection score shows no floating number";
}

TEST_F(ScoreBonus, BonusTimeWithNoMovesLeftClearsAfterOneSecondWithoutBanner) {
    Stage stage = StageFromText(GridWith({}));
    stage.limit_Move = 0;
    Load(stage);
    const int bonusSounds = Plays("bonus_time");
    Driver().SetMatchState(MatchState::BonusTime);
    // Stepping 0.95 s and then 0.1 s more places the clear between 0.95 and 1.05 s, with room for
    // frame rounding on either side.
    StepSeconds(0.95f);
    EXPECT_EQ(Driver().m_MatchState, MatchState::BonusTime);
    StepSeconds(0.1f);
    EXPECT_EQ(Driver().m_MatchState, MatchState::GameClear);
    EXPECT_EQ(screen->BonusBannerCount, 0);
    EXPECT_EQ(Plays("bonus_time"), bonusSounds);
}

TEST_F(ScoreBonus, AScoreCollectionLevelAddsItsScoreBeforeBonusTimeBegins) {
    Stage stage = StageFromText(GridWith({}));
    stage.limit_Move = 0;
    Load(stage);
    auto* collection = screen->gameObject()->AddComponent<UIThreeMatchCollection>();
    screen->m_Collection = collection;
    // The score level stands third in the widget's list and is 2 in the save as well, matching the
    // row that pays 3000.
    collection->CollectionLevels = {0, 0, 2};
    Save().AddScoreLevel = 2;
    CollectionRows() = {Row(2, 2, 3000)};

    Driver().SetMatchState(MatchState::BonusTime);
    EXPECT_TRUE(Driver().isCollectionTime);
    // Timeline from the state change: no score at 0.45 s, 3000 by 0.55 s, collection over by 0.75
    // s. The one second wait of a stage without moves starts only after that, so the clear is
    // expected by 1.8 s.
    StepSeconds(0.45f);
    EXPECT_EQ(Driver().GameScore, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(Driver().GameScore, 3000) << "the score token has arrived";
    EXPECT_TRUE(Driver().isCollectionTime);
    StepSeconds(0.2f);
    EXPECT_FALSE(Driver().isCollectionTime);
    EXPECT_TRUE(recording->floating.empty());
    EXPECT_EQ(Driver().m_MatchState, MatchState::BonusTime) << "bonus time starts only now";
    StepSeconds(1.05f);
    EXPECT_EQ(Driver().m_MatchState, MatchState::GameClear);
}

TEST_F(ScoreBonus, AboutThreeInTenBonusPiecesAreBombs) {
    Load(GridWith({}));
    std::vector<Board*> cells = Driver().m_ListBoard;
    for (Board* b : cells) Driver().StartCoroutine(Driver().CreateBonusItem(b, false));
    // Each coroutine runs up to its first wait as soon as it is started, so all 81 are counted
    // before any step; the counter is back at 0 when the last has finished.
    EXPECT_EQ(Driver().CreateCnt, 81);
    StepSeconds(0.2f);
    EXPECT_EQ(Driver().CreateCnt, 0);
    int bombs = 0, crosses = 0;
    for (Board* b : cells) {
        ASSERT_TRUE(b->m_Item);
        bombs += b->m_Item->m_ItemType == ItemType::BonusBomb;
        crosses += b->m_Item->m_ItemType == ItemType::BonusCross;
    }
    EXPECT_EQ(bombs + crosses, 81);
    // The kind is drawn at random, so the limits are wide: integer division gives 12 and 36, and
    // 13 to 35 bombs out of 81 pass, around an expected 24.
    EXPECT_GT(bombs, 81 * 15 / 100);
    EXPECT_LT(bombs, 81 * 45 / 100);
    EXPECT_EQ(fx->RequestsOf(fx->PF_BonusItemChangeEffect).size(), 81u);
}

TEST_F(ScoreBonus, ContinuePiecesReplacePlainPiecesThenPlayResumes) {
    struct Case {
        int type;
        int bombs, rainbows;
    };
    // Type 1 places a bomb, type 2 a bomb and a rainbow, each with one tm sound; type 0 places
    // nothing.
    for (Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "continue type " << c.type);
        Load(GridWith({}));
        const int tm = Plays("tm");
        bool completed = false;
        Driver().Continue_BonusItem(c.type, [&] { completed = true; });
        // Read before any step, so for types 1 and 2 the callback must still be pending here and
        // come within the next 0.5 s.
        EXPECT_EQ(completed, c.type == 0) << "type 0 completes at once";
        StepSeconds(0.5f);
        EXPECT_TRUE(completed);
        int bombs = 0, rainbows = 0;
        for (Board* b : Driver().m_ListBoard) {
            if (!b->m_Item) continue;
            if (b->m_Item->m_ItemType == ItemType::Bomb) {
                ++bombs;
                EXPECT_GE(static_cast<int>(b->m_Item->m_Color), 1);
                EXPECT_LE(static_cast<int>(b->m_Item->m_Color), 6);
            }
            rainbows += b->m_Item->m_ItemType == ItemType::Rainbow;
        }
        EXPECT_EQ(bombs, c.bombs);
        EXPECT_EQ(rainbows, c.rainbows);
        EXPECT_EQ(Plays("tm"), tm + c.bombs + c.rainbows);
    }
    // Without a plain piece nothing is placed and the continue goes on.
    Load(GridWith({}, "-"));
    bool completed = false;
    Driver().Continue_BonusItem(2, [&] { completed = true; });
    // No step is taken: with nothing to wait for, the callback has to run inside the call.
    EXPECT_TRUE(completed);
}

TEST_F(ScoreBonus, AdvertGiftReplacesChameleonsWhenNoPlainPieceIsLeftAndNeverUsesFocusCells) {
    Stage stage = StageFromText(GridWith({}, "-"));
    const std::vector<CellXY> chameleons = {{1, 1}, {2, 5}, {4, 4}, {6, 2}, {7, 7}};
    for (auto [x, y] : chameleons) PutPiece(stage, x, y, ItemType::Chameleon, ColorType::GREEN);
    // Focus holds cell indices x + 9 * y: 10 for (1,1) and 40 for (4,4). Five chameleons less
    // these two leave three for three gifts, so the chosen cells are certain even though their
    // order is not.
    stage.focus = {1 + 9 * 1, 4 + 9 * 4};
    Load(stage);
    std::vector<platform::Vector3> reported;
    bool called = false;
    Driver().AD_BonusItem(
        [&](std::vector<platform::Vector3> positions) {
            called = true;
            reported = positions;
        },
        0.2f, {ItemType::Bomb, ItemType::Line_X, ItemType::Line_Y},
        {ColorType::RED, ColorType::BLUE, ColorType::YELLOW});
    ASSERT_TRUE(called);
    std::set<std::pair<float, float>> got;
    for (const auto& p : reported) got.insert({p.x, p.y});
    std::set<std::pair<float, float>> want;
    for (CellXY c : {CellXY{2, 5}, CellXY{6, 2}, CellXY{7, 7}})
        want.insert({Cell(c.first, c.second)->GetBoardPos().x, Cell(c.first, c.second)->GetBoardPos().y});
    EXPECT_EQ(got, want);
    StepSeconds(0.8f);
    for (CellXY c : {CellXY{1, 1}, CellXY{4, 4}}) EXPECT_EQ(ItemAt(c.first, c.second)->m_ItemType, ItemType::Chameleon);
    std::multiset<ItemType> placed;
    for (CellXY c : {CellXY{2, 5}, CellXY{6, 2}, CellXY{7, 7}}) placed.insert(ItemAt(c.first, c.second)->m_ItemType);
    EXPECT_EQ(placed, (std::multiset<ItemType>{ItemType::Bomb, ItemType::Line_X, ItemType::Line_Y}));
    EXPECT_EQ(Driver().m_StepType, StepType::Matching);
}

TEST_F(ScoreBonus, AdvertGiftNeverReplacesTimeBombsThatAGoalCounts) {
    Stage stage = StageFromText(GridWith({}, "-"));
    PutPiece(stage, 3, 3, ItemType::TimeBomb, ColorType::RED);
    Load(stage);
    missions->List_MsInfo_PC = {MissionInfo{MissionType::OrderN, MissionKind::TimeBomb, 1}};
    // Filled with a dummy position, so an empty list afterwards proves that the callback ran and
    // reported no cell.
    std::vector<platform::Vector3> reported{{1, 1, 1}};
    Driver().AD_BonusItem([&](std::vector<platform::Vector3> positions) { reported = positions; }, 0.f,
                          {ItemType::Bomb}, {ColorType::RED});
    EXPECT_TRUE(reported.empty());
    StepSeconds(0.3f);
    EXPECT_EQ(ItemAt(3, 3)->m_ItemType, ItemType::TimeBomb);
    // Without the goal the time bomb is the last resort.
    missions->List_MsInfo_PC.clear();
    Driver().AD_BonusItem([&](std::vector<platform::Vector3> positions) { reported = positions; }, 0.f,
                          {ItemType::Bomb}, {ColorType::RED});
    EXPECT_EQ(reported.size(), 1u);
    StepSeconds(0.3f);
    EXPECT_EQ(ItemAt(3, 3)->m_ItemType, ItemType::Bomb);
}

TEST_F(ScoreBonus, BonusTimeTurnsEveryMoveLeftIntoABonusPieceCountsTheLabelDownAndClears) {
    Stage stage = StageFromText(GridWith({}));
    stage.limit_Move = 3;
    LoadStage(stage);
    const int bonusSounds = Plays("bonus_time");
    const int before = Driver().GameScore;
    Driver().SetMatchState(MatchState::BonusTime);
    // A bonus piece can stay on the board for many frames; a set of pointers counts it once.
    std::set<const Item*> bonusPieces;
    std::vector<int> shownMoves;
    ASSERT_TRUE(StepUntil([&] {
        for (Board* b : Driver().m_ListBoard)
            if (const Item* it = b->m_Item.Get();
                it && (it->m_ItemType == ItemType::BonusCross || it->m_ItemType == ItemType::BonusBomb))
                bonusPieces.insert(it);
        if (shownMoves.empty() || shownMoves.back() != screen->ShownMoves) shownMoves.push_back(screen->ShownMoves);
        return Driver().m_MatchState == MatchState::GameClear;
    }, 1800));
    EXPECT_EQ(bonusPieces.size(), 3u) << "one bonus piece per move left";
    EXPECT_EQ(screen->BonusBannerCount, 1);
    EXPECT_EQ(Plays("bonus_time"), bonusSounds + 1);
    EXPECT_EQ(Driver().m_CSD->limit_Move, 3) << "the record keeps its moves; bonus time counts its own";
    EXPECT_EQ(shownMoves.back(), 0);
    EXPECT_GT(Driver().GameScore, before);
    for (Board* b : Driver().m_ListBoard) {
        const Item* it = b->m_Item.Get();
        EXPECT_FALSE(it && (it->m_ItemType == ItemType::BonusCross || it->m_ItemType == ItemType::BonusBomb))
            << "every bonus piece burst before the clear: " << b->X << "," << b->Y;
    }
}

// Our rule: a settled board in bonus time with neither a plain piece to convert nor a special piece to burst can
// spend no more moves, so the stage clears with them unspent instead of waiting for ever.
TEST_F(ScoreBonus, BonusTimeWithNothingLeftToConvertClearsWithItsMovesUnspent) {
    Stage stage = StageFromText(GridWith({}, "-"));
    stage.limit_Move = 4;
    LoadStage(stage);
    Driver().SetMatchState(MatchState::BonusTime);
    Driver().SetStep(StepType::Clear);  // as the goal check leaves it
    ASSERT_TRUE(StepUntil([&] { return Driver().m_MatchState == MatchState::GameClear; }, 300));
    EXPECT_EQ(Driver().CreateCnt, 0);
    // The banner shows because moves were left, even though none can be spent; a stage that enters
    // bonus time with 0 moves shows none.
    EXPECT_EQ(screen->BonusBannerCount, 1);
    for (Board* b : Driver().m_ListBoard) EXPECT_EQ(b->m_Item.Get(), nullptr);
}
