/*
 * Runs the star box from the first click to the paid prize. Init loads the price row and clears
 * the last round, and ReSetCallback wires the view's buttons for star or advert mode.
 * OnClickReward opens the popup, OnClickOpenBox draws two prizes a frame later, and an advert may
 * double them once. GetReward or GetADReward then pays them, calls Init for the next round and
 * runs the waiting callback. The flags _isEnd, opening, prizesDrawn and doubled keep these steps
 * in order.
 */
#include "economy/starreward/StarRewardBox.h"

#include <algorithm>

#include "core/display/BoosterIcon.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "core/util/Saturating.h"
#include "economy/ads/AdManager.h"
#include "economy/starreward/UI_StarRewardPopup.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "services/FirebaseManager.h"
#include "ui/GameManager.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Popup_Manager.h"

namespace {
GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}
int RewardStars() {
    const GameData* gd = Save();
    return gd ? gd->MyRewardStar : 0;
}
int Number(const std::string& text) {
    // std::stoi throws on text that is no number or does not fit an int; both count as 0 here.
    try {
        return text.empty() ? 0 : std::stoi(text);
    } catch (...) {
        return 0;
    }
}
std::string CountText(int count, int value) { return std::to_string(count) + "/" + std::to_string(value); }
void Bind(platform::UIButton* button, std::function<void()> action) {
    if (!button) return;
    // Clearing first lets ReSetCallback run again without stacking handlers, so one click on Get
    // cannot pay through both the star and the advert path.
    button->onClick.clear();
    button->onClick.push_back(std::move(action));
}
UI_StarRewardPopup* FindView() {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    // The list must hold at least 59 entries for slot 58 to exist.
    if (!pm || static_cast<int>(pm->popup_list.size()) <= StarRewardBox::Slot) return nullptr;
    platform::GameObject* holder = pm->popup_list[StarRewardBox::Slot].Get();
    if (!holder || holder->transform()->childCount() == 0) return nullptr;
    return holder->transform()->GetChild(0)->gameObject()->GetComponent<UI_StarRewardPopup>();
}
}  // namespace

int StarRewardBox::RowValue(int index) {
    const std::vector<StarReward>& rows = TableDataManager::Instance()->m_StarRewardlist;
    if (rows.empty()) return 0;
    // With three rows, index 5 gives the last price and -1, the value before Init, gives the
    // first. The clamp needs a row to exist, hence the check above.
    return rows[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(rows.size()) - 1))].value;
}

std::string StarRewardBox::SpriteOf(RandomItemType type) {
    switch (type) {
        case RandomItemType::Gold: return "gold_02";
        case RandomItemType::Hammer:
        case RandomItemType::Bomb:
        // Booster numbers start at 0 while Gold takes 0 in the enum, so Hammer, 1, asks for icon
        // 0.
        case RandomItemType::Rainbow: return BoosterIcon(static_cast<int>(type) - 1);
        default: return {};
    }
}

int StarRewardBox::AmountOf(RandomItemType type) { return type == RandomItemType::Gold ? GoldPrize : BoosterPrize; }

const char* StarRewardBox::NameOf(RandomItemType type) {
    switch (type) {
        case RandomItemType::Gold: return "Gold";
        case RandomItemType::Hammer: return "Hammer";
        case RandomItemType::Bomb: return "Bomb";
        case RandomItemType::Rainbow: return "Rainbow";
        default: return "Max";
    }
}

void StarRewardBox::ShowPopup(bool on) const {
    if (!_StarRewardPopup) return;
    // The view sits on the first child of the slot's holder, so its parent is the holder, and the
    // whole slot is switched.
    platform::Transform* parent = _StarRewardPopup->transform()->parent();
    if (parent) parent->gameObject()->SetActive(on);
}

