/*
 * Checks what starting a stage does and what it reports. Recording subclasses of the screen and
 * the goal popup write their calls to a shared journal, which shows the order of the set-up steps.
 * Other tests start stages by number, by stored key and from the configuration, or try a number
 * without a record. The rest end a stage and compare the analytics events, attribution events and
 * saved counters, clearing the sent events first so that only the step under test is seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Border.h"
#include "board/items/Item.h"
#include "core/data/DataManager.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "engine/MatchManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/Attribution.h"
#include "services/FirebaseManager.h"
#include "support/StageFixture.h"
#include "ui/GameManager.h"
#include "ui/GamePlayConfig.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

// Shared by the recorders and the tests, because the fixture creates the recorders and the tests
// hold no journal of their own. StageStart::SetUp empties it, or entries from an earlier test
// would stand in front.
std::vector<std::string> journal;

// True once cell (0,0) points at the very Stage the manager holds. Cells still tied to a previous
// stage give false, as does a missing manager or stage.
bool CellsReady() {
    MatchManager* mm = MatchManager::Instance();
    return mm && mm->m_CSD && mm->GetBoard(0, 0)->m_CSD == mm->m_CSD.get();
}

// Each override runs the real method first and writes its entry afterwards, so a recorded call
// made inside another would appear before the outer one.
class RecordingScreen : public UI_ThreeMatch {
public:
    void UI_Init() override {
        UI_ThreeMatch::UI_Init();
        journal.push_back("UI_Init");
    }
    void ScoreUIInit() override {
        UI_ThreeMatch::ScoreUIInit();
        journal.push_back("ScoreUIInit");
    }
    void ScoreUpdate(int score, bool init) override {
        UI_ThreeMatch::ScoreUpdate(score, init);
        journal.push_back("ScoreUpdate " + std::to_string(score) + (init ? " init" : ""));
    }
    void MoveLimitSetting(int cnt) override {
        UI_ThreeMatch::MoveLimitSetting(cnt);
        // The " cells" ending tells whether the cells already belonged to the current stage when
        // the moves were set; it is what places this call before or after their set-up.
        journal.push_back("Moves " + std::to_string(cnt) + (CellsReady() ? " cells" : ""));
    }
};

class RecordingMissionPop : public MissionPop {
public:
    void MissioninfoSetting(Stage* stage) override {
        MissionPop::MissioninfoSetting(stage);
        const Popup_Manager* pm = Popup_Manager::INSTANCE;
        // Records the most recently opened slot and the number of colours chosen so far, so the
        // entry shows that the popup is already open and the colours are still to come.
        journal.push_back("Goals in slot " + std::to_string(pm->OpenSlots.back()) + ", colours " +
                          std::to_string(MatchManager::Instance()->m_AppearColor.size()));
    }
};

class StageStart : public StageFixture {
protected:
    // These two hooks put the recorders where the fixture places its screen and goal popup, so a
    // stage start runs through them.
    UI_ThreeMatch* AddScreen(platform::GameObject* object) override { return object->AddComponent<RecordingScreen>(); }
    void AddMissionPop(platform::GameObject* slot) override { slot->AddComponent<RecordingMissionPop>(); }
    void SetUp() override {
        journal.clear();
        StageFixture::SetUp();
    }
    std::vector<std::string> EventTexts() const {
        std::vector<std::string> out;
        // An event carries either a number or a text, and isInt tells which field to read. A score
        // of 1200 for stage 15 reads "STAGE Stage_00015_score 1200".
        for (const AnalyticsEvent& e : FirebaseManager::Instance().SentEvents())
            out.push_back(e.name + " " + e.paramName + " " + (e.isInt ? std::to_string(e.intValue) : e.textValue));
        return out;
    }
};

}  // namespace

TEST_F(StageStart, SetUpRunsInItsOrder) {
    // Three stored fails must be in place before the load, since the difficulty aid acts during
    // set-up: the journal expects 20 moves first and 23 later.
    SSD record;
    record.FailCount = 3;
    game->m_GameData->SSD_Save(12, record);
    Stage stage = StageFromText(GridWith({}));
    stage.limit_Move = 20;
    stage.missionInfo.push_back({MissionType::OrderN, MissionKind::Red, 15});
    // LoadStage receives only the stage data, so the number that selects the saved record is set
    // by hand beforehand.
    Driver().m_StageIndex = 12;
    LoadStage(stage);

    const std::vector<std::string> expected = {
        "ScoreUpdate 0 init",        // VariableInit
        "UI_Init",                   // the screen resets
        "Moves 20",                  // goals and moves
        "ScoreUIInit",
        "Goals in slot 6, colours 0",  // goal popup opened and filled before the colours are chosen
        "Moves 23",                  // difficulty aid, before the cells are set up
    };
    // Whole lists are compared, so a call that is missing, repeated or out of order fails the
    // test.
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(CellsReady());
    EXPECT_EQ(Driver().m_AppearColor.size(), 6u);
    EXPECT_EQ(border->m_Points.size(), 81u);  // outline around the full cells
    EXPECT_EQ(Driver().m_ListDropStart.size(), 9u);
    EXPECT_NE(ItemAt(4, 4), nullptr);
    EXPECT_EQ(Driver().m_MatchState, MatchState::PrepareGame);
    EXPECT_TRUE(Driver().GameField->activeSelf());
    EXPECT_EQ(popups->SlotComponent<MissionPop>(6)->Rows.size(), 1u);
    ASSERT_NE(sound->curBGM, nullptr);
    const std::string music = sound->curBGM->Clip->Name();
    // Either track is accepted, which keeps the test independent of which one the start picks.
    EXPECT_TRUE(music == "play_bgm1" || music == "play_bgm2") << music;
}

TEST_F(StageStart, WithoutARecordNothingChanges) {
    LoadStage(GridWith({}));
    // The stage and the piece are remembered as pointers, so rebuilding them with equal content
    // would still count as a change.
    const Stage* before = Driver().m_CSD.get();
    Item* piece = ItemAt(3, 3);
    // The first load has opened popups of its own; with the history emptied, any entry found later
    // comes from the failed start.
    popups->PushHistory.clear();
    platform::LogCapture log;
    EXPECT_FALSE(Driver().StartGame(999, 0));
    EXPECT_EQ(Driver().m_CSD.get(), before);
    EXPECT_EQ(ItemAt(3, 3), piece);
    EXPECT_TRUE(popups->PushHistory.empty());
    EXPECT_EQ(Driver().m_StageIndex, 999);  // only the number set by the overload changed
    EXPECT_TRUE(log.Contains("999"));
}

TEST_F(StageStart, ByNumberByKeyAndFromTheConfiguration) {
    // Raised by hand so that the check for false below proves the start lowered it.
    popups->add_displaychk = true;
    EXPECT_TRUE(Driver().StartGame(3, 0));
    Step();
    ASSERT_TRUE(Driver().m_CSD);
    EXPECT_EQ(Driver().m_StageIndex, 3);
    EXPECT_FALSE(popups->add_displaychk);
    const Stage stage3 = *DataManager::LoadStage(3, 0);
    EXPECT_EQ(Driver().m_CSD->limit_Move, stage3.limit_Move);

    Stage own = StageFromText(GridWith({}));
    own.limit_Move = 33;
    own.missionInfo = {{MissionType::OrderN, MissionKind::Red, 10}};
    // The stage is packed to text and stored under a key, then started by that key. The limit of
    // 33 shows that this stage was unpacked and not the one played before; the stage number
    // becomes 0.
    SecurityPlayerPrefs::SetString("EditorStage", DataManager::ContractionStage(own));
    popups->add_displaychk = true;
    Driver().StartGame(std::string("EditorStage"));
    Step();
    EXPECT_EQ(Driver().m_StageIndex, 0);
    EXPECT_EQ(Driver().m_CSD->limit_Move, 33);
    EXPECT_FALSE(popups->add_displaychk);

    // The configuration names stage 5; later starts without a name restart the stage in play.
    GamePlayConfig::CrruntStageIndex = 5;
    Driver().StartGame();
    EXPECT_EQ(Driver().m_StageIndex, 5);
    // With 0 in the configuration no stage is named, so the start must keep 5 from the start
    // before it.
    GamePlayConfig::CrruntStageIndex = 0;
    FirebaseManager::Instance().ClearSentEvents();
    Driver().StartGame();
    EXPECT_EQ(Driver().m_StageIndex, 5);
    EXPECT_EQ(EventTexts(), (std::vector<std::string>{"STAGE Stage_00005 begin", "STAGE_LEVEL user loadStage_00005"}));
    EXPECT_FALSE(Driver().check_session_check_play);

    // A stage already cleared sends only the begin event.
    SSD cleared;
    // With clears on record the loadStage event is expected to be missing, while begin is still
    // sent.
    cleared.TotalClearCnt = 2;
    game->m_GameData->SSD_Save(5, cleared);
    FirebaseManager::Instance().ClearSentEvents();
    Driver().StartGame();
    EXPECT_EQ(EventTexts(), (std::vector<std::string>{"STAGE Stage_00005 begin"}));
}

TEST_F(StageStart, ClearsOfStageFifteenReportTheirFirstClearOnce) {
    Stage stage = StageFromText(GridWith({}));
    // These limits decide the stars below: 1200 lies between 1000 and 5000 and gives two, 6000
    // passes both and gives three.
    stage.scoreStar2 = 1000;
    stage.scoreStar3 = 5000;
    Driver().m_StageIndex = 15;
    LoadStage(stage);
    Driver().GameScore = 1200;
    // The uses are reported as one sum: 1 + 0 + 2 gives the 3 in the useitem event.
    screen->CashUseCnt = {1, 0, 2};
    FirebaseManager::Instance().ClearSentEvents();
    Driver().SetMatchState(MatchState::GameClear);
    EXPECT_EQ(EventTexts(), (std::vector<std::string>{
                                "STAGE Stage_00015 play", "STAGE Stage_00015 clear", "STAGE Stage_00015_score 1200",
                                "STAGE Stage_00015_star 2", "STAGE Stage_00015 clearcount",
                                "STAGE_LEVEL user clearStage_00015", "STAGE_15_CLEAR user checkStage_00015",
                                "STAGE Stage_00015_useitem 3"}));
    EXPECT_EQ(platform::Attribution::TrackedEvents(), std::vector<std::string>{"rt15d3"});

    // The second clear runs on the record the first one saved. The clearcount and clearStage
    // events are now absent, while the checkStage event is sent again.
    LoadStage(stage);
    Driver().GameScore = 6000;
    FirebaseManager::Instance().ClearSentEvents();
    Driver().SetMatchState(MatchState::GameClear);
    EXPECT_EQ(EventTexts(), (std::vector<std::string>{"STAGE Stage_00015 play", "STAGE Stage_00015 clear",
                                                      "STAGE Stage_00015_score 6000", "STAGE Stage_00015_star 3",
                                                      "STAGE_15_CLEAR user checkStage_00015"}));
    // The list was not emptied between the clears, so two entries mean one for each clear.
    EXPECT_EQ(platform::Attribution::TrackedEvents().size(), 2u);
    EXPECT_EQ(game->m_GameData->SSD_GetData(15).TotalClearCnt, 2);
    EXPECT_EQ(game->m_GameData->SSD_GetData(15).TotalPlayCnt, 2);
}

TEST_F(StageStart, AFailCountsAPlayAndAFail) {
    Driver().m_StageIndex = 10;
    LoadStage(GridWith({}));
    FirebaseManager::Instance().ClearSentEvents();
    // Called directly, without a change of match state, so the events are those of the end report
    // alone; false reports a fail.
    Driver().Analytics_GameEnd(false);
    EXPECT_EQ(EventTexts(), (std::vector<std::string>{"STAGE Stage_00010 play", "STAGE Stage_00010 fail"}));
    EXPECT_EQ(game->m_GameData->SSD_GetData(10).TotalFailCnt, 1);
}

TEST_F(StageStart, CheatModeMarksEventNames) {
    game->isCheatModeOn = true;
    Driver().m_StageIndex = 10;
    LoadStage(GridWith({}));
    FirebaseManager::Instance().ClearSentEvents();
    Driver().Analytics_GameEnd(true);
    // Fatal on purpose: back() on an empty list would be undefined behaviour.
    ASSERT_FALSE(FirebaseManager::Instance().SentEvents().empty());
    // The mark is the "_test" ending on the event's name. The clear event of stage 10 comes last,
    // so it is the one looked at.
    EXPECT_EQ(FirebaseManager::Instance().SentEvents().back().name, "STAGE_10_CLEAR_test");
}
