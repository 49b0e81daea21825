/*
 * Init turns failCnt, the stage in play and advert readiness into one visible offer with its
 * price, and continueType into a text and picture. A click on any offer ends in Click_Continue,
 * which decides again and continues for free, starts an advert or goes to continugoldchk. The free
 * and gold paths close the popup and then hand continueType to MissionManager for the bonus. Both
 * counts must therefore be set before Init and stay unchanged until the click.
 */
#include "ui/popups/GameContinuePop.h"

#include <algorithm>
#include <string>

#include "core/save/GameData.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "economy/ads/AdManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"

namespace {
enum Text : int { OutOfMoves = 44, SoClose = 46, TimeBomb = 47, ContinueWord = 58 };
constexpr int ShopSlot = 2, PackageSlot = 35, CollectionSlot = 50;
constexpr int LastPriceRow = 3;

GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Sounds() {
    if (SoundManager* s = SoundManager::Instance()) {
        s->PlayEffect("play_click");
        s->PlayEffect("buy");
    }
}
// Without a match manager the stage counts as 0, which falls in the free range.
int StageInPlay() {
    const MatchManager* mm = MatchManager::Instance();
    return mm ? mm->m_StageIndex : 0;
}
bool AdvertReady() { return AdManager::Instance && AdManager::Instance->IsAdReady(); }
}  // namespace

// Stage 20 is still free. At stage 21 the first fail gives an advert if one is ready, while a
// second fail gives gold even with an advert ready.
GameContinuePop::Offer GameContinuePop::OfferFor(int stage, int fails, bool advertReady) {
    if (stage <= FreeStages) return Offer::Free;
    return fails == 1 && advertReady ? Offer::Advert : Offer::Gold;
}

// Continue prices sit in rows 1 to 3 of the buy-price table, which is loaded on first use. The
// fail count is clamped to that range, so 0 fails reads row 1 and 7 fails reads row 3. A row the
// table does not have gives price 0.
int GameContinuePop::PriceFor(int stage, int fails) {
    if (stage <= FreeStages) return 0;
    TableDataManager& tables = *TableDataManager::Instance();
    if (tables.m_buyprice.empty()) tables.Load_BuyGold();
    const size_t row = static_cast<size_t>(std::clamp(fails, 1, LastPriceRow));
    return row < tables.m_buyprice.size() ? tables.m_buyprice[row].buyprice : 0;
}

void GameContinuePop::Init() {
    nowGoldSetting();
    const GameData* gd = Save();
    const StageItemManager* map = StageItemManager::Instance;
    // The package icon goes away only once all four packages are bought; without a save none
    // counts as bought.
    const bool allPackages = gd && gd->Packageitem1buychk && gd->Packageitem2buychk && gd->Packageitem3buychk &&
                             gd->Packageitem4buychk;
    Show(Specialicon, map && map->TotalnowStage >= PackageStage && !allPackages);
    // Types 0 to 2 show the out-of-moves text, 3 and 4 the so-close text, and anything above 4 the
    // time bomb text.
    if (infotxt) infotxt->SetTextNumber(continueType <= 2 ? OutOfMoves : continueType <= 4 ? SoClose : TimeBomb);
    for (int i = 0; i < IllustrationCount; ++i) Show(continuelist[static_cast<size_t>(i)], i == continueType);
    // All three offers are hidden first, so that an offer left visible by an earlier opening
    // cannot stand beside the new one.
    Show(continueFree, false);
    Show(continueAds, false);
    Show(continueGold, false);

    const int stage = StageInPlay();
    const Offer offer = OfferFor(stage, failCnt, AdvertReady());
    // The price is worked out for an advert offer too, because the click falls back to gold if the
    // advert is no longer ready by then.
    continuePrice = PriceFor(stage, failCnt);
    if (continueGold_Price) continueGold_Price->SetText(std::to_string(continuePrice));
    platform::GameObject* shown = offer == Offer::Free ? continueFree : offer == Offer::Advert ? continueAds : continueGold;
    platform::UILabel* label = offer == Offer::Free ? continueFree_Label
                               : offer == Offer::Advert ? continueAds_Label : continueGold_Label;
    Show(shown, true);
    if (label) label->SetTextNumber(ContinueWord);
}

