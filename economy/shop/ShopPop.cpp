/*
 * Runs the gold shop: it fills the pack rows, pays out free-coin videos and counts granted gold up
 * on the label. Bind creates the row components and registers callbacks with AdManager and
 * TimeManager; Init then sets the state for each opening. A finished video arrives through the
 * shopReward callback, which switches to the waiting look and then pays the current reward row.
 * Gold goes through GoldSetting, which saves the new total before any counting starts, so the
 * animation only affects what is shown. The counting state is shared by GoldSetting, AddMyGold and
 * moneyadd through addmoney and nowMoney.
 */
#include "economy/shop/ShopPop.h"

#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "core/util/Saturating.h"
#include "economy/ads/AdManager.h"
#include "economy/purchase/InAppPurchaser.h"
#include "economy/purchase/Restore.h"
#include "economy/shop/ShopCommon.h"
#include "economy/shop/ShopItem.h"
#include "economy/time/DeviceTime.h"
#include "economy/time/TimeManager.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/popups/StageFlowCommon.h"

namespace {
// Null while there is no GameManager or it holds no save data, so callers check the result before
// using it.
GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}

// Loads each table only while it is empty, so every method that reads one can call this first
// without depending on Init having run.
void LoadTables() {
    TableDataManager& tables = *TableDataManager::Instance();
    if (TableDataManager::m_ShopList.empty()) tables.Load_Shop();
    if (tables.m_FreeRewardlist.empty()) tables.Load_FreeCoinReward();
}
}  // namespace

void ShopPop::Init() {
    LoadTables();
    const AdManager* ads = AdManager::Instance;
    // A ready advert is not enough: freecoinchk, set once a video has been rewarded, keeps the
    // waiting look when the shop is reopened during the countdown.
    if (ads && ads->IsAdReady() && !TimeManager::Instance()->freecoinchk) freecoindisplay();
    else WaitingState();
    GridSetting();
    if (m_grid) m_grid->Reposition();
    if (const GameData* gd = Save(); gd && m_nowgold) m_nowgold->SetText(std::to_string(gd->MyGold));
    // IsShowing needs this flag, so until Init has run the shop does not report itself as open for
    // advert rewards.
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->shoppopchk = true;
}

void ShopPop::GridSetting() {
    // Also reached through ShopPopSetting, without Init, so the tables are loaded here too.
    LoadTables();
    const GameManager* gm = GameManager::Instance();
    const bool hot = gm && gm->checkHotTime();
    const auto& table = TableDataManager::m_ShopList;
    // The gold packs: every row ahead of the remove-adverts row.
    for (size_t i = 0; i < rows.size() && i < table.size() && static_cast<int>(i) < Restore::AdFreeRow; ++i)
        rows[i]->Init(static_cast<int>(i), hot);
    // The rows above are filled by now; only the remove-adverts row and its restore background
    // depend on this pointer.
    if (!m_Adfree) return;
    m_Adfree->Init(Restore::AdFreeRow);
    if (static_cast<size_t>(Restore::AdFreeRow) < table.size())
        m_Adfree->PaySetting(table[static_cast<size_t>(Restore::AdFreeRow)].price);
    // Same order as in the gold rows: the table price is the fallback and the store's own price,
    // when it has one, overwrites it.
    if (InAppPurchaser* store = InAppPurchaser::Instance) {
        const std::string price = store->LocalePrice(ProductKind::free_ads);
        if (price != InAppPurchaser::NullPrice) m_Adfree->PaySetting(price);
    }
    RestoreSetting();
}

void ShopPop::RestoreSetting() {
    const GameData* gd = Save();
    if (m_Adfree) StageFlow::Show(m_Adfree->m_restorebg, gd && gd->AdsFreeChk);
}

// ---- gold ----------------------------------------------------------------------------------------------------------

