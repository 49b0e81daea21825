/*
 * Runs the world map screen: its gold and star labels, the free-coin button, the menu buttons and
 * the hooks through which popups, ads and timers reach it. Bind must succeed first, as it fills
 * the widget references; Awake and Start then publish the hooks and OnDestroy withdraws them. A
 * gold reward is saved at once and afterwards only acted out: Co_RewardGold shows the effect,
 * AddMyGold prepares the label, moneyadd counts it up, and NextMovechk lets the map carry on.
 * While that runs, the game manager's m_isTouch can be off, which most button handlers respect.
 */
#include "ui/map/WorldMapUI.h"
#include "ui/partner/PartnerCheatPanel.h"

#include <string>

#include "core/save/GameData.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "core/util/Saturating.h"
#include "economy/ads/AdManager.h"
#include "economy/collection/CollectionEnableChecker.h"
#include "economy/rewards/dailyrewardgoldani.h"
#include "economy/time/DeviceTime.h"
#include "economy/time/TimeManager.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInputField.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIScreenAnchor.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/flow/UI_Base.h"
#include "ui/flow/UI_Main.h"
#include "ui/menu/ButtonAniManager.h"
#include "ui/popups/Popup_Manager.h"

using platform::GameObject;

namespace {

void Show(const platform::Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}


void PlayClip(const char* clip) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect(clip);
}

// Without a game manager there is nobody to block touch, so it counts as allowed.
bool TouchAllowed() {
    const GameManager* gm = GameManager::Instance();
    return !gm || gm->m_isTouch;
}

void RestartAni(const platform::Ref<GameObject>& o) {
    if (GameObject* g = o.Get())
        if (auto* ani = g->GetComponent<ButtonAniManager>()) ani->Init();
}

}  // namespace