void StarRewardBox::Init(bool _isADReward) {
    _AdReward = _isADReward;
    // The row is read from the prefs each time, so a new index must be stored before Init is
    // called.
    _CurIndex = SecurityPlayerPrefs::GetInt(RewardIndexKey, 0);
    if (!_StarRewardPopup) _StarRewardPopup = FindView();
    ShowPopup(false);
    if (_StarRewardPopup) _StarRewardPopup->ResetView();
    _RewardItemCount = _RewardItemCount_2 = 1;
    _Str_RandomItem.clear();
    _Str_RandomItem_2.clear();
    // True means that no round is running: OnClickReward needs it to start one, and OnClickOpenBox
    // refuses while it holds.
    _isEnd = true;
    prizesDrawn = opening = doubled = false;
    _CurStartCount = std::to_string(RewardStars());
    _RequestStartCount = std::to_string(RowValue(_CurIndex));
    if (!_AdReward) SetStarCountLabel(RewardStars());
}

void StarRewardBox::ReSetCallback(bool _isADReward) {
    if (!_StarRewardPopup) _StarRewardPopup = FindView();
    if (!_StarRewardPopup) return;
    using B = UI_StarRewardPopup::ButtonType;
    Bind(_StarRewardPopup->Button(B::Open), [this] { OnClickOpenBox(); });
    if (_isADReward) Bind(_StarRewardPopup->Button(B::Get), [this] { GetADReward(); });
    else Bind(_StarRewardPopup->Button(B::Get), [this] { GetReward(); });
    Bind(_StarRewardPopup->Button(B::ShowAD), [this] { OnClickADReward(); });
}

bool StarRewardBox::isRewardReady() const {
    // An empty table has the price 0, which any star count from 0 up would meet, so it is ruled
    // out first.
    return !TableDataManager::Instance()->m_StarRewardlist.empty() && RewardStars() >= RowValue(_CurIndex);
}

void StarRewardBox::SetStarCountLabel(int count) {
    if (platform::UILabel* label = _StartCountLabel.Get()) label->SetText(CountText(count, RowValue(_CurIndex)));
}

void StarRewardBox::OnClickReward(bool _isAD) {
    _CurStartCount = std::to_string(RewardStars());
    // Star mode checks both the price of the current row and the one noted by Init, which
    // GetReward will charge. Advert mode skips both.
    if (!_isAD && (!isRewardReady() || RewardStars() < Number(_RequestStartCount))) return;
    if (!_isEnd) return;
    _isEnd = false;
    ShowPopup(true);
}

void StarRewardBox::OnClickOpenBox() {
    if (opening || prizesDrawn || _isEnd) return;
    // Blocks a second tap during the frame before the draw; from then on prizesDrawn does it.
    opening = true;
    StartCoroutine(OpenNextFrame());
}

platform::Routine StarRewardBox::OpenNextFrame() {
    co_await platform::WaitFrame();
    opening = false;
    ShowPopup(true);
    constexpr int kinds = static_cast<int>(RandomItemType::Max);
    // The draws are independent, so both can give the same kind. Two Bombs are then granted one
    // after the other and add up to 2.
    _RandomItem = static_cast<RandomItemType>(platform::Random::Range(0, kinds));
    _RandomItem_2 = static_cast<RandomItemType>(platform::Random::Range(0, kinds));
    platform::Log::Info(std::string("RandomItem: ") + NameOf(_RandomItem));
    platform::Log::Info(std::string("_RandomItem_2: ") + NameOf(_RandomItem_2));
    _RewardItemCount = AmountOf(_RandomItem);
    _RewardItemCount_2 = AmountOf(_RandomItem_2);
    _Str_RandomItem = SpriteOf(_RandomItem);
    _Str_RandomItem_2 = SpriteOf(_RandomItem_2);
    prizesDrawn = true;
    if (_StarRewardPopup) _StarRewardPopup->StartOpen(_Str_RandomItem, _RewardItemCount, _Str_RandomItem_2, _RewardItemCount_2);
}