void ShopPop::GoldSetting(int gold) {
    GameData* gd = Save();
    if (!gd) return;
    nowMoney = gd->MyGold;
    // The sum stops at the integer limit instead of wrapping, so a large grant cannot turn the
    // saved gold negative.
    SaturatingAddTo(gd->MyGold, gold);
    // Must be set before AddMyGold, which works out the starting number of the count from it.
    addmoney = gold;
    // Stored before the count starts, so closing the shop halfway through the animation loses no
    // gold.
    SecurityPlayerPrefs::SetInt("MyGold", gd->MyGold);
    if (WorldMapUI* map = WorldMapUI::instance) map->GoldRefresh();
    AddMyGold();
}

// Expects the grant to be in MyGold already and its size in addmoney; it changes no saved gold
// itself.
void ShopPop::AddMyGold() {
    const GameData* gd = Save();
    const int total = gd ? gd->MyGold : 0;
    if (!gameObject()->activeInHierarchy()) {
        // Closed: nothing to count on; the label shows the total when the shop opens.
        addmoney = 0;
        if (m_nowgold) m_nowgold->SetText(std::to_string(total));
        return;
    }
    // The buy button object stays hidden during the count; moneyadd shows it again at its end.
    StageFlow::Show(buycoin, false);
    if (m_nowgold) {
        orgColor = m_nowgold->color();
        m_nowgold->SetFontSize(CountFontSize);
    }
    // Goes back from the new total to the old one: with 600 saved and 100 just granted, the label
    // starts from 500 and climbs to 600.
    nowMoney = total - addmoney;
    StageFlow::Sound("coin");
    StartCoroutine(moneyadd());
}

// Counts addmoney down while nowMoney goes up by the same step, one step a frame. With addmoney at
// 0 or below the loop is skipped and only the closing part runs.
platform::Routine ShopPop::moneyadd() {
    movegab = WorldMapUI::StepFor(addmoney);
    while (addmoney > 0) {
        SaturatingAddTo(nowMoney, movegab);
        addmoney -= movegab;
        if (m_nowgold) m_nowgold->SetText(std::to_string(nowMoney));
        co_await platform::WaitFrame();
    }
    // The last step may overshoot: 100 in steps of 30 leaves 70, 40, 10, then -20. Clearing the
    // rest and writing the saved total below makes the label end on the exact amount.
    addmoney = 0;
    const GameData* gd = Save();
    if (m_nowgold) {
        m_nowgold->SetText(std::to_string(gd ? gd->MyGold : nowMoney));
        m_nowgold->SetFontSize(GoldFontSize);
        m_nowgold->SetColor(orgColor);
    }
    StageFlow::Show(buycoin, true);
}

// ---- free coins -------------------------------------------------------------------------------------------------------

void ShopPop::freecoindisplay() {
    if (freecoinAnimator) {
        freecoinAnimator->SetBool(IdleAni, true);
        freecoinAnimator->SetBool(IdleStop, false);
    }
    StageFlow::Show(freecoineffect, true);
    // Hiding the countdown label also unlocks the button, since freecoinclick tests whether that
    // label is active.
    if (freecointime) freecointime->gameObject()->SetActive(false);
    StageFlow::Show(freecoin_cover, false);
}

// The reverse of freecoindisplay: it stops the idle animation, covers the button and shows the
// countdown label, which blocks clicks.
void ShopPop::WaitingState() {
    if (freecoinAnimator) {
        freecoinAnimator->SetBool(IdleStop, true);
        freecoinAnimator->SetBool(IdleAni, false);
    }
    StageFlow::Show(freecoineffect, false);
    if (freecointime) freecointime->gameObject()->SetActive(true);
    StageFlow::Show(freecoin_cover, true);
}

void ShopPop::freecoinclick() {
    // The visible countdown serves as the lock, so no separate flag is kept for it; without a
    // label the click goes through.
    if (freecointime && freecointime->gameObject()->activeSelf()) return;
    if (AdManager* ads = AdManager::Instance) ads->Ad_Show(nullptr, nullptr, FreeCoinPoints);
}