// Fills the widget references from the layout by name, then adds the components and click handlers
// that need them. The answer is false when the binder reports a failed lookup.
bool WorldMapUI::Bind(GameObject* root) {
    platform::UIBinder b(root, LayoutName);
    MyGold = b.Get<platform::UILabel>("MyGold");
    MyStar = b.Get<platform::UILabel>("MyStar");
    MyStarGroup = b.Object("MyStarGroup");
    dailyrewardgold = b.Object("dailyrewardgold");
    goldplus = b.Object("goldplus");
    missionicon = b.Object("missionicon");
    missiontime = b.Get<platform::UILabel>("missiontime");
    supersaleicon = b.Object("supersaleicon");
    supersaletime = b.Get<platform::UILabel>("supersaletime");
    freecoin = b.Get<platform::UISprite>("freecoin");
    freecointime = b.Get<platform::UILabel>("freecointime");
    freecoin_cover = b.Object("freecoin_cover");
    freecoineffect = b.Object("freecoineffect");
    mytruckpostion = b.Object("mytruckpostion");
    leftUIList = b.Object("leftUIList");
    package1 = b.Object("package1");
    package2 = b.Object("package2");
    Share_icon = b.Object("Share_icon");
    m_BottomUiList.clear();
    // The order matters: SetBottomUI uses the game state's numeric value as the index into this
    // list. Clearing it first keeps a second Bind from appending another four.
    for (int i = 0; i < 4; ++i) m_BottomUiList.emplace_back(b.Object("BottomUI_" + std::to_string(i)));
    m_bottomBar = b.Object("m_bottomBar");
    m_WorldBackBtn = b.Object("m_WorldBackBtn");
    m_WorldOptionBtn = b.Object("m_WorldOptionBtn");
    _WorldMapTopAnchor = b.Get<platform::UIScreenAnchor>("_WorldMapTopAnchor");
    _WorldMapBottomAnchor = b.Get<platform::UIScreenAnchor>("_WorldMapBottomAnchor");
    collectionButton = b.Get<platform::UISprite>("collectionButton");
    if (platform::UISprite* button = collectionButton.Get())
        CollectionEnableChecker::Install(button->gameObject(), b.Object("collectionBadge"));
    specialShopButton = b.Get<platform::UISprite>("specialShopButton");
    freecoinButton = b.Get<platform::UISprite>("freecoinButton");
    disableFreecoinButton = b.Get<platform::UISprite>("disableFreecoinButton");
    saleIcon = b.Get<platform::UISprite>("saleIcon");
    UI_cheat = b.Object("UI_cheat");
    PartnerCheatPanel::Attach(UI_cheat.Get());
    ui_input_stage_num = b.Get<platform::UIInputField>("ui_input_stage_num");
    ui_input_timescale_num = b.Get<platform::UIInputField>("ui_input_timescale_num");
    // Stops here on a failed lookup, because goldplus, missionicon and dailyrewardgold are used
    // below without null checks.
    if (!b.ok()) {
        platform::Log::Error(b.error());
        return false;
    }
    if (platform::UISprite* s = freecoin.Get()) {
        auto* ani = s->gameObject()->AddComponent<platform::Animator>();
        freecoinAnimator = ani;
    }
    for (GameObject* g : {goldplus.Get(), missionicon.Get()}) g->AddComponent<ButtonAniManager>();
    // The effect gets a pointer back to this screen, since the count-up of the gold label starts
    // when its animation ends.
    dailyrewardgold->AddComponent<dailyrewardgoldani>()->m_worldmap = this;
    // Several names may share one handler: both package icons and the special shop button open the
    // package popup, and goldplus and ShopButton both open the shop.
    const std::pair<const char*, void (WorldMapUI::*)()> buttons[] = {
        {"goldplus", &WorldMapUI::goldplusclick},
        {"missionicon", &WorldMapUI::MissionIconClick},
        {"package2", &WorldMapUI::PackageiconClick},
        {"package1", &WorldMapUI::PackageiconClick},
        {"specialShopButton", &WorldMapUI::PackageiconClick},
        {"Share_icon", &WorldMapUI::ShareClick},
        {"collectionButton", &WorldMapUI::OnClickCollectionButton},
        {"carporticon", &WorldMapUI::openCarPort},
        {"freecoin", &WorldMapUI::freecoinclick},
        {"freecoinlist", &WorldMapUI::freecoinlistclick},
        {"mytruckpostion", &WorldMapUI::MyTruckPostionClick},
        {"m_WorldOptionBtn", &WorldMapUI::OptionClick},
        {"ShopButton", &WorldMapUI::goldplusclick},
        {"CarPortButton", &WorldMapUI::openCarPort},
        {"RankingButton", &WorldMapUI::OnClickRankingButton},
        {"ExitButton", &WorldMapUI::OnClickExitButton},
        {"cheatClear", &WorldMapUI::cheatClearStage},
        {"cheatTimeScale", &WorldMapUI::chageTimeScale},
        {"cheatCollectionReset", &WorldMapUI::OnClickCollettionResetButton},
    };
    for (const auto& [name, action] : buttons) {
        GameObject* o = b.Object(name);
        platform::UIButton* button = o ? o->GetComponent<platform::UIButton>() : nullptr;
        // An object without a button component is passed over and simply has no click action.
        if (!button) continue;
        // The member pointer is copied into the handler because the table is local and gone once
        // Bind returns.
        button->onClick.push_back([this, action] { (this->*action)(); });
    }
    // Asked again because the button loop made further lookups through the same binder.
    return b.ok();
}

