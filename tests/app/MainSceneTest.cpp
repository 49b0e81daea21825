/*
 * Plays the match scene frame by frame with injected keys and clicks, and checks that the stage
 * player, the match driver, the status banner and the in-stage screen agree on stage, phase, moves
 * and goals. Input is queued first and takes effect in the frame stepped after it. The
 * StageStatusTextNames tests need no scene: they check the goal wording and its fitting directly,
 * after choosing the language, which is shared state that outlasts a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/Scenes.h"
#include "core/data/DataManager.h"
#include "core/table/TableDataManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/render/TextMetrics.h"
#include "platform/render/TextRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "support/FrameDriver.h"
#include "ui/StagePlayer.h"
#include "ui/StageStatusText.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/stage/GoalItem.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace {

class MainScene : public FrameDriver {
protected:
    // Saved preferences are wiped before the scene loads, so nothing kept by an earlier test
    // reaches it. RegisterScenes(2) makes stage 2 the one that opens, which the tests below count
    // on, and the closing Step runs the scene's first frame before a test looks at it.
    void SetUp() override {
        FrameDriver::SetUp();
        platform::PlayerPrefs::DeleteAll();
        RegisterScenes(2);
        ASSERT_TRUE(platform::SceneManager::LoadScene("Threematch"));
        Step();
    }
    void TearDown() override {
        FrameDriver::TearDown();
        platform::Templates::Clear();
    }
    // Looked up by name on each call, so no reference is kept from one scene to the next. The
    // scene must be loaded, as the result of Find is used unchecked.
    static StagePlayer& Player() {
        return *platform::Scene::Current().Find("StagePlayer")->GetComponent<StagePlayer>();
    }
    static StageStatusText& Status() {
        return *platform::Scene::Current().Find("StageStatus")->GetComponent<StageStatusText>();
    }
    static MatchManager& Driver() { return *MatchManager::Instance(); }
    void Key(char key) {
        platform::Input::InjectKey(key);
        Step();
    }
    // Press and release are both queued before a single Step, so a whole click takes one frame.
    void Click() {
        platform::Input::InjectPress({270, 480});
        platform::Input::InjectRelease({270, 480});
        Step();
    }
    // Waits a tenth of a second beyond the show time, so that rounding in the summed frame times
    // cannot leave the goals still showing.
    void Begin() { StepSeconds(StagePlayer::GoalsShowTime + 0.1f); }
    // Read from the packaged stage instead of being written into the tests, so that rebalancing a
    // stage does not break them. The stage must exist, since the optional is not checked.
    static std::string Moves(int stage) { return std::to_string(DataManager::LoadStage(stage)->limit_Move); }
    // What the in-stage screen shows, once its labels' punches have played.
    std::string ShownMoves() {
        Step(8);
        return UI_ThreeMatch::Instance->MoveLabel->text();
    }
    static std::string StageTitle() { return UI_ThreeMatch::Instance->Stage->text(); }
    static std::vector<std::string> GoalPictures() {
        std::vector<std::string> out;
        // Items that are switched off are passed over, so the list can be compared directly with
        // the stage's goals, in number and in order.
        for (GoalItem* g : UI_ThreeMatch::Instance->m_ListGoalItem)
            if (g->gameObject()->activeSelf()) out.push_back(g->m_Sprite->spriteName() + " " + g->m_Label->text());
        return out;
    }
};

TEST_F(MainScene, TheChosenStageShowsItsGoalsThenBeginsByItself) {
    const std::optional<Stage> record = DataManager::LoadStage(2);
    ASSERT_TRUE(record);
    EXPECT_EQ(Player().stage(), 2);
    EXPECT_EQ(Driver().m_StageIndex, 2);
    EXPECT_EQ(Player().phase(), StagePlayer::Phase::Goals);
    EXPECT_EQ(StageTitle(), "2 " + TableDataManager::GetLocalizeText(151));
    EXPECT_EQ(ShownMoves(), Moves(2));
    std::vector<std::string> goals;
    for (const MissionInfo& m : record->missionInfo)
        goals.push_back(GoalItem::GetMissionSpriteName(m.kind) + " " + std::to_string(m.count));
    EXPECT_EQ(GoalPictures(), goals);
    EXPECT_EQ(Status().Banner->text(), "Stage 2");

    Begin();
    EXPECT_EQ(Player().phase(), StagePlayer::Phase::Playing);
    EXPECT_EQ(Driver().m_MatchState, MatchState::Playing);
    EXPECT_EQ(Status().Banner->text(), "");
}

TEST_F(MainScene, AClickDuringTheGoalsBeginsTheStageButNotDuringPlay) {
    Click();
    EXPECT_EQ(Player().phase(), StagePlayer::Phase::Playing);
    Click();
    // Two more frames let a wrongly started stage show itself: its phase would be Goals again.
    Step(2);
    EXPECT_EQ(Player().phase(), StagePlayer::Phase::Playing);
    EXPECT_EQ(Player().stage(), 2);
}

TEST_F(MainScene, AfterAClearOrAFailAClickPlaysTheStageAgain) {
    Begin();
    Driver().SetMatchState(MatchState::GameClear);
    Step();
    EXPECT_EQ(Player().phase(), StagePlayer::Phase::Cleared);
    EXPECT_EQ(Status().Banner->text(), "Stage clear!");
    Click();
    EXPECT_EQ(Player().phase(), StagePlayer::Phase::Goals);
    EXPECT_EQ(Player().stage(), 2);
    EXPECT_EQ(ShownMoves(), Moves(2));

    Begin();
    // The reason is set before the state, so the frame that first sees GameFail already finds
    // Limit_Move and can show "Out of moves".
    MissionManager::Instance()->m_FailType = FailType::Limit_Move;
    Driver().m_MatchState = MatchState::GameFail;
    Step();
    EXPECT_EQ(Status().Banner->text(), "Out of moves");
    Click();
    EXPECT_EQ(Player().phase(), StagePlayer::Phase::Goals);
}

// From stage 2, 'r' stays at 2, 'n' goes to 3, two 'p' go to 2 and then 1, and a third 'p' stays
// at 1.
TEST_F(MainScene, KeysRestartOrStepThroughThePackagedStages) {
    Begin();
    Key('r');
    EXPECT_EQ(Player().phase(), StagePlayer::Phase::Goals);
    EXPECT_EQ(Player().stage(), 2);
    Key('n');
    EXPECT_EQ(Player().stage(), 3);
    EXPECT_EQ(Driver().m_StageIndex, 3);
    EXPECT_EQ(ShownMoves(), Moves(3));
    Key('p');
    Key('p');
    EXPECT_EQ(Player().stage(), 1);
    Key('p');  // there is no stage 0
    EXPECT_EQ(Player().stage(), 1);
    EXPECT_EQ(StageTitle(), "1 " + TableDataManager::GetLocalizeText(151));
}

// The same keys in a stage the game's own flow started would skip stages and hand boosters over for nothing.
TEST_F(MainScene, AStageOfTheGamesOwnFlowTakesNoDeveloperKeys) {
    Begin();
    // A StartStage of 0 marks the stage as started by the game's own flow. It is changed only
    // after Begin, because the fixture opens the scene the developer's way.
    Player().StartStage = 0;
    const int moves = Driver().m_CSD->limit_Move;
    Key('n');
    Key('p');
    Key('r');
    EXPECT_EQ(Player().stage(), 2);
    EXPECT_EQ(Player().phase(), StagePlayer::Phase::Playing) << "not started again";
    EXPECT_EQ(Driver().m_CSD->limit_Move, moves);
    Key('1');
    // -1 means that no booster is selected.
    EXPECT_EQ(UI_ThreeMatch::Instance->SelectedBooster, -1) << "no booster armed";
}

TEST(StageStatusTextNames, GoalsReadAsWordsWithTheirCounts) {
    TableDataManager::LocalTextSetting("en");
    EXPECT_EQ(StageStatusText::GoalText({MissionType::OrderN, MissionKind::StrawberryCake, 4}), "Strawberry Cake 4");
    EXPECT_EQ(StageStatusText::GoalText({MissionType::OrderS, MissionKind::Rainbow_Line, 0}), "Rainbow+Line done");
    EXPECT_EQ(StageStatusText::GoalText({MissionType::OrderN, MissionKind::S_Tree, 2}), "Sweet Tree 2");
    EXPECT_EQ(StageStatusText::GoalText({MissionType::OrderS, MissionKind::TimeBomb, 3}), "Time Bomb 3");
    const std::vector<MissionInfo> four(4, MissionInfo{MissionType::OrderN, MissionKind::Red, 3});
    // GoalsText puts three goals in a row, so the fourth starts a second line.
    EXPECT_EQ(StageStatusText::GoalsText(four), "Red 3    Red 3    Red 3\nRed 3");
}

TEST(StageStatusTextNames, EveryGoalKindHasANameInEachLanguage) {
    for (const char* language : {"en", "ko", "ja", "de", "fr"}) {
        TableDataManager::LocalTextSetting(language);
        // Starts at 1 to leave out None, whose name is empty, and walks the numbers up to Stele. A
        // kind added after Stele would not be checked until this bound is moved.
        for (int k = 1; k <= static_cast<int>(MissionKind::Stele); ++k) {
            const std::string name = StageStatusText::GoalName(static_cast<MissionKind>(k));
            EXPECT_FALSE(name.empty()) << language << " " << k;
            EXPECT_EQ(name.find("NULL"), std::string::npos) << language << " " << k;
            EXPECT_EQ(name.find('_'), std::string::npos) << "not the enum's name: " << name;
        }
    }
    TableDataManager::LocalTextSetting("de");
    EXPECT_EQ(StageStatusText::GoalText({MissionType::OrderN, MissionKind::Red, 0}), "Rot fertig");
    // Switches back to English, so that German does not carry over into later tests.
    TableDataManager::LocalTextSetting("en");
    EXPECT_EQ(StageStatusText::GoalName(MissionKind::None), "");
}

TEST(StageStatusTextNames, FourLongGoalsFitTheScreen) {
    TableDataManager::LocalTextSetting("en");
    const float width = 6.8f, size = 0.36f;
    const std::vector<MissionInfo> longest = {{MissionType::OrderS, MissionKind::Rainbow_Rainbow, 10},
                                              {MissionType::OrderN, MissionKind::StrawberryCake, 12},
                                              {MissionType::OrderS, MissionKind::Rainbow_Cross, 10},
                                              {MissionType::OrderN, MissionKind::ChocolatePiece, 30}};
    const StageStatusText::FittedText fit = StageStatusText::FitGoals(longest, size, width);
    // FitGoals breaks four long goals two and two, unlike the three and one of GoalsText, since
    // three of these names side by side would take more width.
    EXPECT_EQ(std::count(fit.text.begin(), fit.text.end(), '\n'), 1) << "two rows of two: " << fit.text;
    // The small allowance is for float rounding in the measured width.
    EXPECT_LE(platform::TextMetrics::Measure(fit.text, fit.fontSize).x, width + 1e-3f);
    EXPECT_LE(fit.fontSize, size);

    const std::vector<MissionInfo> two = {{MissionType::OrderN, MissionKind::Red, 3},
                                          {MissionType::OrderN, MissionKind::Blue, 4}};
    const StageStatusText::FittedText shortFit = StageStatusText::FitGoals(two, size, width);
    EXPECT_EQ(shortFit.text, "Red 3    Blue 4") << "short goals stay on one row at full size";
    // Exact equality is meant here: text that already fits must get its size back unscaled.
    EXPECT_EQ(shortFit.fontSize, size);
}

}  // namespace