// Sets the flag as well as the look, so the next Init does not offer the video again while
// freecoinchk holds.
void ShopPop::VideoRewardResultSetting() {
    TimeManager::Instance()->freecoinchk = true;
    WaitingState();
}

// Pays the row that FreeRewardnowindex points to and starts that row's cooldown. The index is only
// read here, and one outside the table is logged and pays nothing.
void ShopPop::AdsRewardResult() {
    GameData* gd = Save();
    if (!gd) return;
    LoadTables();
    const TableDataManager* tables = TableDataManager::Instance();
    const int index = gd->FreeRewardnowindex;
    if (index < 0 || index >= static_cast<int>(tables->m_FreeRewardlist.size())) {
        platform::Log::Error("shop free-coin reward: no row " + std::to_string(index));
        return;
    }
    const FreeReward& row = tables->m_FreeRewardlist[static_cast<size_t>(index)];
    TimeManager* timers = TimeManager::Instance();
    // cooltime is in seconds and is widened to 64 bits before the multiplication. The result is an
    // end time, not a duration: a cooltime of 600 ends 600 * TicksPerSecond ticks from now.
    timers->m_freecointime = DeviceTime::NowTicks() + int64_t{row.cooltime} * DeviceTime::TicksPerSecond;
    WorldMapUI* map = WorldMapUI::instance;
    if (map) map->VideoRewardResultSetting();
    // The text is made once and given to both the map and the shop, so the two countdowns start
    // out equal.
    const std::string text = timers->RefreshTimer(timers->m_freecointime, TimeManager::FreeCoin).value_or("");
    if (map) map->freecointimedisplay(text);
    freecointimedisplay(text);
    if (row.type == 1) {
        // Kinds count from 1 and boosters from 0: kind 2 adds one to MyItemCnt[1] and stores it as
        // "MyItem1". A kind of 0 or less gives a negative index and is skipped.
        const int booster = row.kind - 1;
        if (booster >= 0) {
            // Grows a shorter list just far enough for this booster; the new entries start at 0
            // and existing counts are kept.
            if (gd->MyItemCnt.size() <= static_cast<size_t>(booster)) gd->MyItemCnt.resize(static_cast<size_t>(booster) + 1, 0);
            SaturatingAddTo(gd->MyItemCnt[static_cast<size_t>(booster)], 1);
            SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(booster), gd->MyItemCnt[static_cast<size_t>(booster)]);
        }
    } else if (row.type == 0) {
        GoldSetting(row.reward);
    }
    // Stores the end time itself, so the remaining wait can be worked out again from the clock.
    SecurityPlayerPrefs::SetLong("FreeCoinTime", timers->m_freecointime);
}

void ShopPop::freecointimedisplay(const std::string& time) {
    if (freecointime) freecointime->SetText(time);
}

void ShopPop::saletimedisplay(const std::string& time) {
    if (saletime) saletime->SetText(time);
}

void ShopPop::freecoinlistclick() {
    StageFlow::Sound("button_click");
    StageFlow::Open(SlotFreeRewardList);
}

// ---- closing ------------------------------------------------------------------------------------------------------------

void ShopPop::ExitClick() {
    // Over a stage, resumechk is set before the popup is told to go back to the game; elsewhere
    // the popup just moves away.
    Parent_Pop* closer = GetComponent<Parent_Pop>();
    if (!closer) return;
    if (ShopCommon::InStage()) {
        if (GameManager* gm = GameManager::Instance()) gm->resumechk = true;
        closer->ComeBackGame();
    } else {
        closer->MoveToBottom();
    }
}

bool ShopPop::IsShowing() const {
    const Popup_Manager* pm = Popup_Manager::INSTANCE;
    // Nothing in this class clears shoppopchk, so the active test is what turns the answer false
    // once the popup's object is hidden.
    return pm && pm->shoppopchk && gameObject()->activeInHierarchy();
}

// ---- binding --------------------------------------------------------------------------------------------------------------