void WorldMapUI::Awake() {
    // The hooks below capture nothing and look up the live instance on every call, so a call that
    // comes while no map screen exists does nothing.
    instance = this;
    // The button goes into its waiting state first; the reward step then starts the new cool-down
    // and writes its time on the label.
    AdManager::SetWorldMapReward([] {
        if (WorldMapUI* ui = WorldMapUI::instance) {
            ui->VideoRewardResultSetting();
            ui->AdsRewardResult();
        }
    });
    Popup_Manager::Services& s = Popup_Manager::services;
    s.addMapGold = [](int gold) {
        if (WorldMapUI* ui = WorldMapUI::instance) ui->GoldSetting(gold);
    };
    s.nextMove = [] {
        if (WorldMapUI* ui = WorldMapUI::instance) ui->NextMovechk();
    };
    s.stageStartSetting = [] {
        if (StageItemManager* map = StageItemManager::Instance) map->StageSartSetting(map->rewardstar);
    };
    s.showDailyGold = [] {
        if (WorldMapUI* ui = WorldMapUI::instance) ui->StartCoroutine(ui->Co_RewardGold());
    };
    s.worldmapStart = [] {
        if (WorldMapUI* ui = WorldMapUI::instance) ui->WorldmapStart();
    };
    s.nextStage = [] {
        if (StageItemManager* map = StageItemManager::Instance) map->DirNextStage();
    };
    // Asks about the stage after the current one; without a map the answer is false.
    s.isMaxStage = [] {
        const StageItemManager* map = StageItemManager::Instance;
        return map && map->isMaxStage(map->TotalnowStage + 1);
    };
    s.moveTruck = [] {
        if (StageItemManager* map = StageItemManager::Instance) map->CharactermoveStart();
    };
    s.goldRefresh = [] {
        if (WorldMapUI* ui = WorldMapUI::instance) ui->GoldRefresh();
    };
}

void WorldMapUI::OnDestroy() {
    // If a newer screen has already taken over the instance, the hooks are its own by now and must
    // stay.
    if (instance != this) return;
    instance = nullptr;
    AdManager::SetWorldMapReward(nullptr);
    TimeManager::labels.worldFreeCoin = nullptr;
    TimeManager::labels.worldFreeCoinReady = nullptr;
    TimeManager::labels.missionTime = nullptr;
    Popup_Manager::Services& s = Popup_Manager::services;
    s.addMapGold = nullptr;
    s.nextMove = s.stageStartSetting = s.showDailyGold = s.worldmapStart = s.nextStage = s.moveTruck =
        s.goldRefresh = nullptr;
    s.isMaxStage = nullptr;
}

void WorldMapUI::Start() {
    // The timers write the countdowns and ready the button when a cool-down ends.
    TimeManager::labels.worldFreeCoin = [](const std::string& text) {
        if (WorldMapUI* ui = WorldMapUI::instance)
            if (platform::UILabel* t = ui->freecointime.Get()) t->SetText(text);
    };
    TimeManager::labels.worldFreeCoinReady = [] {
        if (WorldMapUI* ui = WorldMapUI::instance) ui->freecoindisplay();
    };
    TimeManager::labels.missionTime = [](const std::string& text) {
        if (WorldMapUI* ui = WorldMapUI::instance) ui->missiontimedisplay(text);
    };
    TimeManager* timers = TimeManager::Instance();
    // The label hooks above are set before this, so whatever the timers report through them while
    // initialising reaches the screen.
    if (!timers->timemanagerInitchk) timers->Init();
    FreeCoinSetting();
    jpButtonSet();
}

void WorldMapUI::OnEnable() { SafeAreaSetting(); }

// ---- Gold and stars ---------------------------------------------------------------------------------------------

void WorldMapUI::GoldSetting(int rewardmoney) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    GameData& data = *gm->m_GameData;
    // The old balance is kept for display. The real one is raised at once, capped instead of
    // wrapping on overflow, and stored before any animation, so the count-up never decides how
    // much gold the player has.
    nowMoney = data.MyGold;
    SaturatingAddTo(data.MyGold, rewardmoney);
    addmoney = rewardmoney;
    SecurityPlayerPrefs::SetInt("MyGold", data.MyGold);
    const UI_Base* front = gm->m_CrruntUI.Get();
    // With another screen in front, the gold is saved but no effect starts here; addmoney keeps
    // the amount for a later count-up, such as one begun through the showDailyGold hook.
    if (front && front->m_GameState == GAMESTATE::WorldMap) {
        // Touch stays off until moneyadd has finished and turns it on again.
        gm->m_isTouch = false;
        StartCoroutine(Co_RewardGold());
    }
}

