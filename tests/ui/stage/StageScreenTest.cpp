/*
 * Runs the in-stage screen frame by frame on a scripted stage and checks what a player would see
 * and hear: score, stars, goals, moves, boosters, collection icons and pooled effects. Most tests
 * call Play first, which loads the stage, waits for the board to rest and drops the sounds
 * recorded so far. They then call the screen directly, step time, and read labels, active flags
 * and the object pool. The driver, the save data and several singletons are shared with the
 * screen, so a test sets up its case by writing to them, often before Play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "core/pool/ObjectPool.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "core/util/Singleton.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/anim/Animator.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/object/GameObject.h"
#include "platform/render/TextMetrics.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "support/StageFixture.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/UIThreeMatchCollection.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/stage/GoalItem.h"
#include "ui/stage/ScreenSpace.h"
#include "ui/stage/UIBlock.h"

namespace {

// The raw string opens with a line break, so StageFromText receives an empty first line and then
// nine rows of nine cells.
constexpr const char* kPlainGrid = R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .)";

// A scripted stage on the real in-stage screen (built from its layout), stepped frame by frame.
class StageScreen : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // With any other backend the cast gives null; Play and TakeClips check for that, and
        // TakeClips then returns an empty list.
        recorder = dynamic_cast<platform::RecordingAudioBackend*>(&platform::Audio::Backend());
        for (const char* name : {"star1", "star2", "star3", "compose_follow me"}) {
            platform::AudioClip* clip = platform::AudioClips::Define(name, 0.2f);
            // The pointer for Dic_Sound is taken while clipSound still holds the Sound; the move
            // into m_List_Sound, which keeps it alive, has to come last.
            auto clipSound = std::make_unique<Sound>(sound, clip);
            clipSound->List_Source = sound->AudioObjs;
            sound->Dic_Sound.emplace(clip->Name(), clipSound.get());
            sound->m_List_Sound.push_back(std::move(clipSound));
        }
        ASSERT_TRUE(screen->built()) << screen->layoutError();
    }
    // Starts a stage with these goals, 20 moves and the 1000/2000/3000 thresholds, and waits for the idle step.
    void Play(std::vector<MissionInfo> goals = {{MissionType::OrderN, MissionKind::Red, 15}}, int64_t star3 = 3000) {
        Stage s = StageFromText(kPlainGrid);
        s.isOrderNMission = true;
        s.missionInfo = std::move(goals);
        s.limit_Move = 20;
        s.scoreStar1 = 1000;
        s.scoreStar2 = 2000;
        s.scoreStar3 = star3;
        LoadStage(s);
        Driver().SetMatchState(MatchState::Playing);
        // A fatal failure here leaves Play only, not the test that called it, so the checks after
        // Play still run and may fail too.
        ASSERT_TRUE(StepUntil([&] { return Driver().m_Step && Driver().m_StepType == StepType::Wait; }, 120));
        StepSeconds(0.2f);
        // Cleared after the settling time, so TakeClips returns only what the test itself sets
        // off.
        if (recorder) recorder->ClearEvents();
    }
    // Returns the clips played since the last call, in order, and empties the recorder, so a
    // second call straight after the first returns none.
    std::vector<std::string> TakeClips() {
        std::vector<std::string> out;
        if (!recorder) return out;
        for (const platform::AudioEvent& e : recorder->Events())
            if (e.kind == platform::AudioEvent::Kind::Play) out.push_back(e.clip);
        recorder->ClearEvents();
        return out;
    }
    std::vector<bool> Stars() const {
        std::vector<bool> out;
        for (platform::GameObject* s : screen->StarObj) out.push_back(s->activeSelf());
        return out;
    }
    GameData& Save() const { return *game->m_GameData; }
    int MovesLeft() const { return Driver().m_CSD->limit_Move; }
    platform::GameObject* Button(int i) const { return screen->List_CashItemButton[static_cast<size_t>(i)]; }
    // Depth is read from the button's "Icon" child, which must exist and carry a sprite. Arming a
    // booster raises this value.
    int IconDepth(int i) const { return Button(i)->transform()->Find("Icon")->gameObject()->GetComponent<platform::UISprite>()->depth(); }
    // Counts the copies in use, meaning the active ones, not those resting in the pool. The lookup
    // uses find, so asking for a name that has no pool gives 0 and does not create one.
    int Pooled(const char* name) const {
        int n = 0;
        if (auto it = ObjectPool::Instance->objectPools.find(name); it != ObjectPool::Instance->objectPools.end())
            for (const auto& copy : it->second) n += copy.Get() && copy->activeSelf();
        return n;
    }

    platform::RecordingAudioBackend* recorder = nullptr;
};

TEST_F(StageScreen, TheScoreCountsUpInCoarseStepsFillingTheGaugeAndLightingEachStarOnce) {
    Play();
    // Marks at fill 0.46 × threshold / third threshold, turned p / 0.53 × 180 − 85 degrees.
    EXPECT_NEAR(screen->Start1_Score_Percent, 0.1533f, 1e-4f);
    // The second mark is 0.46 × 2000 / 3000 = 0.3067, and the third always gets the full 0.46 when
    // its threshold isn't zero.
    EXPECT_NEAR(screen->Start2_Score_Percent, 0.3067f, 1e-4f);
    EXPECT_FLOAT_EQ(screen->Start3_Gauge_Percent, 0.46f);
    // For the first mark: 0.1533 / 0.53 × 180 − 85 = −32.9 degrees. The same sum gives 19.2 for
    // 0.3067 and 71.2 for 0.46.
    const float angles[3] = {-32.9f, 19.2f, 71.2f};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(screen->Score_trm[i]->localEulerZ(), angles[i], 0.1f);
    EXPECT_EQ(Stars(), (std::vector<bool>{false, false, false}));

    screen->ScoreUpdate(12345, false);
    std::vector<int64_t> shown;
    std::vector<std::vector<bool>> starsAt;
    const int ticksBefore = screen->ScoreTicks;
    // The limit of 100 entries ends the loop if the count never arrives; the expected run takes
    // 52.
    while (screen->ScoreRunning < 12345 && shown.size() < 100) {
        Step();
        shown.push_back(std::stoll(screen->ScoreLabel->text()));
        starsAt.push_back(Stars());
    }
    // The step shrinks with what is left: 12345 left goes by 5000, 7345 by 500 down to 845, then
    // by 50 down to 95, by 5 down to 5, and by 1 to the end. The indexes checked below are the
    // last frame of each step size.
    ASSERT_EQ(shown.size(), 52u) << "one step of 5000, thirteen of 500, fifteen of 50, eighteen of 5, five of 1";
    EXPECT_EQ(shown[0], 5000);
    EXPECT_EQ(shown[13], 11500);
    EXPECT_EQ(shown[28], 12250);
    EXPECT_EQ(shown[46], 12340);
    EXPECT_EQ(shown[51], 12345);
    EXPECT_EQ(starsAt[0], (std::vector<bool>{true, true, true})) << "5000 passes every mark in one tick";
    EXPECT_EQ(TakeClips(), (std::vector<std::string>{"star1", "star2", "star3"})) << "each star once, in order";
    // Uncapped, the fill would be 0.46 × 12345 / 3000, about 1.89.
    EXPECT_FLOAT_EQ(screen->ScoreGauge->fillAmount(), 0.53f) << "capped at the drawn arc";
    Step(3);
    // Three more frames add a single tick to the 52 that moved the number, which shows that the
    // count has stopped.
    EXPECT_EQ(screen->ScoreTicks - ticksBefore, 53) << "the tick that finds nothing left stops the count";
    EXPECT_EQ(screen->ScoreLabel->text(), "12345");
    EXPECT_TRUE(TakeClips().empty());
}

TEST_F(StageScreen, ANewScoreDuringACountContinuesFromTheShownValueAndStarsFollowTheirMarks) {
    Play();
    // The second argument marks the count at stage start, which lights stars without their sounds.
    screen->ScoreUpdate(1500, true);
    Step(2);  // 500, then 1000
    EXPECT_EQ(screen->ScoreLabel->text(), "1000");
    EXPECT_EQ(Stars(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(TakeClips().empty()) << "the stage-start count lights stars silently";
    screen->ScoreUpdate(2100, false);
    Step();
    EXPECT_EQ(screen->ScoreLabel->text(), "1500") << "from 1000 on display by 500";
    // From 1500 only 600 is left, so the count goes on by 50 and smaller steps, and passes the
    // second mark at 2000 on the way.
    StepUntil([&] { return screen->ScoreRunning == 2100; });
    EXPECT_EQ(Stars(), (std::vector<bool>{true, true, false}));
    EXPECT_NEAR(screen->ScoreGauge->fillAmount(), 0.46f * 2100 / 3000, 1e-5f);
    // The first star was already lit by the silent count, so it gets no late sound here.
    EXPECT_EQ(TakeClips(), std::vector<std::string>{"star2"});

    // A label that does not read as a number counts from 0.
    screen->ScoreLabel->SetText("--");
    screen->ScoreUpdate(3, false);
    Step();
    // With only 3 to go the step is 1, so the first frame shows 1.
    EXPECT_EQ(screen->ScoreLabel->text(), "1");
}

TEST_F(StageScreen, WithoutAThirdThresholdTheGaugeStaysEmpty) {
    // Gauge and star marks are fractions of the third threshold, so with 0 there is nothing to
    // measure against. The stars stay dark even though 4000 is above the first two thresholds,
    // while the number still counts up.
    Play({{MissionType::OrderN, MissionKind::Red, 15}}, 0);
    screen->ScoreUpdate(4000, false);
    StepSeconds(1.f);
    EXPECT_EQ(screen->ScoreLabel->text(), "4000");
    EXPECT_FLOAT_EQ(screen->ScoreGauge->fillAmount(), 0.f);
    EXPECT_EQ(Stars(), (std::vector<bool>{false, false, false}));
}

TEST_F(StageScreen, GoalIconsAreLaidOutForOneToFourGoalsAndShowChecksWhenMet) {
    // The x positions for each number of goals are centred on 0: two or three icons stand 60
    // apart, four stand 50 apart.
    const std::vector<std::vector<float>> places = {{0}, {-30, 30}, {-60, 0, 60}, {-75, -25, 25, 75}};
    const MissionKind kinds[] = {MissionKind::Red, MissionKind::Bread, MissionKind::Rainbow_Line, MissionKind::Stele};
    for (size_t n = 1; n <= 4; ++n) {
        std::vector<MissionInfo> goals;
        for (size_t i = 0; i < n; ++i) goals.push_back({MissionType::OrderN, kinds[i], static_cast<int>(10 + i)});
        // The same screen is set up again with one goal more each time, so each call has to place
        // the earlier icons anew as well as show the next one.
        screen->MissionInit(goals);
        for (size_t i = 0; i < 4; ++i) {
            GoalItem* g = screen->m_ListGoalItem[i];
            ASSERT_EQ(g->gameObject()->activeSelf(), i < n) << n << " goals, icon " << i;
            // Icons past the number of goals only have to be hidden; their position and text don't
            // matter.
            if (i >= n) continue;
            EXPECT_FLOAT_EQ(g->transform()->localPosition().x, places[n - 1][i]);
            EXPECT_EQ(g->m_Sprite->spriteName(), GoalItem::GetMissionSpriteName(kinds[i]));
            EXPECT_EQ(g->m_Label->text(), std::to_string(10 + i));
        }
    }
    EXPECT_EQ(GoalItem::GetMissionSpriteName(MissionKind::Bread), "panel_bread_01");
    EXPECT_EQ(GoalItem::GetMissionSpriteName(MissionKind::Stele), "panel_Stele");
    EXPECT_EQ(GoalItem::GetMissionSpriteName(static_cast<MissionKind>(41)), "");
    // Both a count of exactly 0 and one that has gone below it mean the goal is met: the check
    // replaces the number.
    for (int count : {0, -2}) {
        screen->MissionUpdate(1, {MissionType::OrderN, MissionKind::Bread, count});
        EXPECT_FALSE(screen->m_ListGoalItem[1]->m_Label->gameObject()->activeSelf());
        EXPECT_TRUE(screen->m_ListGoalItem[1]->m_Check->gameObject()->activeSelf());
    }
    // The flag makes the label show the number as a percentage.
    screen->m_ListGoalItem[1]->SetLabel(40, true);
    EXPECT_EQ(screen->m_ListGoalItem[1]->m_Label->text(), "40%");
}

TEST_F(StageScreen, AGoalPictureFliesIntoItsIconAndCallsBackOnce) {
    Play();
    for (int sequence : {0, 7}) {
        int calls = 0;
        // The callback holds calls by reference, so the flight must end within this pass of the
        // loop, which the StepUntil below waits for.
        screen->StartCoroutine(screen->GetMissionItemAnim(platform::Ref<platform::GameObject>(ItemAt(4, 4)->gameObject()), 0,
                                                          MissionKind::Red, sequence, false, [&] { ++calls; }));
        // No frame has been stepped yet: the picture leaves the pool as soon as the coroutine
        // starts.
        EXPECT_EQ(Pooled(UI_ThreeMatch::PF_GetMissionItem), 1);
        StepSeconds(0.3f);
        EXPECT_EQ(calls, 0) << "still on its way";
        ASSERT_TRUE(StepUntil([&] { return calls > 0; }, 240)) << "sequence " << sequence << " lands";
        // Ten more frames give a second callback the chance to show up before the count is
        // checked.
        Step(10);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Pooled(UI_ThreeMatch::PF_GetMissionItem), 0) << "back in the pool";
    }
}

TEST_F(StageScreen, AFloatingScoreShowsItsColourAndReturnsToThePool) {
    Play();
    screen->ScoreText(120, Cell(2, 3)->GetBoardPos(), ColorType::BLUE);
    ASSERT_EQ(Pooled(UI_ThreeMatch::PF_ScoreText), 1);
    platform::GameObject* copy = nullptr;
    // The pool's list also keeps resting copies, so the one on screen is found by its active flag.
    for (const auto& c : ObjectPool::Instance->objectPools[UI_ThreeMatch::PF_ScoreText])
        if (c.Get() && c->activeSelf()) copy = c.Get();
    auto* label = copy->GetComponent<platform::UILabel>();
    EXPECT_EQ(label->text(), "120");
    EXPECT_EQ(label->color(), platform::Color::FromRgb(0x00a0ff));
    EXPECT_EQ(label->outlineColor(), platform::Color::FromRgb(0x00507d));
    // The text is still there after 1.4 seconds and gone after 1.6, so its life ends between the
    // two.
    StepSeconds(1.4f);
    EXPECT_EQ(Pooled(UI_ThreeMatch::PF_ScoreText), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(Pooled(UI_ThreeMatch::PF_ScoreText), 0);
}

// The scores of one cascade never run together: a line of three and a column of three, shown in one frame, leave
// every printed text clear of the others; a score shown after they have gone sits on its own cell again.
TEST_F(StageScreen, FloatingScoresOfOneCascadeStayApart) {
    Play();
    // Collects the labels of the score texts now on screen; copies resting in the pool are left
    // out.
    auto shownLabels = [&] {
        std::vector<platform::UILabel*> out;
        for (const auto& c : ObjectPool::Instance->objectPools[UI_ThreeMatch::PF_ScoreText])
            if (c.Get() && c->activeSelf()) out.push_back(c->GetComponent<platform::UILabel>());
        return out;
    };
    struct Rect {
        float x0, y0, x1, y1;
    };
    // The rectangle the text covers: its measured size times the label's world scale, half to each
    // side of the label's position. A label still growing would give too small a rectangle, hence
    // the wait before it is used.
    auto printed = [](platform::UILabel* l) {
        const platform::Vector3 at = l->transform()->position();
        const platform::Vector3 s = l->transform()->lossyScale();
        const platform::Vector2 text = platform::TextMetrics::Measure(l->text(), l->fontSize(), 0, l->font());
        const float w = text.x * s.x / 2, h = text.y * s.y / 2;
        return Rect{at.x - w, at.y - h, at.x + w, at.y + h};
    };
    for (const char* shape : {"row", "column"}) {
        SCOPED_TRACE(shape);
        for (int k = 0; k < 3; ++k) {
            // Three neighbouring cells either way: the row varies the first index from 3 to 5, the
            // column the second.
            const Board* cell = shape[0] == 'r' ? Cell(3 + k, 4) : Cell(4, 3 + k);
            screen->ScoreText(100, cell->GetBoardPos(), ColorType::RED);
        }
        StepSeconds(0.35f);  // every text at its resting size
        const std::vector<platform::UILabel*> labels = shownLabels();
        ASSERT_EQ(labels.size(), 3u);
        for (size_t a = 0; a < labels.size(); ++a)
            for (size_t b = a + 1; b < labels.size(); ++b) {
                const Rect p = printed(labels[a]), q = printed(labels[b]);
                // Two rectangles overlap only if they do so on both axes. The comparisons are
                // strict, so texts whose edges just touch count as apart.
                EXPECT_FALSE(p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1) << a << " runs into " << b << ": " << p.x0 << "," << p.y0 << "," << p.x1 << "," << p.y1 << " / " << q.x0 << "," << q.y0 << "," << q.x1 << "," << q.y1;
            }
        // The row's texts have to be gone before the column is shown, or they would be counted
        // among its three labels and could push them aside.
        StepSeconds(1.6f);
        ASSERT_TRUE(shownLabels().empty());
    }
    screen->ScoreText(100, Cell(4, 4)->GetBoardPos(), ColorType::RED);
    const std::vector<platform::UILabel*> alone = shownLabels();
    ASSERT_EQ(alone.size(), 1u);
    // With no other text on screen nothing moves this one, so it sits where its cell's board
    // position falls in interface space.
    const platform::Vector3 home = BoardToInterface(Cell(4, 4)->GetBoardPos());
    EXPECT_NEAR(alone[0]->transform()->position().x, home.x, 1e-4);
    EXPECT_NEAR(alone[0]->transform()->position().y, home.y, 1e-4);
}

TEST_F(StageScreen, MovesPunchWarnAndCountUpAnAdvertsGain) {
    Play();
    screen->MoveLimitSetting(5);
    Step();
    // The new number is held back while the label punches: one frame in it still reads 20, and
    // 0.12 seconds later it reads 5.
    EXPECT_EQ(screen->MoveLabel->text(), "20") << "shown when the punch ends";
    StepSeconds(0.12f);
    EXPECT_EQ(screen->MoveLabel->text(), "5");
    screen->MoveWarning();
    EXPECT_TRUE(screen->m_5moveAnim->GetCurrentStateInfo().IsName("HurryUp"));
    EXPECT_EQ(Pooled(UI_ThreeMatch::PF_MoveWarning), 1);
    // Bonus time ends the blinking of the warning by moving the same animator on to its idle
    // state.
    screen->BonusTime();
    EXPECT_TRUE(screen->m_5moveAnim->GetCurrentStateInfo().IsName("HurryUp_Idle"));

    bool ended = false;
    // Counts from the given 20 up by the given 5, not from the label, which still reads 5 when
    // this starts. That is why the first new text is 21.
    screen->StartCoroutine(screen->CO_ADMoveLimitSetting(20, 5, [&] { ended = true; }));
    std::vector<std::string> seen;
    for (int i = 0; i < 240 && !ended; ++i) {
        Step();
        // Only changes of text are kept, so the list doesn't depend on how many frames each number
        // stays up.
        if (seen.empty() || seen.back() != screen->MoveLabel->text()) seen.push_back(screen->MoveLabel->text());
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "21", "22", "23", "24", "25"}));
}

TEST_F(StageScreen, EveryMoveShowsItsCountThroughTheFewMovesWarning) {
    Play();
    // Starting at 7 makes the count cross the few-moves warning partway through the loop, where
    // the warning and the label's punch meet.
    Driver().m_CSD->limit_Move = 7;
    std::vector<std::string> shown;
    for (int move = 0; move < 7; ++move) {
        MissionManager::Instance()->MoveLimitApply();
        // Longer than the punch, so each number has been written before it is read.
        StepSeconds(0.2f);
        shown.push_back(screen->MoveLabel->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"6", "5", "4", "3", "2", "1", "0"}));
    // The punches scale the label; after seven of them it must be back at exactly 1, with nothing
    // left over.
    EXPECT_EQ(screen->MoveLabel->transform()->localScale().x, 1.f);
}

TEST_F(StageScreen, CombosAboveThreeShowTheirBannerAndVoice) {
    Play();
    screen->ComboText(3);
    EXPECT_EQ(Pooled(UI_ThreeMatch::PF_TextCombo), 0);
    screen->ComboText(9);
    EXPECT_EQ(Pooled(UI_ThreeMatch::PF_TextCombo), 1);
    EXPECT_EQ(TakeClips(), std::vector<std::string>{"compose_follow me"});
    // The banner goes back to the pool by itself within 1.3 seconds.
    StepSeconds(1.3f);
    EXPECT_EQ(Pooled(UI_ThreeMatch::PF_TextCombo), 0);
}

TEST_F(StageScreen, TheStageLabelNamesSpecialStagesByTheirLastDigit) {
    // Stage 10003 ends in 3 and reads "LEVEL S3". Stage 10000 ends in 0, so it keeps its full
    // number, followed by the localized text 151.
    for (const auto& [index, text] : std::vector<std::pair<int, std::string>>{
             {10003, "LEVEL S3"}, {10000, "10000 " + TableDataManager::GetLocalizeText(151)}}) {
        Driver().m_StageIndex = index;
        screen->UI_Init();
        EXPECT_EQ(screen->Stage->text(), text);
    }
}

TEST_F(StageScreen, TheBlockerEdgesMeetTheFirstAndLastUsedRows) {
    Play();
    // The rows are measured from the game field's own height, so the expected edges hold wherever
    // the field stands.
    const float fieldY = Driver().GameField->transform()->position().y;
    struct Case {
        int top, bottom;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 3}, Case{0, 4}}) {
        Driver().TopEmptyCnt = c.top;
        Driver().BottomEmptyCnt = c.bottom;
        // Switching the blocker off and on makes it place its edges again from the counts just
        // set.
        screen->UI_Block->SetActive(false);
        screen->UI_Block->SetActive(true);
        auto* block = screen->UI_Block->GetComponent<UIBlock>();
        platform::Vector2 min, max;
        block->Top_spr->WorldCorners(min, max);
        // A cell is 0.72 high, so the field's top edge is 0.36 above the first row's centre, and
        // each empty row lowers it by 0.72. Two empty rows give 0.36 − 1.44 = −1.08 from the
        // field's height.
        EXPECT_NEAR(min.y, BoardToInterface({0, fieldY + 0.36f - 0.72f * c.top, 0}).y, 1e-3f) << c.top;
        block->Bottom_spr->WorldCorners(min, max);
        // The nine rows are 9 × 0.72 = 6.48 high. With three empty rows at the bottom the edge
        // lies at 0.36 − 6.48 + 2.16 = −3.96. Here the upper edge of the bottom sprite counts, as
        // the lower edge of the top sprite did above.
        EXPECT_NEAR(max.y, BoardToInterface({0, fieldY + 0.36f - 6.48f + 0.72f * c.bottom, 0}).y, 1e-3f) << c.bottom;
    }
    // With nothing empty the edges are the board's own: half a cell beyond the outer cells' centres.
    Driver().TopEmptyCnt = Driver().BottomEmptyCnt = 0;
    screen->UI_Block->SetActive(false);
    screen->UI_Block->SetActive(true);
    platform::Vector2 min, max;
    screen->UI_Block->GetComponent<UIBlock>()->Top_spr->WorldCorners(min, max);
    // The same edge worked out from a real cell's position, which ties the sums above to where the
    // board draws its cells.
    EXPECT_NEAR(min.y, BoardToInterface(Cell(0, 0)->GetBoardPos()).y + 0.36f, 0.01f);
}

TEST_F(StageScreen, BoostersArmLiftTheirButtonAboveTheBlockerAndSpendOneOnACell) {
    // One hammer, none of the second booster and two lightnings, so the three buttons cover the
    // spend, shop and refusal cases.
    Save().MyItemCnt = {1, 0, 2};
    Play();
    for (int i = 0; i < 3; ++i) screen->CashItemUpdate(i);
    EXPECT_TRUE(screen->List_CashItemPlus[1]->activeSelf()) << "none owned: the plus marker";
    EXPECT_EQ(screen->List_CashItemLabel[2]->text(), "2");

    // None owned: the shop opens for it and nothing is armed.
    screen->ButtonClick(Button(1));
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(popups->OpenSlots.empty());
    EXPECT_EQ(popups->OpenSlots.back(), 15);
    // The screen remembers which booster was asked for, so the shop can offer that one.
    EXPECT_EQ(screen->BuyItemKind, 1);
    EXPECT_EQ(Driver().m_TouchState, TouchState::Switching);
    popups->Popup_Pop();

    // The resting depth, read before anything is armed; later checks compare with it to see
    // whether a button is up or down.
    const int depth = IconDepth(0);
    screen->ButtonClick(Button(0));
    EXPECT_EQ(screen->SelectCashItem, CashItem::Hammer);
    EXPECT_EQ(Driver().m_TouchState, TouchState::CashItemUse);
    EXPECT_TRUE(screen->UI_Block->activeSelf());
    // The lift puts the icon above the blocker that covers the rest of the screen, so the armed
    // button can still be seen and pressed to disarm it.
    EXPECT_EQ(IconDepth(0), depth + 1001);
    screen->ButtonClick(Button(0));
    EXPECT_EQ(screen->SelectCashItem, CashItem::None) << "pressed again: disarmed";
    EXPECT_FALSE(screen->UI_Block->activeSelf());
    EXPECT_EQ(IconDepth(0), depth);

    // Straight from one booster to another: the first button goes back down.
    screen->ButtonClick(Button(0));
    screen->ButtonClick(Button(2));
    EXPECT_EQ(screen->SelectCashItem, CashItem::Lightning);
    EXPECT_EQ(IconDepth(0), depth);
    EXPECT_EQ(IconDepth(2), depth + 1001);
    Cell(3, 3)->m_Item->m_Color = ColorType::None;
    screen->CashItemUse(Cell(3, 3));
    EXPECT_EQ(screen->SelectCashItem, CashItem::Lightning) << "a colourless piece takes no thunder";
    // A refused tap costs nothing and leaves the booster armed, so the player can pick another
    // cell.
    EXPECT_EQ(Save().MyItemCnt[2], 2);
    // Lightning is still armed here, so this press switches straight to the hammer for the next
    // step.
    screen->ButtonClick(Button(0));

    // The hammer on a cell: spent and stored at the tap, counted as used once its scene has played.
    screen->CashItemUse(Cell(4, 4));
    EXPECT_EQ(Save().MyItemCnt[0], 0);
    // The default of −1 tells a stored 0 apart from a value that was never written.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem0", -1), 0);
    EXPECT_TRUE(screen->List_CashItemPlus[0]->activeSelf());
    EXPECT_EQ(screen->SelectCashItem, CashItem::None);
    EXPECT_EQ(IconDepth(0), depth);
    EXPECT_EQ(Driver().m_TouchState, TouchState::Switching);
    // Spending and counting are separate: the item has left the save already, but CashUseCnt waits
    // for the scene to finish.
    EXPECT_EQ(screen->CashUseCnt[0], 0);
    // The hammer stays in view through its swing after the strike.
    StepSeconds(UI_ThreeMatch::HammerStrikeAt + 0.1f);
    EXPECT_EQ(Pooled(UI_ThreeMatch::PF_Cash_Hammer), 1);
    EXPECT_EQ(screen->CashUseCnt[0], 0);
    // Together with the wait above this comes to the swing's full length plus 0.1 seconds, so the
    // hammer has gone back to the pool.
    StepSeconds(UI_ThreeMatch::HammerSwingLength - UI_ThreeMatch::HammerStrikeAt);
    EXPECT_EQ(screen->CashUseCnt[0], 1);
    EXPECT_EQ(Pooled(UI_ThreeMatch::PF_Cash_Hammer), 0);

    // While the board is busy nothing arms.
    Driver().m_StepType = StepType::Matching;
    // No frame is stepped between setting the step type and the press, so the driver can't change
    // it back first.
    screen->ButtonClick(Button(2));
    EXPECT_EQ(screen->SelectCashItem, CashItem::None);
    Driver().m_StepType = StepType::Wait;
    // The pause button goes through the same ButtonClick as the boosters, told apart by the object
    // passed in.
    screen->ButtonClick(
        screen->LayoutRoot()->transform()->Find("ThreeMatch_Obj/Bottom_Anchor/BOTTOM_UI/Bottom_UI_NoEditor/Pause")->gameObject());
    EXPECT_EQ(popups->OpenSlots.back(), 17);
}

TEST_F(StageScreen, ACoverOpensWhenTheMapReachesItsStage) {
    auto* map = MakeObject("StageItemManager")->AddComponent<StageItemManager>();
    // The frontier counts over all parts; the position within the part does not decide.
    map->CurrentPart = 1;
    map->CurrentStage = 0;
    // The closed case has to run first: each pass resets the flag in the save data but not the
    // stored preference, which stays true once a cover has opened.
    for (const auto& [reached, opens] : std::vector<std::pair<int, bool>>{{5, false}, {6, true}}) {
        Save().ItemCovers1 = false;
        // The frontier is set before Play because the cover is decided while the stage starts.
        map->TotalnowStage = reached;
        Play();
        EXPECT_EQ(Save().ItemCovers1, opens) << reached;
        EXPECT_EQ(SecurityPlayerPrefs::GetBool("ItemCovers1", false), opens);
        EXPECT_EQ(screen->m_Covers[0]->activeSelf(), !opens);
        EXPECT_EQ(screen->m_ItmeEffect[0]->activeSelf(), opens) << "the new booster is highlighted";
    }
    // The last pass left the booster open and highlighted, so this press is its first.
    screen->ButtonClick(Button(0));
    EXPECT_FALSE(screen->m_ItmeEffect[0]->activeSelf()) << "until its button is first pressed";
}

TEST_F(StageScreen, ABoosterTakenAlongIsOpenFromTheFrontierOfItsCover) {
    auto* map = MakeObject("StageItemManager")->AddComponent<StageItemManager>();
    // With all three covers still closed in the save, the answers below can come only from the
    // frontier.
    Save().ItemCovers1 = Save().ItemCovers2 = Save().ItemCovers3 = false;
    map->CurrentPart = 2;
    map->CurrentStage = 0;
    struct Case { int frontier; bool open[3]; };
    // A frontier of 5 opens none, 11 the first two and 17 all three. The part and the stage within
    // it stay fixed, so they can't be what changes the result.
    for (const Case& c : {Case{5, {false, false, false}}, Case{11, {true, true, false}}, Case{17, {true, true, true}}}) {
        map->TotalnowStage = c.frontier;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(UI_ThreeMatch::BoosterOpen(i), c.open[i]) << c.frontier << " " << i;
    }
}

TEST_F(StageScreen, CollectionIconsGrowInOneByOneThenTheMoveBonusFliesToTheMoves) {
    // The rows are written into the shared table itself. Type 0 rows are the move bonus, and the
    // one for level 2 carries the 3 moves that take the count from 20 to 23.
    auto& rows = Singleton<TableDataManager>::Instance()->m_Collection;
    rows = {{0, 0, 0, 0}, {1, 0, 1, 1}, {2, 0, 3, 2}, {3, 1, 0, 0}, {4, 1, 50, 1}, {5, 2, 0, 0}};
    for (auto& r : rows) r.icon = r.type == 0 ? "collection_move" : "collection_gold";
    Save().AddMoveLevel = 2;
    Save().AddGoldLevel = 1;
    Save().AddScoreLevel = 0;
    auto* map = MakeObject("StageItemManager")->AddComponent<StageItemManager>();
    map->TotalnowStage = 18;  // the next stage is 19: too early
    Play();
    UIThreeMatchCollection* c = screen->m_Collection;
    c->SetAnimation(0);
    StepSeconds(2.f);
    EXPECT_FALSE(c->Collections[0]->gameObject()->activeSelf());
    EXPECT_EQ(MovesLeft(), 20);

    // The next stage is now 25, far enough along for the bonus to play.
    map->TotalnowStage = 24;
    // The first icon shows in the same call, before any frame is stepped; each later one waits its
    // turn.
    c->SetAnimation(0);
    EXPECT_TRUE(c->Collections[0]->gameObject()->activeSelf());
    EXPECT_FALSE(c->Collections[1]->gameObject()->activeSelf()) << "the next icon waits for the first";
    StepSeconds(0.45f);
    EXPECT_TRUE(c->Collections[1]->gameObject()->activeSelf());
    // An icon whose level is 0 is passed over and stays hidden.
    EXPECT_FALSE(c->Collections[2]->gameObject()->activeSelf()) << "no score level";
    EXPECT_EQ(MovesLeft(), 20);
    StepSeconds(0.45f);
    EXPECT_TRUE(c->CollectionEffects[0]->activeSelf()) << "the move icon glows while its token flies";
    StepSeconds(0.6f);
    // About 1.5 seconds after the start. The moves are added when the token lands, not when the
    // icon appears, so the number changes as the player sees it arrive.
    EXPECT_EQ(MovesLeft(), 23) << "the level's reward arrives with the token";
    StepSeconds(0.5f);
    EXPECT_FALSE(c->CollectionEffects[0]->activeSelf());
    // The flag must drop at the end, as it marks that the collection scene is still playing.
    EXPECT_FALSE(Driver().isCollectionTime);
}

}  // namespace

namespace {

TEST_F(StageScreen, TheCheatClearPairsTheFirstTwoPlainPiecesAndNeedsTwo) {
    Play();
    game->isCheatModeOn = true;
    game->SetGameState(GAMESTATE::ThreeMatch);
    std::vector<Board*> plain;
    // Plain pieces are gathered in the order of the driver's board list, the order in which the
    // cheat picks its pair.
    for (Board* b : Driver().m_ListBoard)
        if (b->m_Item && b->m_Item->m_ItemType == ItemType::Normal) plain.push_back(b);
    // Leaves only the first plain piece on the board.
    for (size_t i = 1; i < plain.size(); ++i) plain[i]->ItemDestroy();
    // The swap pair is static and may hold pieces from earlier play, so it is emptied before the
    // checks for null mean anything.
    Item::Swap_A = Item::Swap_B = nullptr;
    screen->clickButtonCheatClear();
    EXPECT_EQ(Item::Swap_A, nullptr) << "one plain piece makes no pair";

    // Puts a second plain piece on the board, on a cell other than the first one's.
    plain[2]->GenItem(ItemType::Normal, ColorType::BLUE, 0, false, false, false);
    Item* first = nullptr;
    // Walks the list again to see which of the two pieces comes first; that one must become
    // Swap_A.
    for (Board* b : Driver().m_ListBoard)
        if (b == plain[0] || b == plain[2]) {
            first = b->m_Item.Get();
            break;
        }
    // Two pieces are there now, so if nothing is paired the cheat flag alone is the reason.
    game->isCheatModeOn = false;
    screen->clickButtonCheatClear();
    EXPECT_EQ(Item::Swap_A, nullptr) << "only in cheat mode";
    game->isCheatModeOn = true;
    screen->clickButtonCheatClear();
    EXPECT_EQ(Item::Swap_A, first);
    ASSERT_NE(Item::Swap_B, nullptr);
    EXPECT_NE(Item::Swap_B, first);
}

TEST_F(StageScreen, WithoutAScoreLevelTheScoreBonusStillStartsBonusTime) {
    Play();
    // All levels at zero, so there is no icon to play before bonus time.
    screen->m_Collection->CollectionLevels = {0, 0, 0};
    Driver().m_MatchState = MatchState::BonusTime;
    // The banner count runs on, so the check compares it with the value from before the call.
    const int banners = screen->BonusBannerCount;
    screen->m_Collection->StartScoreAction();
    // Checked before any frame is stepped: without a score level there is no scene to wait for,
    // and the flag is already down.
    EXPECT_FALSE(Driver().isCollectionTime);
    StepSeconds(3.f);
    EXPECT_EQ(screen->BonusBannerCount, banners + 1) << "bonus time began";
}

}  // namespace