void ShopPop::Bind(platform::UIBinder& b) {
    m_Grid = b.Object("m_Grid");
    m_grid = b.Get<platform::UIGrid>("m_Grid");
    saletime = b.Get<platform::UILabel>("saletime");
    m_nowgold = b.Get<platform::UILabel>("m_nowgold");
    titletxt = b.Get<platform::UILabel>("titletxt");
    buycoin = b.Object("buycoin");
    freecoin = b.Get<platform::UISprite>("freecoin");
    freecointime = b.Get<platform::UILabel>("freecointime");
    freecoin_cover = b.Object("freecoin_cover");
    freecoineffect = b.Object("freecoineffect");
    free_reward_pop = b.Object("freecoinlist");
    if (freecoin) freecoinAnimator = freecoin->gameObject()->AddComponent<platform::Animator>();
    if (m_Grid) {
        // Child order decides the row number: the third child becomes rows[2] and is later filled
        // from table row 2. Rows are appended, so Bind should run once per popup.
        for (platform::Transform* child : m_Grid->transform()->Children()) {
            platform::GameObject* row = child->gameObject();
            auto* item = row->AddComponent<ShopItem>();
            platform::UIBinder rowBinder(row, "UI/Popup_Shop.json/" + row->name());
            item->Bind(rowBinder);
            b.Absorb(rowBinder);
            rows.push_back(item);
        }
    }
    if (platform::GameObject* adfree = b.Object("m_Adfree")) {
        m_Adfree = adfree->AddComponent<Restore>();
        platform::UIBinder rowBinder(adfree, "UI/Popup_Shop.json/m_Adfree");
        m_Adfree->Bind(rowBinder);
        b.Absorb(rowBinder);
    }
    const std::pair<const char*, void (ShopPop::*)()> buttons[] = {
        {"freecoin", &ShopPop::freecoinclick},
        {"freecoinlist", &ShopPop::freecoinlistclick},
        {"CloseButton", &ShopPop::ExitClick},
    };
    // The member pointer is copied into each handler because the buttons array is gone once Bind
    // returns.
    for (const auto& [name, action] : buttons)
        if (auto* button = b.Get<platform::UIButton>(name)) button->onClick.push_back([this, action] { (this->*action)(); });

    // These callbacks look the shop up by slot on each call instead of holding this, and do
    // nothing, or answer false, when the slot has no shop.
    AdManager::routes.shopRewardOpen = [] {
        const ShopPop* shop = Popup_Manager::INSTANCE ? Popup_Manager::INSTANCE->SlotComponent<ShopPop>(Slot) : nullptr;
        return shop && shop->IsShowing();
    };
    AdManager::routes.shopReward = [] {
        if (ShopPop* shop = Popup_Manager::INSTANCE ? Popup_Manager::INSTANCE->SlotComponent<ShopPop>(Slot) : nullptr) {
            // The waiting look comes first, so the countdown label is already visible when
            // AdsRewardResult writes its text.
            shop->VideoRewardResultSetting();
            shop->AdsRewardResult();
        }
    };
    TimeManager::labels.shopFreeCoin = [](const std::string& text) {
        if (ShopPop* shop = Popup_Manager::INSTANCE ? Popup_Manager::INSTANCE->SlotComponent<ShopPop>(Slot) : nullptr)
            shop->freecointimedisplay(text);
    };
    TimeManager::labels.shopFreeCoinReady = [] {
        if (ShopPop* shop = Popup_Manager::INSTANCE ? Popup_Manager::INSTANCE->SlotComponent<ShopPop>(Slot) : nullptr)
            shop->freecoindisplay();
    };
}

// Unhooks the four callbacks that Bind registered; a callback added there needs its reset here.
void ShopPop::OnDestroy() {
    AdManager::routes.shopRewardOpen = nullptr;
    AdManager::routes.shopReward = nullptr;
    TimeManager::labels.shopFreeCoin = nullptr;
    TimeManager::labels.shopFreeCoinReady = nullptr;
}