platform::Routine WorldMapUI::Co_RewardGold() {
    Show(dailyrewardgold, true);
    co_await platform::WaitSeconds(RewardGoldShowTime);
    // The gold animation's end starts the count-up of the label in view; without the animation the map counts
    // up itself, so the gold shows and touch comes back.
    GameObject* effect = dailyrewardgold.Get();
    if (auto* ani = effect ? effect->GetComponent<dailyrewardgoldani>() : nullptr) ani->rewardgoldaniend();
    else AddMyGold();
}

// Picks the gold added per frame so that larger sums do not take much longer: 99 at 20 takes 5
// frames, 5000 at 200 takes 25, and 49999 at 1000 takes 50. The limit at 5000 is inclusive, unlike
// the others, so 5001 already counts in steps of 1000. Above 500000 the step stays fixed and the
// time grows with the amount.
int WorldMapUI::StepFor(int amount) {
    if (amount < 100) return 20;
    if (amount < 500) return 50;
    if (amount <= 5000) return 200;
    if (amount < 50000) return 1000;
    if (amount < 500000) return 10000;
    return 50000;
}

void WorldMapUI::AddMyGold() {
    Show(dailyrewardgold, false);
    const GameManager* gm = GameManager::Instance();
    if (platform::UILabel* label = MyGold.Get()) {
        // The colour is remembered here so that moneyadd can put it back after the count.
        orgColor = label->color();
        label->SetFontSize(CountFontSize);
    }
    // The start is worked out backwards from the saved balance: with 1500 saved and 300 just
    // added, the label counts from 1200.
    nowMoney = (gm ? gm->m_GameData->MyGold : 0) - addmoney;
    PlayClip("coin");
    StartCoroutine(moneyadd());
}

platform::Routine WorldMapUI::moneyadd() {
    movegab = StepFor(addmoney);
    // An amount of 300 takes six frames of 50. An amount of 120 also steps by 50, so the label
    // passes the true sum by 30 on its third frame, and the final text below corrects it. Zero or
    // less skips the loop and goes straight to the finish.
    while (addmoney > 0) {
        SaturatingAddTo(nowMoney, movegab);
        addmoney -= movegab;
        if (platform::UILabel* label = MyGold.Get()) label->SetText(std::to_string(nowMoney));
        co_await platform::WaitFrame();
    }
    // The last step may have left this negative, -30 in the case of 120.
    addmoney = 0;
    GameManager* gm = GameManager::Instance();
    if (platform::UILabel* label = MyGold.Get()) {
        // Writes the saved balance rather than the counted value, so the label ends on the exact
        // sum.
        label->SetText(std::to_string(gm ? gm->m_GameData->MyGold : nowMoney));
        label->SetFontSize(GoldFontSize);
        label->SetColor(orgColor);
    }
    if (gm) gm->m_isTouch = true;
    // The map's next step waits for the count, so it comes after touch has been given back.
    NextMovechk();
}

// Writes the saved balance directly, without the count-up.
void WorldMapUI::GoldRefresh() {
    const GameManager* gm = GameManager::Instance();
    if (platform::UILabel* label = MyGold.Get(); label && gm) label->SetText(std::to_string(gm->m_GameData->MyGold));
}

void WorldMapUI::StarReFresh() {
    const GameManager* gm = GameManager::Instance();
    if (platform::UILabel* label = MyStar.Get(); label && gm) label->SetText(std::to_string(gm->m_GameData->MyStar));
}

// Carries out the map steps that were held back while a reward was on show. Both may be pending in
// one call, and the gold box's move goes first.
void WorldMapUI::NextMovechk() {
    StageItemManager* map = StageItemManager::Instance;
    GameManager* gm = GameManager::Instance();
    if (map && map->goldboxchk) {
        // The flag is cleared before the move, so the same step is not taken twice if that call
        // leads back here.
        map->goldboxchk = false;
        map->NextStageMove();
    }
    if (gm && gm->dailyrewardchk) {
        gm->dailyrewardchk = false;
        // This is the stage set-up that WorldmapStart skips while a daily reward is pending.
        if (gm->newstageclear && map) map->StageSartSetting(map->rewardstar);
    }
}

