/*
 * Tests signing in to the games service and saving to or restoring from its cloud copy, together
 * with the popup, notices and loading display around it. A request goes to the static
 * GPGS_Manager, may wait there for a sign-in, and then moves a GameData text between the secure
 * store, the cloud folder and the live model. Results come frames later, so tests call Step before
 * checking. Manager, service and cloud folder are process-wide and are reset on both sides of each
 * test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/data/DataManager.h"
#include "core/display/LocalizedLabels.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/CloudSaves.h"
#include "platform/sdk/GamesService.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UILabel.h"
#include "services/MenuHooks.h"
#include "services/ServiceScene.h"
#include "services/gameservice/GCIC_Manager.h"
#include "services/gameservice/GPGS_Manager.h"
#include "ui/GameManager.h"
#include "ui/flow/Loading.h"
#include "ui/gameservice/Game_Center.h"
#include "ui/gameservice/GamesServiceList.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/PopupSlots.h"
#include "ui/popups/Popup_Manager.h"

namespace fs = std::filesystem;
using Type = GPGS_Manager::SaveGameType;

namespace {

// Adds a private cloud folder and a signed-out service to the service scene. The resets are needed
// because a waiting request or a sign-in callback left in the static manager would otherwise act
// in the next test.
class GamesCloud : public ServiceScene {
protected:
    void SetUp() override {
        ServiceScene::SetUp();
        platform::GamesService::Reset();
        GPGS_Manager::Reset();
        folder = fs::temp_directory_path() / ("games-cloud-test-" + std::to_string(getpid()));
        fs::remove_all(folder);
        platform::CloudSaves::folder = (folder / "cloud").string();
        Step();
    }
    void TearDown() override {
        platform::CloudSaves::folder.clear();
        GPGS_Manager::Reset();
        platform::GamesService::Reset();
        ServiceScene::TearDown();
        fs::remove_all(folder);
    }
    std::string Notice() { return NoticeText(); }
    static std::string Text(int n, const char* suffix = "") { return TableDataManager::GetLocalizeText(n) + suffix; }
    static std::string Cloud() {
        std::string bytes;
        return platform::CloudSaves::ReadNow(GPGS_Manager::SavedGameName, bytes) ? bytes : std::string("<none>");
    }
    fs::path folder;
};

}  // namespace

TEST_F(GamesCloud, APurchaseWhileSignedOutSavesNothingAndDoesNotSignIn) {
    // The third argument decides what happens while signed out: false drops the request, true
    // signs in first and then carries it out. Once signed in, false saves as well, as the shop
    // test shows.
    GPGS_Manager::OpenSavedGame("tl_sd", Type::Save, false, LoadingType::Icon);
    Step(5);
    EXPECT_EQ(platform::GamesService::LoginCount(), 0);
    EXPECT_EQ(Cloud(), "<none>");
    EXPECT_EQ(GPGS_Manager::m_SaveGameChk, Type::None);
}

TEST_F(GamesCloud, SaveWhileSignedOutSignsInThenSavesACopyOfTheStore) {
    // Store and live model get different amounts, 900 and 5, so the cloud copy shows which one it
    // was made from.
    SecurityPlayerPrefs::SetInt("MyGold", 900);
    gm->m_GameData->MyGold = 5;  // the live model; the cloud copy is made from the store
    GPGS_Manager::OpenSavedGame("tl_sd", Type::Save, true, LoadingType::Circle);
    // The request is parked in this field while the sign-in is under way and is set back to None
    // when it ends, whether by success or failure.
    EXPECT_EQ(GPGS_Manager::m_SaveGameChk, Type::Save);
    Step(6);
    EXPECT_TRUE(GPGS_Manager::bLogin);
    EXPECT_TRUE(gm->m_GameData->LoginChk);
    // The sign-in is also written to the prefs; the default of 0 means that a missing key would
    // fail here.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("Login", 0), 1);
    EXPECT_EQ(GPGS_Manager::m_SaveGameChk, Type::None);
    const std::optional<GameData> saved = DataManager::Deserialize<GameData>(Cloud());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->MyGold, 900);
    EXPECT_EQ(gm->m_GameData->MyGold, 5) << "the live model is not reloaded";
    EXPECT_EQ(Notice(), Text(GPGS_Manager::TextSaved));
    EXPECT_FALSE(loading->m_isShow);
}

TEST_F(GamesCloud, AFailedSignInDropsTheWaitingRequest) {
    platform::GamesService::SetLoginSucceeds(false);
    int failed = 0;
    GPGS_Manager::LoginFailure = [&] { ++failed; };
    // Must not run, and must be cleared along with the failed sign-in, or it would fire on some
    // later, unrelated success.
    GPGS_Manager::LoginSuccess = [] { FAIL() << "no success"; };
    GPGS_Manager::OpenSavedGame("tl_sd", Type::Save, true, LoadingType::Circle);
    Step(6);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(GPGS_Manager::LoginSuccess);
    EXPECT_EQ(GPGS_Manager::m_SaveGameChk, Type::None);
    EXPECT_EQ(Cloud(), "<none>");
    // No save took place, so no notice about one may appear.
    EXPECT_EQ(Notice(), "");
}

TEST_F(GamesCloud, SaveThenLoadBeforeTheSignInAnswersRunsOnlyTheLoad) {
    GameData kept;
    kept.MyGold = 77;
    std::string error;
    // An old copy with 77 gold lies in the cloud. If the save ran before the load, it would
    // overwrite this copy and the load would bring back the wrong amount.
    ASSERT_TRUE(platform::CloudSaves::CommitNow("tl_sd", DataManager::Serialize(kept), {}, error));
    GPGS_Manager::OpenSavedGame("tl_sd", Type::Save, true, LoadingType::Circle);
    // The later request takes the place of the waiting one, so the sign-in is followed by a load
    // alone.
    GPGS_Manager::OpenSavedGame("tl_sd", Type::Load, true, LoadingType::Circle);
    Step(8);
    EXPECT_EQ(gm->m_GameData->MyGold, 77);
    EXPECT_EQ(DataManager::Deserialize<GameData>(Cloud())->MyGold, 77) << "no save overwrote it";
    EXPECT_EQ(Notice(), Text(GPGS_Manager::TextLoaded));
}

TEST_F(GamesCloud, ARestoreReplacesTheWholeSaveAndStoresIt) {
    std::ifstream in(fs::path(TL_TEST_FIXTURES) / "cloud_save_golden.json", std::ios::binary);
    const std::string golden{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    ASSERT_TRUE(platform::CloudSaves::CommitNow("tl_sd", golden, {}, error));
    bool signedIn = false;
    // Signed in beforehand, so the load below starts without waiting for a login.
    GPGS_Manager::LoginGPGS([&](bool ok, const std::string&) { signedIn = ok; });
    Step(2);
    ASSERT_TRUE(signedIn);
    // Kept for comparing addresses only. The restore swaps in a new object, so this pointer must
    // not be followed afterwards.
    GameData* before = gm->m_GameData.get();
    GPGS_Manager::OpenSavedGame("tl_sd", Type::Load, true, LoadingType::Circle);
    Step(4);
    ASSERT_NE(gm->m_GameData.get(), before);
    EXPECT_EQ(gm->m_GameData->MyGold, 21);
    // Compared with a fresh reading of the file, so the test does not repeat the number and covers
    // a field beyond the gold.
    EXPECT_EQ(gm->m_GameData->RetentionCount, DataManager::Deserialize<GameData>(golden)->RetentionCount);
    // The restore must reach the secure store too; otherwise the next save, which is made from the
    // store, would upload the old values.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 21);
    EXPECT_EQ(Notice(), Text(GPGS_Manager::TextLoaded));
}

TEST_F(GamesCloud, ACopyThatDoesNotReadLeavesTheSave) {
    std::string error;
    // This text has a word where a number belongs and lacks its closing brace, so it must fail to
    // parse.
    ASSERT_TRUE(platform::CloudSaves::CommitNow("tl_sd", "{\"MyGold\":\"lots\"", {}, error));
    GPGS_Manager::LoginGPGS(nullptr);
    Step(2);
    gm->m_GameData->MyGold = 8;
    GameData* before = gm->m_GameData.get();
    GPGS_Manager::OpenSavedGame("tl_sd", Type::Load, true, LoadingType::Circle);
    Step(4);
    // Same object and same gold: parsing has to succeed before anything live is replaced.
    EXPECT_EQ(gm->m_GameData.get(), before);
    EXPECT_EQ(gm->m_GameData->MyGold, 8);
    // The failure text is followed by the code 1022, which is why Text takes a suffix.
    EXPECT_EQ(Notice(), Text(GPGS_Manager::TextLoadFailed, "1022"));
}

TEST_F(GamesCloud, ASaveOverTheShopShowsNoNotice) {
    GPGS_Manager::LoginGPGS(nullptr);
    Step(2);
    // With one of these popups on top the save is still made, but its notice is held back.
    for (int index : {2, 35, 7}) {
        pm->popup_index = index;
        GPGS_Manager::OpenSavedGame("tl_sd", Type::Save, false, LoadingType::Icon);
        Step(3);
        EXPECT_EQ(Notice(), "") << index;
    }
    EXPECT_NE(Cloud(), "<none>");
    // The same call with no popup index brings the notice, so the silence above comes from the
    // popup and not from a save that never ran.
    pm->popup_index = 0;
    GPGS_Manager::OpenSavedGame("tl_sd", Type::Save, false, LoadingType::Icon);
    Step(3);
    EXPECT_EQ(Notice(), Text(GPGS_Manager::TextSaved));
}

TEST_F(GamesCloud, ThePopupSignsInForTheAchievementListAndSignsOut) {
    Popup_Manager::PushSlot(Game_Center::Slot);
    // Gives the popup enough frames to open before it is looked up.
    Step(20);
    Game_Center* popup = Game_Center::Find();
    ASSERT_NE(popup, nullptr);
    // The two objects show a state: Sign_in is visible while signed in and Sign_out while signed
    // out.
    EXPECT_FALSE(popup->Sign_in->activeSelf());
    EXPECT_TRUE(popup->Sign_out->activeSelf());
    popup->GotoAhievement();
    // Remembers that the achievement list was asked for, so it can open when the sign-in answers.
    // It is cleared once that has happened.
    EXPECT_TRUE(gm->m_Achivementloginchk);
    platform::GamesService::ReportProgress("tl_ach_stage_1", 100);  // signed out: not kept
    Step(3);
    EXPECT_TRUE(GPGS_Manager::isLoginCheck());
    EXPECT_FALSE(gm->m_Achivementloginchk);
    EXPECT_TRUE(popup->Sign_in->activeSelf()) << "the popup follows the sign-in";
    ASSERT_NE(GamesServiceList::Current(), nullptr);
    EXPECT_TRUE(GamesServiceList::Current()->activeSelf());
    // The dash is the empty list, which proves that the progress reported before the sign-in
    // answered was not kept.
    EXPECT_EQ(GamesServiceList::CurrentText(), "-");
    GamesServiceList::Hide();

    GPGS_Manager::ReportProgress("tl_ach_stage_1", 40);
    // Progress replaces the earlier value for the same id, so 40 and then 100 end as one line at
    // 100%.
    GPGS_Manager::ReportProgress("tl_ach_stage_1", 100);
    GPGS_Manager::ReportProgress("tl_ach_star_1", 25);
    GPGS_Manager::ReportScore("tl_lb_best_score", 5200);
    popup->GotoAhievement();
    // A finished achievement is marked [x] and an unfinished one [ ]. Already signed in, the list
    // opens within the call, so no Step is needed.
    EXPECT_EQ(GamesServiceList::CurrentText(), "[x] tl_ach_stage_1  100%\n[ ] tl_ach_star_1  25%");
    popup->GoToLeaderBoard();
    EXPECT_EQ(GamesServiceList::CurrentText(), "tl_lb_best_score  5200");

    popup->logout();
    EXPECT_FALSE(GPGS_Manager::isLoginCheck());
    EXPECT_FALSE(gm->m_GameData->LoginChk);
    // The default is 1 here, so reading 0 proves that the sign-out was written.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("Login", 1), 0);
    EXPECT_TRUE(popup->Sign_out->activeSelf());
}

TEST_F(GamesCloud, TheOtherPlatformsManagerSignsInAndSavesNothing) {
    GCIC_Manager* other = MakeObject("GCIC_Manager")->AddComponent<GCIC_Manager>();
    // Adding the component registers it as the shared instance.
    EXPECT_EQ(GCIC_Manager::Instance, other);
    other->LoginGC();
    Step(2);
    EXPECT_TRUE(other->isLogin());
    EXPECT_TRUE(gm->m_GameData->LoginChk);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("Login", 0), 1);
    // This manager's save just shows the loading icon for a fixed time and stores nothing, as the
    // cloud check at the end confirms.
    other->OpenSavedGame(GCIC_Manager::SaveGameType::Save, LoadingType::Icon);
    Step();
    EXPECT_TRUE(loading->m_isShow);
    // The small extra time carries the clock past the limit despite rounding of the frame times.
    StepSeconds(GCIC_Manager::SaveIconSeconds + 0.05f);
    EXPECT_FALSE(loading->m_isShow);
    EXPECT_EQ(Cloud(), "<none>");
}

TEST_F(GamesCloud, TheOptionPopupsSaveGoesThroughTheServiceOnceConfigured) {
    GPGS_Manager::InitializeGPGS();
    // Initializing installs the hook through which the option popup saves, so menu code needs no
    // direct link to the manager.
    ASSERT_TRUE(MenuHooks::openSavedGame);
    MenuHooks::openSavedGame(true);
    Step(6);
    EXPECT_TRUE(DataManager::Deserialize<GameData>(Cloud()).has_value());
    EXPECT_EQ(Notice(), Text(GPGS_Manager::TextSaved));
    // The hook is static, so it is removed here to keep later tests from saving through it.
    MenuHooks::openSavedGame = nullptr;
}

TEST_F(GamesCloud, ThePlayerIncrementsAndOneBoardAreTheSignedInPlayersOnly) {
    // Signed out: no player, and nothing kept.
    EXPECT_EQ(GPGS_Manager::GetIDGPGS(), "");
    EXPECT_EQ(GPGS_Manager::GetNameGPGS(), "");
    EXPECT_EQ(GPGS_Manager::GetImageGPGS(), "");
    GPGS_Manager::IncrementAchievement("tl_ach_collect", 3);
    EXPECT_TRUE(platform::GamesService::Increments().empty());

    GPGS_Manager::LoginGPGS();
    Step(3);
    ASSERT_TRUE(GPGS_Manager::isLoginCheck());
    // The player's id comes from the settings and is visible only while signed in; before that,
    // id, name and image are all empty.
    EXPECT_EQ(GPGS_Manager::GetIDGPGS(), platform::Settings::GetString("gamesService.localPlayerId"));
    EXPECT_FALSE(GPGS_Manager::GetNameGPGS().empty());
    EXPECT_EQ(GPGS_Manager::GetImageGPGS(), "UI_Icon_GamesPlayer");

    GPGS_Manager::IncrementAchievement("tl_ach_collect", 3);
    GPGS_Manager::IncrementAchievement("tl_ach_collect", 2);
    GPGS_Manager::IncrementAchievement("tl_ach_collect", 0);  // no step: nothing
    ASSERT_EQ(platform::GamesService::Increments().size(), 1u);
    // Steps add up in a single entry for the id: 3 + 2 = 5, and the step of 0 changes nothing.
    EXPECT_EQ(platform::GamesService::Increments()[0].value, 5);

    GPGS_Manager::ReportScore("tl_lb_best_score", 5200);
    GPGS_Manager::ReportScore("tl_lb_stars", 61);
    // Lower than the 5200 already reported, so the board must keep the higher score.
    GPGS_Manager::ReportScore("tl_lb_best_score", 4100);
    GPGS_Manager::ShowLeaderBoardUI_One("tl_lb_best_score");
    EXPECT_EQ(GamesServiceList::CurrentText(), "tl_lb_best_score  5200");
    // A board with no scores shows the dash instead of the content of the board opened before it.
    GPGS_Manager::ShowLeaderBoardUI_One("tl_lb_unknown");
    EXPECT_EQ(GamesServiceList::CurrentText(), "-");
    GPGS_Manager::ShowAchievementsUI();
    // Counted achievements have a marker of their own, [+], and show the plain sum instead of a
    // percentage.
    EXPECT_EQ(GamesServiceList::CurrentText(), "[+] tl_ach_collect  5");

    GPGS_Manager::LogoutGPGS();
    EXPECT_EQ(GPGS_Manager::GetNameGPGS(), "");
}
