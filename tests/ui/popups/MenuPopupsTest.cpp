/*
 * Runs the menu's popups through their own click methods: options, support mail, language, guide,
 * gateway, rating and sharing. The tests share the popup fixture, which supplies the game, map and
 * popup managers. A popup is opened by its slot, its handler is called directly, and the result is
 * checked on the widgets, in the game data and in the player preferences. Where a popup closes
 * itself, FinishClose must run before the test asks whether it is still open.
 */
#include <string>

#include "PopupFixture.h"
#include "core/sound/SoundManager.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/widgets/UILabel.h"
#include "services/MenuHooks.h"
#include "ui/menu/GameinfoPop.h"
#include "ui/menu/GateWayPop.h"
#include "ui/menu/LanguagePop.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/OptionPop.h"
#include "ui/menu/Rate.h"
#include "ui/menu/SharePop.h"

TEST_F(PopupFixture, OptionSwitchesAreStoredAndShown) {
    // Set before the popup opens, so that its check mark starts in the on state.
    gm->m_GameData->Notification = 1;
    MakeObject("Menu")->AddComponent<MenuManager>()->moveToOption();
    StepSeconds(0.3f);
    ASSERT_TRUE(Shown(OptionPop::Slot));
    auto* option = Pop<OptionPop>(OptionPop::Slot);
    EXPECT_TRUE(option->chkeckon->activeSelf());
    EXPECT_FALSE(option->effect_off->activeSelf());
    option->EffectSoundSetting();
    option->BGSoundSetting();
    option->NotificationSetting();
    // The default is the opposite of the expected value, so a switch that was never stored fails
    // here.
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("isEffect", true));
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("isBGM", true));
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("notification", 1), 0);
    EXPECT_TRUE(option->effect_off->activeSelf());
    EXPECT_TRUE(option->bgsound_off->activeSelf());
    EXPECT_FALSE(option->chkeckon->activeSelf());
    // The change has to reach the running game as well as the store: the save's flag and the sound
    // manager's own copy.
    EXPECT_FALSE(gm->m_GameData->Effect_Snd);
    EXPECT_FALSE(SoundManager::Instance()->isEffect);
    // A value the game never writes leaves the switch alone.
    gm->m_GameData->Notification = 2;
    option->NotificationSetting();
    EXPECT_EQ(gm->m_GameData->Notification, 2);
    EXPECT_EQ(option->label_version->text().rfind("version ", 0), 0u);
}

TEST_F(PopupFixture, SupportMailWritesSpacesAsPercentTwenty) {
    // The fixed device values contain spaces and a plus sign, the characters whose encoding is
    // under test.
    MenuHooks::deviceModel = [] { return std::string("Pixel 7 Pro"); };
    MenuHooks::deviceOS = [] { return std::string("Linux 6.1"); };
    MenuHooks::deviceId = [] { return std::string("id+1"); };
    std::string opened;
    platform::UrlOpener::observer = [&](const std::string& a) { opened = a; };
    Pop<OptionPop>(OptionPop::Slot)->Support();
    // The observer refers to a local string, so it is cleared before that string goes out of
    // scope.
    platform::UrlOpener::observer = nullptr;
    MenuHooks::deviceModel = MenuHooks::deviceOS = MenuHooks::deviceId = nullptr;
    EXPECT_EQ(opened.rfind("mailto:support@tessaloom.invalid?subject=", 0), 0u) << opened;
    // A colon becomes %3A and a space %20, so the model line reads
    // Device%20Model%3APixel%207%20Pro.
    EXPECT_NE(opened.find("Device%20Model%3APixel%207%20Pro"), std::string::npos) << opened;
    // The plus in the id has to arrive as %2B; a bare plus anywhere would mean that a space or the
    // id was encoded wrongly.
    EXPECT_NE(opened.find("UserID%3Aid%2B1"), std::string::npos);
    EXPECT_EQ(opened.find('+'), std::string::npos);
    EXPECT_EQ(opened.find(' '), std::string::npos);
}

TEST_F(PopupFixture, LanguageChoiceIsStoredAndMarked) {
    Open(LanguagePop::Slot);
    auto* pop = Pop<LanguagePop>(LanguagePop::Slot);
    ASSERT_EQ(pop->languagelist.size(), 11u);
    pop->ja_Click();
    EXPECT_EQ(TableDataManager::currentLanguage, TableDataManager::Language::JA);
    // Japanese is stored as 2, and the mark at index 2 of the list is the one lit.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), 2);
    EXPECT_TRUE(pop->languagelist[2]->activeSelf());
    EXPECT_FALSE(pop->languagelist[1]->activeSelf());
    EXPECT_EQ(pop->titletxt->text(), "言語");
    EXPECT_EQ(pop->titletxt->font(), "display_latin");
    pop->ko_Click();
    // The title's font follows the language: Korean switches it to the hangul font, while Japanese
    // used the latin one.
    EXPECT_EQ(pop->titletxt->font(), "display_hangul");
    // A device started in a language the popup does not offer still has its mark.
    TableDataManager::currentLanguage = TableDataManager::Language::AR;
    // The language was changed behind the popup's back, so Init is called to make it choose its
    // mark again.
    pop->Init();
    EXPECT_TRUE(pop->languagelist[8]->activeSelf());
}

