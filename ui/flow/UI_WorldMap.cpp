/*
 * Prepares the world map each time it comes to the front. StartUI resets per-visit flags, picks a
 * greeting popup by priority, then calls MyDataSetting, which updates labels, offers and music
 * from the save data and the map position. The two share popup flags: what StartUI decides also
 * determines whether the refresh schedules its delayed notice or starts the map controls. Bind
 * must have filled the widgets for their updates to show.
 */
#include "ui/flow/UI_WorldMap.h"

#include <algorithm>
#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "economy/ads/AdManager.h"
#include "platform/object/GameObject.h"
#include "platform/log/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "platform/time/WaitFor.h"
#include "services/FirebaseManager.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/popups/StoredDataNotice.h"

namespace {

constexpr const char* ScreenName = "WorldMap Screen";
constexpr const char* TitleMusic = "intro_bgm";
constexpr const char* OfferCountKey = "Addfreepopupcnt";

void Show(const platform::Ref<platform::GameObject>& o, bool on) {
    if (platform::GameObject* g = o.Get()) g->SetActive(on);
}


}  // namespace

bool UI_WorldMap::Bind(platform::GameObject* layoutRoot) {
    platform::UIBinder b(layoutRoot, LayoutName);
    notice = b.Get<platform::UISprite>("notice");
    carporticon = b.Get<platform::UISprite>("carporticon");
    MyGold = b.Get<platform::UILabel>("MyGold");
    MyStar = b.Get<platform::UILabel>("MyStar");
    missionicon = b.Object("missionicon");
    package1 = b.Object("package1");
    package2 = b.Object("package2");
    leftUIList = b.Object("leftUIList");
    Share_icon = b.Object("Share_icon");
    MyStarGroup = b.Object("MyStarGroup");
    MySteminaGroup = b.Object("MySteminaGroup");
    if (!b.ok()) platform::Log::Error(b.error());
    // A failed lookup does not undo the others; later code tests each reference before using it.
    return b.ok();
}

void UI_WorldMap::Awake() {
    m_Instance = this;
    m_GameState = GAMESTATE::WorldMap;
}

void UI_WorldMap::OnDestroy() {
    UI_Base::OnDestroy();
    if (m_Instance == this) m_Instance = nullptr;
}

void UI_WorldMap::StartUI() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    GameData& data = *gm->m_GameData;
    AdManager::ShowBanner(false);
    WorldMapUI* controls = WorldMapUI::instance;
    if (controls) Show(controls->leftUIList, true);
    gm->m_specialmissionchk = false;
    gm->m_specialmissionstart = false;
    gm->m_adsRewardchk = false;
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    // Popups are initialised before any slot is pushed, so this cannot disturb the greeting chosen
    // below.
    if (popups) popups->Init();
    FirebaseManager::Instance().LogScreen(ScreenName, -1);
    if (controls) controls->AdsEnableCheck();
    Show(Share_icon, false);

    const StageItemManager* map = StageItemManager::Instance;
    const int frontier = map ? map->TotalnowStage : 0;
    // The daily reward outranks the other greetings. On such a visit add_displaychk is left
    // untouched, so the advert offer's setup waits for a later one.
    if (gm->dailyrewardchk) {
        Popup_Manager::PushSlot(SlotDailyReward);
    } else {
        // The request is used up once, and its setup runs before addfree_popupchk is read, so a
        // change it makes to that flag counts on this visit.
        if (popups && popups->add_displaychk) {
            popups->add_displaychk = false;
            popups->AddFreePopSetting();
        }
        if (popups && popups->addfree_popupchk) {
            SecurityPlayerPrefs::SetInt(OfferCountKey, data.AdsFreeDisplayCnt);
            ++data.AdsFreeDisplayCnt;
            Popup_Manager::PushSlot(SlotRemoveAdverts);
        } else if (!data.RateRecodeChk && std::ranges::find(RatingStages, frontier) != std::end(RatingStages)) {
            gm->m_ratepopchk = true;
            Popup_Manager::PushSlot(SlotRating);
        }
    }
    MyDataSetting();
    if (controls) controls->FreeCoinSetting();
    Show(MyStarGroup, true);
    Show(MySteminaGroup, false);
    // Stored data that could not be written since the last notice (a data folder that filled up during play).
    StoredDataNotice::Tell();
}

void UI_WorldMap::MyDataSetting() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const GameData& data = *gm->m_GameData;
    StageItemManager* map = StageItemManager::Instance;
    WorldMapUI* controls = WorldMapUI::instance;
    // The map updates its position before the labels are set, and TotalnowStage is read only after
    // EnterWorldMap, so the checks below use the value left by both calls.
    if (map) map->MyPostionSetting();
    if (platform::UILabel* t = MyGold.Get()) t->SetText(std::to_string(data.MyGold));
    if (platform::UILabel* t = MyStar.Get()) t->SetText(std::to_string(data.MyStar));
    if (map) map->EnterWorldMap();
    const int frontier = map ? map->TotalnowStage : 0;

    if (platform::UISprite* icon = carporticon.Get()) icon->gameObject()->SetActive(false);
    if (controls) controls->checkSuperSale();
    Show(missionicon, false);
    Show(package1, false);
    Show(package2, false);
    const bool allBought = data.Packageitem5buychk && data.Packageitem6buychk && data.Packageitem7buychk &&
                           data.Packageitem8buychk;
    // package2 was hidden just above, so it shows only when this holds: from stage value 29 on,
    // while at least one of the four packages is not bought.
    if (frontier > PackageOfferStage && !allBought) Show(package2, true);

    // True when play is to continue straight into a stage without the player having left; the
    // title music is then not started.
    const bool straightOn = map && map->nextplaychk && !map->playExitchk;
    if (!straightOn)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(TitleMusic, true, true, 1.f);

    const Popup_Manager* popups = Popup_Manager::INSTANCE;
    const bool offerDue = popups && popups->addfree_popupchk;
    // The notice is held back when StartUI had a daily reward or an advert offer to show, or when
    // m_specialPopchk is set. When it is scheduled, WorldmapStart is not called on this refresh;
    // SetBottomUI runs either way.
    if (frontier == SpecialNoticeStage && !gm->dailyrewardchk && !offerDue && !gm->m_specialPopchk)
        StartCoroutine(Co_SpecialNotice());
    else if (controls)
        controls->WorldmapStart();
    if (controls) controls->SetBottomUI();
}

platform::Routine UI_WorldMap::Co_SpecialNotice() {
    // The wait suspends only this coroutine, so the rest of the refresh finishes before the notice
    // appears.
    co_await platform::WaitSeconds(SpecialNoticeDelay);
    NoticePop::ShowText(SpecialNoticeText);
}