// ---- Free coins -------------------------------------------------------------------------------------------------

void WorldMapUI::freecoindisplay() {
    // The two animator flags are kept opposite, here and in WaitingState, so the button is either
    // idling or stopped.
    if (platform::Animator* ani = freecoinAnimator.Get()) {
        ani->SetBool(IdleAni, true);
        ani->SetBool(IdleStop, false);
    }
    Show(freecoineffect, true);
    // Hiding the countdown does more than tidy up: freecoinclick takes a visible label to mean
    // that the cool-down is running.
    if (platform::UILabel* t = freecointime.Get()) t->gameObject()->SetActive(false);
    Show(freecoin_cover, false);
}

// Covers the button and stops its animation. The countdown is shown only when asked for, so a
// button waiting for an ad to load has a cover but no time.
void WorldMapUI::WaitingState(bool countdown) {
    if (platform::Animator* ani = freecoinAnimator.Get()) {
        ani->SetBool(IdleStop, true);
        ani->SetBool(IdleAni, false);
    }
    Show(freecoineffect, false);
    Show(freecoin_cover, true);
    if (platform::UILabel* t = freecointime.Get()) t->gameObject()->SetActive(countdown);
}

void WorldMapUI::FreeCoinSetting() {
    const AdManager* ads = AdManager::Instance;
    const bool ready = ads && ads->IsAdReady();
    // Three outcomes: an ad ready and freecoinchk unset offers the coins; an ad ready with it set
    // shows the cover and countdown; no ad, or no ad manager, shows the cover alone.
    if (ready && !TimeManager::Instance()->freecoinchk) {
        freecoindisplay();
        return;
    }
    WaitingState(ready);
}

void WorldMapUI::VideoRewardResultSetting() {
    // Setting this keeps a later FreeCoinSetting from offering the coins again while it stays set.
    TimeManager::Instance()->freecoinchk = true;
    WaitingState(true);
}

void WorldMapUI::AdsRewardResult() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->m_adsRewardchk = false;
    const TableDataManager* tables = TableDataManager::Instance();
    const int index = gm->m_GameData->FreeRewardnowindex;
    // A row index outside the table gives no reward and starts no new cool-down; it is only
    // logged.
    if (!tables || index < 0 || index >= static_cast<int>(tables->m_FreeRewardlist.size())) {
        platform::Log::Error("free-coin reward: no row " + std::to_string(index));
        return;
    }
    const FreeReward& row = tables->m_FreeRewardlist[static_cast<size_t>(index)];
    TimeManager* timers = TimeManager::Instance();
    // The cool-down is stored as an end time, not a remaining duration. The seconds are widened to
    // 64 bits before multiplying, as the product in ticks can exceed an int.
    timers->m_freecointime = DeviceTime::NowTicks() + int64_t{row.cooltime} * DeviceTime::TicksPerSecond;
    // The label is written now instead of waiting for the timer's next report; no value gives an
    // empty text.
    const std::string text = timers->RefreshTimer(timers->m_freecointime, TimeManager::FreeCoin).value_or("");
    if (platform::UILabel* t = freecointime.Get()) t->SetText(text);
    if (row.type == 1) {
        // Set before the popup is pushed, so the popup can already see that the reward came from
        // an ad.
        gm->m_adsRewardchk = true;
        Popup_Manager::PushSlot(SlotDailyReward);
    } else if (row.type == 0) {
        // Type 0 pays gold at once. A type other than 0 or 1 pays nothing, yet its cool-down still
        // starts and is saved.
        GoldSetting(row.reward);
    }
    SecurityPlayerPrefs::SetLong("FreeCoinTime", timers->m_freecointime);
}

void WorldMapUI::freecoinclick() {
    if (!TouchAllowed()) return;
    const platform::UILabel* t = freecointime.Get();
    // A visible countdown means the cool-down is still running, so the tap is ignored.
    if (t && t->gameObject()->activeSelf()) return;
    if (AdManager* ads = AdManager::Instance) ads->Ad_Show(nullptr, nullptr, FreeCoinPoints);
}