TEST_F(PopupFixture, TheGuideTurnsNinePagesAndClosesOnTheLast) {
    Open(GameinfoPop::Slot);
    auto* guide = Pop<GameinfoPop>(GameinfoPop::Slot);
    EXPECT_EQ(guide->nowpagelabel->text(), "1/9");
    // Eight turns lead from page 1 to page 9, whose index is 8; the ninth call has no page left
    // and closes the guide.
    for (int i = 0; i < 8; ++i) guide->NextPage();
    EXPECT_EQ(guide->nowpagelabel->text(), "9/9");
    EXPECT_TRUE(guide->infopage[8]->activeSelf());
    EXPECT_FALSE(guide->infopage[0]->activeSelf());
    guide->NextPage();
    FinishClose();
    EXPECT_FALSE(pm->IsOpen(GameinfoPop::Slot));
}

TEST_F(PopupFixture, GatewayUnlockSpendsExactlyThePrice) {
    int truckMoves = 0;
    Popup_Manager::services.moveTruck = [&] { ++truckMoves; };
    map->NeedStar = 10;
    gm->m_GameData->MyStar = 14;
    Open(GateWayPop::Slot);
    auto* gate = Pop<GateWayPop>(GateWayPop::Slot);
    // The price must be above 0, because the test goes on to hold one gold less than it.
    ASSERT_GT(gate->unlockgold, 0);
    // The label shows the stars still needed, 10 - 14 = -4, and is not held at 0 when the player
    // has more than enough.
    EXPECT_EQ(gate->NeedStar_label->text(), "-4");
    // One gold short, the click opens the shop on top and leaves the gold as it was, as the label
    // shows after the shop is popped.
    gm->m_GameData->MyGold = gate->unlockgold - 1;
    gate->UnlockClick();
    EXPECT_EQ(pm->Top(), Popup_Manager::SlotShop);
    pm->Popup_Pop(-1);
    EXPECT_EQ(gate->mygold->text(), std::to_string(gate->unlockgold - 1));
    // Exactly the price is enough: the balance falls to 0, in the store too, and the truck moves
    // once.
    gm->m_GameData->MyGold = gate->unlockgold;
    gate->UnlockClick();
    FinishClose();
    EXPECT_EQ(gm->m_GameData->MyGold, 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 0);
    EXPECT_FALSE(pm->IsOpen(GateWayPop::Slot));
    EXPECT_EQ(truckMoves, 1);
}

TEST_F(PopupFixture, RatingAndShareAreRememberedForGood) {
    std::string opened;
    platform::UrlOpener::observer = [&](const std::string& a) { opened = a; };
    Open(Rate::Slot);
    Pop<Rate>(Rate::Slot)->moveToRate();
    platform::UrlOpener::observer = nullptr;
    EXPECT_EQ(opened, "market://details?id=com.q7m.tessaloom");
    // The rating is recorded in three places: the manager's flag, the save and the preferences.
    EXPECT_TRUE(gm->m_ratechk);
    EXPECT_TRUE(gm->m_GameData->RateRecodeChk);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("raterecodechk"));
    FinishClose();
    EXPECT_FALSE(pm->IsOpen(Rate::Slot));
    int hidden = 0;
    SharePop::hideShareIcon = [&] { ++hidden; };
    Open(SharePop::Slot);
    Pop<SharePop>(SharePop::Slot)->ButtonClick();
    // The hook counts into a local variable and is cleared once the click has used it.
    SharePop::hideShareIcon = nullptr;
    FinishClose();
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(gm->m_GameData->sharechk);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("sharechk"));
    EXPECT_FALSE(pm->IsOpen(SharePop::Slot));
}

TEST_F(PopupFixture, TheMenuWaitsForTheInputGate) {
    auto* menu = MakeObject("Menu")->AddComponent<MenuManager>();
    // While the gate is shut both menu calls are dropped and put nothing on the stack.
    gm->m_isTouch = false;
    menu->moveToOption();
    menu->moveToShop();
    EXPECT_TRUE(pm->popup_stack.empty());
    gm->m_isTouch = true;
    menu->moveToShop();
    EXPECT_EQ(pm->Top(), Popup_Manager::SlotShop);
}