void StarRewardBox::OnClickADReward() {
    if (!prizesDrawn || doubled || !AdManager::Instance) return;
    AdManager::Instance->Ad_Show([this](bool ok) { AdEndCallback(ok); }, nullptr, AdPoint);
}

void StarRewardBox::AdEndCallback(bool success) {
    // Checked again because the advert ends later: by then the prizes may have been taken, or
    // already doubled.
    if (!success || !prizesDrawn || doubled) return;
    doubled = true;
    // Adding the amount to itself turns 100 gold into 200 and 1 booster into 2. The new amounts
    // are what GrantBoth pays.
    _RewardItemCount = SaturatingAdd(_RewardItemCount, _RewardItemCount);
    _RewardItemCount_2 = SaturatingAdd(_RewardItemCount_2, _RewardItemCount_2);
    if (_StarRewardPopup) {
        _StarRewardPopup->ShowCounts(_RewardItemCount, _RewardItemCount_2);
        _StarRewardPopup->OnlyGet();
    }
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "RewardBoxAD", -1);
}

void StarRewardBox::Grant(RandomItemType type, int amount) const {
    GameData* gd = Save();
    if (!gd) return;
    if (type == RandomItemType::Gold) {
        SaturatingAddTo(gd->MyGold, amount);
        SecurityPlayerPrefs::SetInt("MyGold", gd->MyGold);
        if (WorldMapUI* map = WorldMapUI::instance)
            if (platform::UILabel* label = map->MyGold.Get()) label->SetText(std::to_string(gd->MyGold));
        return;
    }
    const int item = static_cast<int>(type) - 1;
    // A save with a shorter booster list grows just far enough: Rainbow is item 2 and needs three
    // entries.
    if (static_cast<int>(gd->MyItemCnt.size()) <= item) gd->MyItemCnt.resize(static_cast<size_t>(item) + 1, 0);
    int& count = gd->MyItemCnt[static_cast<size_t>(item)];
    SaturatingAddTo(count, amount);
    SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(item), count);
}

void StarRewardBox::GrantBoth() const {
    Grant(_RandomItem, _RewardItemCount);
    Grant(_RandomItem_2, _RewardItemCount_2);
}

void StarRewardBox::GetReward() {
    GameData* gd = Save();
    const int price = Number(_RequestStartCount);
    // Taken once per opening, and only while the stars still pay for it.
    if (!prizesDrawn || !gd || gd->MyRewardStar < price) return;
    prizesDrawn = false;
    // The price was fixed when the round began: with 25 stars and a price of 20, 5 stars are left.
    gd->MyRewardStar -= price;
    GrantBoth();
    SecurityPlayerPrefs::SetInt("MyRewardStar", gd->MyRewardStar);
    const int rows = static_cast<int>(TableDataManager::Instance()->m_StarRewardlist.size());
    // With three rows the index goes 0, 1, 2 and then stays at 2. The inner max keeps the upper
    // bound at 0 when the table is empty.
    _CurIndex = std::clamp(_CurIndex + 1, 0, std::max(0, rows - 1));
    SecurityPlayerPrefs::SetInt(RewardIndexKey, _CurIndex);
    SecurityPlayerPrefs::Save();
    // Has to follow GrantBoth, since Init puts both amounts back to 1.
    Init(_AdReward);
    if (std::function<void()> done = std::move(_EndRewardCallback)) {
        // A moved-from std::function has no defined content, so it is emptied by hand. Doing this
        // before the call lets the callback set a new one for the next round.
        _EndRewardCallback = nullptr;
        done();
    }
}

void StarRewardBox::GetADReward() {
    if (!prizesDrawn) return;
    prizesDrawn = false;
    // No stars are taken and the price row does not move on in advert mode.
    GrantBoth();
    Init(_AdReward);
    if (std::function<void()> done = std::move(_EndADRewardCallback)) {
        _EndADRewardCallback = nullptr;
        done();
    }
}