void WorldMapUI::freecoinlistclick() {
    if (!TouchAllowed()) return;
    PlayClip("button_click");
    Popup_Manager::PushSlot(SlotFreeRewardList);
}

void WorldMapUI::freecointimedisplay(const std::string& time) {
    if (platform::UILabel* t = freecointime.Get()) t->SetText(time);
}
void WorldMapUI::saletimedisplay(const std::string& time) {
    if (platform::UILabel* t = supersaletime.Get()) t->SetText(time);
}
void WorldMapUI::missiontimedisplay(const std::string& time) {
    if (platform::UILabel* t = missiontime.Get()) t->SetText(time);
}

// ---- Buttons ----------------------------------------------------------------------------------------------------

void WorldMapUI::goldplusclick() {
    if (!TouchAllowed()) return;
    PlayClip("button_click");
    Popup_Manager::PushSlot(SlotShop);
    // ShopButton shares this handler, so a tap there restarts the goldplus animation too.
    RestartAni(goldplus);
}

void WorldMapUI::MissionIconClick() {
    if (!TouchAllowed()) return;
    PlayClip("button_click");
    const GameManager* gm = GameManager::Instance();
    const int level = gm ? gm->m_GameData->NowMissionLevel : 0;
    // Below the reward level the mission popup opens, and exactly at it the reward popup. Beyond
    // it no popup opens, though the sound and the icon's animation still play. Without a game
    // manager the level counts as 0.
    if (level < MissionRewardLevel) Popup_Manager::PushSlot(SlotSpecialMission);
    else if (level == MissionRewardLevel) Popup_Manager::PushSlot(SlotMissionReward);
    RestartAni(missionicon);
}

void WorldMapUI::PackageiconClick() {
    if (TouchAllowed()) Popup_Manager::PushSlot(SlotPackage);
}
void WorldMapUI::ShareClick() {
    if (TouchAllowed()) Popup_Manager::PushSlot(SlotShare);
}
void WorldMapUI::OnClickCollectionButton() {
    if (TouchAllowed()) Popup_Manager::PushSlot(SlotCollection);
}

void WorldMapUI::openCarPort() {
    if (!TouchAllowed()) return;
    PlayClip("button_click");
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->SetGameState(GAMESTATE::CarPort);
    // Clearing this keeps a later WorldmapStart from running the set-up for a newly cleared stage.
    gm->newstageclear = false;
    if (StageItemManager* map = StageItemManager::Instance) map->carportclick = true;
    // The hook is optional and is called only when someone has set it.
    if (hideCarPortSale) hideCarPortSale();
}

// Has no touch check, so quitting stays possible while a gold count-up has touch blocked.
void WorldMapUI::OnClickExitButton() {
    PlayClip("button_click");
    Popup_Manager::PushSlot(SlotQuit);
}
void WorldMapUI::OptionClick() {
    if (!TouchAllowed()) return;
    PlayClip("button_click");
    Popup_Manager::PushSlot(SlotOption);
}
void WorldMapUI::OnClickOpenStase() { Popup_Manager::PushSlot(SlotOpenStase); }
void WorldMapUI::OnClickRankingButton() { Popup_Manager::PushSlot(SlotRanking); }
void WorldMapUI::OnClickEditorShopButton() { Popup_Manager::PushSlot(SlotEditorShop); }

void WorldMapUI::MyTruckPostionClick() {
    StageItemManager* map = StageItemManager::Instance;
    if (!map) return;
    // The stage being played is put back to the current one before the map is told to return
    // there.
    map->nowplaystage = map->TotalnowStage;
    map->returnmypostion();
}

// ---- Screen set-up ----------------------------------------------------------------------------------------------