void GameContinuePop::Click_Continue() {
    Sounds();
    if (StageInPlay() <= FreeStages) {
        if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToBottom_Continue();
        if (MissionManager* mission = MissionManager::Instance()) mission->ContinueBonus(continueType);
        return;
    }
    if (failCnt != 1 || !AdvertReady()) {
        continugoldchk();
        return;
    }
    // The advert facade grants the continuation itself (and closes the offer) while gamecontinuefree is set; the
    // offer stays open under the advert so that a failed or declined one leaves gold and giving up to choose.
    GameManager* gm = GameManager::Instance();
    // Set before the advert starts, so that the flag is already up when its result arrives.
    if (gm) gm->gamecontinuefree = true;
    const bool shown = AdManager::Instance->Ad_Show([this](bool granted) { AdvertEnded(granted); }, nullptr, 2);
    // No advert opened, so the flag must not linger and turn a later, unrelated advert into a
    // continuation.
    if (!shown && gm) gm->gamecontinuefree = false;
}

// Only a refusal needs work here: the flag is dropped and the gold label refreshed, ready for the
// player's next choice.
void GameContinuePop::AdvertEnded(bool granted) {
    if (granted) return;  // the facade has continued the stage
    if (GameManager* gm = GameManager::Instance()) gm->gamecontinuefree = false;
    nowGoldSetting();
}

void GameContinuePop::continugoldchk() {
    GameData* gd = Save();
    if (!gd) return;
    // Gold equal to the price is enough: 100 gold at a price of 100 passes and leaves 0. With
    // less, the shop opens on top and nothing is charged, so the player can come back and try
    // again.
    if (gd->MyGold < continuePrice) {
        Popup_Manager::PushSlot(ShopSlot);
        return;
    }
    gd->MyGold -= continuePrice;
    SecurityPlayerPrefs::SetInt("MyGold", gd->MyGold);
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToBottom_Continue();
    if (MissionManager* mission = MissionManager::Instance()) mission->ContinueBonus(continueType);
}

// The button passes true and the back key false, so only the button plays the click sounds.
void GameContinuePop::Click_EndGame(bool withSound) {
    if (withSound) Sounds();
    if (MatchManager* mm = MatchManager::Instance()) mm->Analytics_GameEnd(false);
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToBottom();
}

void GameContinuePop::replayclick() {
    if (MatchManager* mm = MatchManager::Instance()) mm->Analytics_GameEnd(false);
    // Raised before the popup closes, so that code run by the close already sees that a replay was
    // asked for.
    if (GameManager* gm = GameManager::Instance()) gm->m_replaychk = true;
    if (auto* closer = GetComponent<Parent_Pop>()) closer->ComeBackGame();
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect("play_click");
}

void GameContinuePop::SpecialiconClick() { Popup_Manager::PushSlot(PackageSlot); }
void GameContinuePop::OnClickOpenCollection() { Popup_Manager::PushSlot(CollectionSlot); }

void GameContinuePop::nowGoldSetting() {
    const GameData* gd = Save();
    if (nowgold) nowgold->SetText(std::to_string(gd ? gd->MyGold : 0));
}

void GameContinuePop::Bind(platform::UIBinder& b) {
    nowgold = b.Get<platform::UILabel>("nowgold");
    infotxt = b.Get<platform::UILabel>("infotxt");
    continueFree = b.Object("continueFree");
    continueAds = b.Object("continueAds");
    continueGold = b.Object("continueGold");
    continueFree_Label = b.Get<platform::UILabel>("continueFree_Label");
    continueAds_Label = b.Get<platform::UILabel>("continueAds_Label");
    continueGold_Label = b.Get<platform::UILabel>("continueGold_Label");
    continueGold_Price = b.Get<platform::UILabel>("continueGold_Price");
    Specialicon = b.Object("Specialicon");
    for (int i = 0; i < IllustrationCount; ++i) continuelist[static_cast<size_t>(i)] = b.Object("continuelist_" + std::to_string(i));
    // The three offer buttons share one handler, since Click_Continue works out the offer itself
    // rather than trusting which button was pressed.
    const std::pair<const char*, void (GameContinuePop::*)()> buttons[] = {
        {"continueFree", &GameContinuePop::Click_Continue},   {"continueAds", &GameContinuePop::Click_Continue},
        {"continueGold", &GameContinuePop::Click_Continue},   {"ReplayButton", &GameContinuePop::replayclick},
        {"Specialicon", &GameContinuePop::SpecialiconClick},  {"CollectionButton", &GameContinuePop::OnClickOpenCollection},
    };
    for (const auto& [name, call] : buttons)
        if (auto* button = b.Get<platform::UIButton>(name)) button->onClick.push_back([this, call] { (this->*call)(); });
    if (auto* end = b.Get<platform::UIButton>("EndButton")) end->onClick.push_back([this] { Click_EndGame(true); });
}
