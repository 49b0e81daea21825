/*
 * Keeps the stack of open popups and carries out opening, closing and the back key for them. A
 * request puts a slot number in popup_index and calls Popup_Push, which starts displaypop: the
 * slot goes on the stack at once, its object appears after a short wait, and OpeningWork follows.
 * Popup_Pop takes the top off, hides it, refreshes the popup beneath and leaves slot-specific
 * consequences to AfterClose. One dimmer is shared and moved to just under the top popup. Calls
 * into other systems go through optional hooks in `services`.
 */
#include "ui/popups/Popup_Manager.h"

#include <algorithm>
#include <string>

#include "core/pool/ObjectPool.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "core/util/Saturating.h"
#include "economy/rewards/DailyRewardPop.h"
#include "engine/MatchManager.h"
#include "platform/input/Input.h"
#include "platform/object/Scene.h"
#include "platform/object/World.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIPanel.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/menu/GateWayPop.h"
#include "ui/menu/OptionPop.h"
#include "ui/popups/BackClickPop.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/PopupSlotRules.h"

using platform::GameObject;

namespace {
// Stands for "none" in beforeindex and closedUnopened, and for "whichever is on top" as the
// argument of Popup_Pop.
constexpr int NoSlot = -1;
constexpr int DefaultPanelDepth = 10;
constexpr int SpecialNoticeStage = 29;

void PlaySound(std::string_view clip) {
    if (clip.empty()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(clip);
}

// Calls an optional hook. An unset one counts as false when it answers bool and does nothing
// otherwise, so callers need no check: with no pendingPurchase hook, for example, pushes go ahead.
// The decltype does not run the hook.
template <class F, class... A>
auto Ask(const F& f, A... a) {
    if constexpr (std::is_same_v<decltype(f(a...)), bool>) return f ? f(a...) : false;
    else if (f) f(a...);
}
}  // namespace

Popup_Manager::Accessor::operator Popup_Manager*() const {
    // Finds the manager if it is needed before its Awake has run, and remembers it for later
    // calls.
    if (!instance && platform::World::Running()) instance = platform::FindObjectOfType<Popup_Manager>(true);
    return instance;
}

void Popup_Manager::Awake() {
    instance = this;
    Init();
}

void Popup_Manager::Start() {
    // A stage may have opened its goals before the framework's first frame: keep what is open then.
    if (popup_stack.empty()) Init();
}

void Popup_Manager::OnDestroy() {
    // A newer manager may already have taken the place in its own Awake; the older one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

GameObject* Popup_Manager::SlotObject(int index) const {
    // NoSlot and numbers beyond the list give null, so callers such as HideSlot can pass them
    // through unchecked.
    if (index < 0 || index >= static_cast<int>(popup_list.size())) return nullptr;
    return popup_list[static_cast<size_t>(index)].Get();
}

bool Popup_Manager::IsOpen(int slot) const {
    // Searches the whole stack, so a popup covered by others still counts as open.
    return std::find(popup_stack.begin(), popup_stack.end(), slot) != popup_stack.end();
}

void Popup_Manager::Init() {
    for (auto& slot : popup_list)
        if (GameObject* go = slot.Get()) go->SetActive(false);
    // Forgetting the last request lets the same slot be pushed again after a reset. Emptying the
    // stack also stops a displaypop still waiting, which finds its slot no longer open.
    beforeindex = NoSlot;
    popup_stack.clear();
    if (GameObject* bg = popup_bg.Get()) {
        if (auto* panel = bg->GetComponent<platform::UIPanel>()) panel->SetDepth(DimmerStartDepth);
        bg->SetActive(false);
    }
}

// ---- push ---------------------------------------------------------------------------------------------------------

void Popup_Manager::PushSlot(int slot) {
    if (Popup_Manager* pm = INSTANCE) {
        pm->popup_index = slot;
        pm->Popup_Push();
    }
}

void Popup_Manager::Popup_Push() {
    // Drops a repeat of the latest accepted request, such as a double tap on a button. Popup_Pop
    // and Init clear the memory, so a closed popup can be opened again.
    if (beforeindex == popup_index) return;
    if (Ask(services.pendingPurchase)) {
        // While a purchase is pending, just its notice gets through. A refused request leaves
        // beforeindex untouched, so the same slot can be asked for again later.
        if (popup_index != SlotPurchaseNotice) return;
        beforeindex = SlotPurchaseNotice;
        m_popuptype = PopUpType::parents;
    } else {
        beforeindex = popup_index;
        // Keep leaves m_popuptype as the previous popup set it. Slot 28 therefore waits
        // ParentsDelay when it follows the shop, and one frame when it follows the remove-adverts
        // offer.
        switch (PopupSlotRules::Of(popup_index).kind) {
            case PopupSlotRule::Kind::Parents: m_popuptype = PopUpType::parents; break;
            case PopupSlotRule::Kind::Child: m_popuptype = PopUpType::child; break;
            case PopupSlotRule::Kind::Keep: break;
        }
    }
    // Slot and kind are passed by value because popup_index and m_popuptype may change while the
    // routine waits.
    StartCoroutine(displaypop(popup_index, m_popuptype));
}

platform::Routine Popup_Manager::displaypop(int slot, PopUpType kind) {
    // On the stack before the wait, so the dimmer is placed for this popup and IsOpen already
    // answers true for it.
    popup_stack.push_back(slot);
    PushHistory.push_back(slot);
    PlaceDimmer();
    ShowDimmer(slot != SlotTruckTutorial);
    // Touch stays off during the wait, which makes BackKey ignore the back key too. It comes back
    // on before the check below, so leaving early does not keep input locked.
    SetTouch(false);
    if (kind == PopUpType::parents) co_await platform::WaitSeconds(ParentsDelay);
    else co_await platform::WaitFrame();
    SetTouch(true);
    // Closed (or the framework reset) while on its way in: it stays hidden.
    if (!IsOpen(slot)) co_return;
    if (GameObject* go = SlotObject(slot)) go->SetActive(true);
    if ((slot == SlotDailyReward || slot == SlotRate) && Ask(services.tutorialShown)) {
        // Must be set before Popup_Pop, whose AfterClose reads it to tell this closing from one by
        // the player. OpeningWork is skipped, so neither Init nor the slot's sound runs.
        closedUnopened = slot;
        Popup_Pop(NoSlot);
        co_return;
    }
    OpeningWork(slot);
}

// Runs once the object is active, with the slot's rule deciding whether Init is called and which
// sound plays.
void Popup_Manager::OpeningWork(int slot) {
    const PopupSlotRule& rule = PopupSlotRules::Of(slot);
    if (rule.init) {
        if (auto* pop = SlotComponent<BackClickPop>(slot)) pop->Init();
        if (slot == SlotResult)
            if (ObjectPool* pool = ObjectPool::Instance) pool->ObjectPoolClear();
    }
    PlaySound(rule.sound);
}

void Popup_Manager::Popup_Push1() {
    // The immediate way of opening: no wait, no opening work and no change to beforeindex. The
    // dimmer takes the depth of the popup that was on top until now, so this must come before the
    // push.
    if (!popup_stack.empty()) {
        if (GameObject* bg = popup_bg.Get())
            if (auto* panel = bg->GetComponent<platform::UIPanel>()) panel->SetDepth(PanelDepth(Top()));
    }
    if (GameObject* go = SlotObject(popup_index)) go->SetActive(true);
    popup_stack.push_back(popup_index);
    PushHistory.push_back(popup_index);
    ShowDimmer(true);
}

// ---- pop ----------------------------------------------------------------------------------------------------------

void Popup_Manager::Popup_Pop(int _pop_index) {
    PlaySound("button_click");
    // Cleared first, so the popup being closed can be requested again, and so the quit popup
    // pushed below is not taken for a repeat.
    beforeindex = NoSlot;
    GameManager* gm = GameManager::Instance();
    if (popup_stack.empty()) {
        ShowDimmer(false);
        if (_pop_index != NoSlot) HideSlot(_pop_index);
        else if (auto* notice = SlotComponent<NoticePop>(SlotNotice); notice && notice->enabled()) HideSlot(SlotNotice);
        // With nothing left to close, the request turns into the quit question, except during a
        // match.
        if (gm && gm->GetGameState() != GAMESTATE::ThreeMatch) {
            popup_index = SlotQuit;
            Popup_Push();
        }
    } else {
        const int popped = popup_stack.back();
        popup_stack.pop_back();
        // The entry removed is the top one even when a slot is named; the name decides which
        // object is hidden. With the shop under a notice, Popup_Pop(NoSlot) hides the notice and
        // leaves the shop on top.
        HideSlot(_pop_index != NoSlot ? _pop_index : popped);
        // The shop is open no longer, whichever slot was requested last (a notice over the shop, say): gold
        // granted later must not be counted into a closed shop.
        if (popped == SlotShop) shoppopchk = false;
        if (popup_stack.empty()) {
            ShowDimmer(false);
        } else {
            PlaceDimmer();
            RefreshTop(Top());
        }
    }
    // Passes the slot last requested, which need not be the one just popped.
    AfterClose(popup_index, popup_stack.empty());
}

// Brings the uncovered popup up to date, since what it shows, such as the player's gold, may have
// changed while another lay over it.
void Popup_Manager::RefreshTop(int slot) {
    switch (slot) {
        case SlotOption:
            if (auto* pop = SlotComponent<OptionPop>(slot)) pop->Init();
            break;
        case SlotContinue:
            if (auto* pop = SlotComponent<GameContinuePop>(slot)) pop->nowGoldSetting();
            break;
        case SlotGateWay:
            if (auto* pop = SlotComponent<GateWayPop>(slot)) pop->MyGoldSetting();
            break;
        case SlotRewardTruck:
            if (GameManager* gm = GameManager::Instance(); gm && !gm->gameresultchk) Ask(services.resultButtons);
            break;
        default: break;
    }
}

void Popup_Manager::AfterClose(int requested, bool stackEmpty) {
    GameManager* gm = GameManager::Instance();
    // Read and cleared before the switch, so the mark counts for this one closing.
    const bool unopened = closedUnopened == requested;
    closedUnopened = NoSlot;
    switch (requested) {
        case SlotDailyReward:
            // Closed at once behind a tutorial: the reward stays offered for the next entry.
            if (gm && !gm->m_adsRewardchk && !unopened) {
                MyInfoSetting();
                Ask(services.dailySetting);
            }
            if (gm) gm->m_adsRewardchk = false;
            break;
        case SlotOption:
            if (gm && gm->m_coupongoldechk) Ask(services.addMapGold, gm->m_coupongold);
            // Lowered after the gold is added, so closing the options again does not add it twice.
            if (gm) gm->m_coupongoldechk = false;
            break;
        case SlotShop: shoppopchk = false; break;
        case SlotAdFree:
            addfree_popupchk = false;
            if (gm && gm->newstageclear) Ask(services.stageStartSetting);
            break;
        case SlotRate:
            if (gm) gm->m_ratepopchk = false;
            if (gm && gm->newstageclear) Ask(services.stageStartSetting);
            break;
        case SlotSpecialGift:
            if (gm) gm->m_isTouch = false;
            Ask(services.showDailyGold);
            break;
        case SlotRewardTruck:
            if (!stackEmpty && gm && !gm->gameresultchk) Ask(services.resultButtons);
            break;
        case SlotNotice: {
            StageItemManager* map = StageItemManager::Instance;
            if (gm && map && map->TotalnowStage == SpecialNoticeStage && !gm->m_specialPopchk) {
                // Set both in memory and in the saved preferences; the condition above then keeps
                // this branch from running a second time.
                gm->m_specialPopchk = true;
                SecurityPlayerPrefs::SetBool("SpecialPopchk", true);
                Ask(services.worldmapStart);
            }
            break;
        }
        default: break;
    }
}

void Popup_Manager::MyInfoSetting() {
    // Reads popup_index, so it has to run before another slot is requested.
    auto* pop = SlotComponent<DailyRewardPop>(popup_index);
    if (!pop) return;
    switch (pop->DailyRewardtype) {
        case DailyRewardPop::Gold: Ask(services.addMapGold, pop->DailyRewardcnt); break;
        case DailyRewardPop::Booster: {
            GameManager* gm = GameManager::Instance();
            if (gm && gm->m_GameData && pop->itemtype >= 0) {
                auto& items = gm->m_GameData->MyItemCnt;
                const auto at = static_cast<size_t>(pop->itemtype);
                // Grows the list to reach the item: with 3 entries and item type 4 it becomes 5
                // long, the new ones at 0, and the reward is added at index 4 and saved as
                // "MyItem4".
                if (items.size() <= at) items.resize(at + 1, 0);
                SaturatingAddTo(items[at], pop->DailyRewardcnt);
                SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(pop->itemtype), items[at]);
            }
            Ask(services.nextMove);
            break;
        }
        case DailyRewardPop::MoveOn: Ask(services.nextMove); break;
        default: break;
    }
}

bool Popup_Manager::isTutorialCheck() {
    if (!Ask(services.tutorialPlaying)) return false;
    // Skipping uses up the key press: the true answer makes BackKey stop there.
    Ask(services.skipTutorial);
    return true;
}

// ---- back key -----------------------------------------------------------------------------------------------------

void Popup_Manager::Update() {
    if (platform::Input::BackKeyDown()) BackKey();
}

void Popup_Manager::BackKey() {
    if (isTutorialCheck()) return;
    GameManager* gm = GameManager::Instance();
    // Ignored while touch is off, as when a popup is on its way in.
    if (gm && !gm->m_isTouch) return;
    // Without a GameManager the state counts as Main, where the key does nothing once no popup is
    // open.
    const GAMESTATE state = gm ? gm->GetGameState() : GAMESTATE::Main;
    if (!popup_stack.empty()) {
        // In the car port, a result on top leads back to the world map and is not closed like
        // other popups.
        if (state == GAMESTATE::CarPort && gm && (gm->playstatechk || gm->gameresultchk) && Top() == SlotResult)
            Ask(services.carPortToWorldMap);
        else if (auto* pop = SlotComponent<BackClickPop>(Top()))
            pop->BackButtonClick();
        // An open popup takes the key even if it has no BackClickPop to answer, so the screen
        // beneath does not react.
        return;
    }
    switch (state) {
        case GAMESTATE::WorldMap:
            popup_index = SlotQuit;
            Popup_Push();
            break;
        case GAMESTATE::ThreeMatch:
            if (MatchManager* mm = MatchManager::Instance();
                mm && (mm->m_StepType == StepType::Wait || mm->m_MatchState == MatchState::GameClear)) {
                popup_index = SlotPause;
                Popup_Push();
            }
            break;
        case GAMESTATE::CarPort: Ask(services.carPortToWorldMap); break;
        case GAMESTATE::Main: break;
    }
}

// ---- dimmer -------------------------------------------------------------------------------------------------------

int Popup_Manager::PanelDepth(int slot) const {
    // The panel on the popup's root decides; failing that, the first one found among its children,
    // then the default.
    GameObject* go = SlotObject(slot);
    if (!go) return DefaultPanelDepth;
    if (auto* panel = go->GetComponent<platform::UIPanel>()) return panel->depth();
    if (auto* panel = go->GetComponentInChildren<platform::UIPanel>(true)) return panel->depth();
    return DefaultPanelDepth;
}

void Popup_Manager::PlaceDimmer() {
    if (popup_stack.empty()) return;
    // One below the top popup: a panel at depth 30 puts the dimmer at 29.
    if (GameObject* bg = popup_bg.Get())
        if (auto* panel = bg->GetComponent<platform::UIPanel>()) panel->SetDepth(PanelDepth(Top()) - 1);
}

void Popup_Manager::ShowDimmer(bool on) {
    if (GameObject* bg = popup_bg.Get()) bg->SetActive(on);
}

void Popup_Manager::SetTouch(bool on) {
    // This flag on GameManager is the one BackKey checks; with no GameManager the call has no
    // effect.
    if (GameManager* gm = GameManager::Instance()) gm->m_isTouch = on;
}

void Popup_Manager::HideSlot(int slot) {
    if (GameObject* go = SlotObject(slot)) go->SetActive(false);
}