void WorldMapUI::WorldmapStart() {
    const GameManager* gm = GameManager::Instance();
    StageItemManager* map = StageItemManager::Instance;
    if (!gm || !map) return;
    const Popup_Manager* popups = Popup_Manager::instance;
    const bool offer = popups && popups->addfree_popupchk;
    // The set-up for a newly cleared stage waits while a daily reward or the popup offer is
    // pending. For the daily reward, NextMovechk makes it up once the gold has been counted.
    if (!gm->dailyrewardchk && !offer && gm->newstageclear) map->StageSartSetting(map->rewardstar);
    // Changed stars without a new clear refresh the map at once, whether or not a reward or offer
    // is pending.
    if (map->stagestarchange && !gm->newstageclear) map->StageSartSetting(map->rewardstar);
    // Cleared even when neither condition held, so a star change is considered on one call only.
    map->stagestarchange = false;
}

void WorldMapUI::AdsEnableCheck() {
    AdManager::ShowBanner(false);
    if (GameObject* bar = m_bottomBar.Get()) bar->transform()->SetLocalPosition({0, BottomBarY, 0});
}

// Hides all the bottom bars and then shows the one for the current game state, so at most one is
// visible.
void WorldMapUI::SetBottomUI() {
    for (const auto& o : m_BottomUiList) Show(o, false);
    const GameManager* gm = GameManager::Instance();
    const GAMESTATE state = gm ? gm->GetGameState() : GAMESTATE::Main;
    const auto index = static_cast<size_t>(state);
    // States without a bar of their own leave them all hidden. A negative value would become a
    // huge unsigned number and stop here too.
    if (index >= m_BottomUiList.size()) return;
    // Only the world map state switches the back and option buttons; in other states both stay as
    // they were.
    if (state == GAMESTATE::WorldMap) {
        Show(m_WorldBackBtn, false);
        Show(m_WorldOptionBtn, true);
    }
    Show(m_BottomUiList[index], true);
}

void WorldMapUI::checkSuperSale() {
    const GameManager* gm = GameManager::Instance();
    Show(supersaleicon, gm && gm->checkHotTime());
}

// Chooses the pictures for the current language, so it must run again after a language change for
// them to follow.
void WorldMapUI::jpButtonSet() {
    const bool ja = TableDataManager::currentLanguage == TableDataManager::Language::JA;
    auto set = [ja](const platform::Ref<platform::UISprite>& s, const char* jp, const char* other) {
        if (platform::UISprite* sprite = s.Get()) sprite->SetSpriteName(ja ? jp : other);
    };
    set(collectionButton, "icon_collection_jp", "icon_collection");
    set(specialShopButton, "icon_special_jp", "icon_special");
    set(freecoinButton, "freecoin_jp", "freecoin");
    set(disableFreecoinButton, "freecoin2_jp", "freecoin2");
    set(saleIcon, "sale_jp", "sale");
    // The Japanese free-coin pictures have their own size, so both buttons are resized along with
    // the sprite, and back to 90 by 80 for other languages.
    const platform::Vector2 size = ja ? platform::Vector2{117, 94} : platform::Vector2{90, 80};
    for (const auto* s : {&freecoinButton, &disableFreecoinButton})
        if (platform::UISprite* sprite = s->Get()) sprite->SetSize(size);
}

void WorldMapUI::showUICheat(bool isShow) {
    const GameManager* gm = GameManager::Instance();
    // A request to show the panel counts only while cheat mode is on; hiding it works regardless.
    Show(UI_cheat, isShow && gm && gm->isCheatModeOn);
}

void WorldMapUI::SafeAreaSetting() {
    // OnEnable calls this each time the screen appears, but the offsets are set once. On a normal
    // screen ratio the flag stays unset, so the ratio is tested again next time.
    if (_isSafeAreaInit || !(UI_Main::_IsWideRatio || UI_Main::_isUtraWideRatio)) return;
    _isSafeAreaInit = true;
    if (platform::UIScreenAnchor* top = _WorldMapTopAnchor.Get()) top->pixelOffset = {0, 0};
    if (platform::UIScreenAnchor* bottom = _WorldMapBottomAnchor.Get()) bottom->pixelOffset = {0, WideBottomOffset};
}
