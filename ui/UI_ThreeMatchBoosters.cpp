// The in-stage screen's buttons: pause, the booster bar and its use on a cell, the covers, the cheats.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/RingPanel.h"
#include "core/pool/ObjectPool.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/ItemBuyPop.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/stage/ScreenSpace.h"

namespace {

constexpr int PauseSlot = 17;
constexpr int BoosterBuySlot = 15;
constexpr int Boosters = 3;
// Widgets of the pressed booster button are lifted above the blocker by this much.
constexpr int RaisedDepth = 1001;
constexpr int BlockerDepth = 1000;
constexpr float HammerScale = 2.5f, HammerOffsetX = 75.f, HammerOffsetY = 150.f;
constexpr float BlastLift = 15.f, BlastWait = 0.35f;
// One interface unit in world units at the stage's view (12.8 world units for 1280 interface units).
constexpr float UnitToWorld = 0.01f;

GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}

int Owned(int index) {
    const GameData* gd = Save();
    return gd && index >= 0 && index < static_cast<int>(gd->MyItemCnt.size()) ? gd->MyItemCnt[static_cast<size_t>(index)]
                                                                                : 0;
}

// The player's position on the map, as the covers count it.
// The map's frontier node (0-based over all parts).
int Frontier() { return StageItemManager::Instance ? StageItemManager::Instance->TotalnowStage : 0; }

bool Waiting() {
    MatchManager* mm = MatchManager::Instance();
    // Behind the goal popup no step is current yet, though the step type still reads Wait.
    return mm && mm->m_Step && mm->m_StepType == StepType::Wait;
}

}  // namespace

void UI_ThreeMatch::ButtonClick(platform::GameObject* obj) {
    MatchManager* mm = MatchManager::Instance();
    if (!obj || !mm || mm->isCollectionTime) return;
    const std::string& name = obj->name();
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    if (name == "Pause") {
        const bool cleared = mm->m_MatchState == MatchState::GameClear && pm && pm->OpenSlots.empty();
        if ((Waiting() || cleared) && pm) {
            pm->popup_index = PauseSlot;
            pm->Popup_Push();
        }
    } else if (name == "Button_Start") {
        if (!Waiting()) return;
        mm->StartGame();
        if (SoundManager* s = SoundManager::Instance()) s->PlayEffect("play_click");
    } else if (name == "Button_End") {
        if (!Waiting()) return;
        if (MissionManager* mission = MissionManager::Instance()) mission->m_FailType = FailType::Limit_Move;
        mm->SetMatchState(MatchState::GameFail);
    } else if (name.size() == 7 && name.starts_with("C_Item") && name[6] >= '1' && name[6] <= '3') {
        const int i = name[6] - '1';
        if (i < static_cast<int>(m_ItmeEffect.size()) && m_ItmeEffect[static_cast<size_t>(i)])
            m_ItmeEffect[static_cast<size_t>(i)]->SetActive(false);
        SelectCashItemObject = obj;
        CashItemSelect(static_cast<int>(SelectCashItem) == i ? CashItem::None : static_cast<CashItem>(i));
    }
}

void UI_ThreeMatch::SetDepthsUnder(platform::GameObject* obj, bool raise) {
    if (!obj) return;
    for (platform::UIWidget* w : obj->GetComponentsInChildren<platform::UIWidget>(true)) {
        const bool drawn = dynamic_cast<platform::UISprite*>(w) || dynamic_cast<platform::UILabel*>(w);
        if (!drawn) continue;
        if (raise && w->depth() <= BlockerDepth) w->SetDepth(w->depth() + RaisedDepth);
        if (!raise && w->depth() > BlockerDepth) w->SetDepth(w->depth() - RaisedDepth);
    }
}

bool UI_ThreeMatch::BoosterOpen(int booster) {
    const GameData* gd = Save();
    if (!gd || booster < 0 || booster >= Boosters) return false;
    const bool stored[Boosters] = {gd->ItemCovers1, gd->ItemCovers2, gd->ItemCovers3};
    return stored[booster] || CoversOpenStage[static_cast<size_t>(booster)] <= Frontier() + 1;
}

void UI_ThreeMatch::ArmBoosterOnStart() {
    if (boosterOnStart < 0 || !Waiting()) return;
    const int booster = boosterOnStart;
    boosterOnStart = -1;
    if (BoosterOpen(booster) && Owned(booster) > 0) CashItemSelect(static_cast<CashItem>(booster));
}

void UI_ThreeMatch::CashItemSelect(CashItem item) {
    // Arming waits for the player's turn; disarming is always allowed.
    if (item == SelectCashItem || (item != CashItem::None && !Waiting())) return;
    MatchManager* mm = MatchManager::Instance();
    if (item == CashItem::None) {
        SelectCashItem = CashItem::None;
        SelectedBooster = -1;
        InputBlocked = false;
        if (UI_Block) UI_Block->SetActive(false);
        mm->SetTouchState(TouchState::Switching);
        SetDepthsUnder(SelectCashItemObject, false);
        return;
    }
    const int i = static_cast<int>(item);
    if (i < 0 || i >= Boosters) return;
    if (Owned(i) <= 0) {
        BuyItemKind = i;
        if (Popup_Manager* pm = Popup_Manager::INSTANCE) {
            if (auto* buy = pm->SlotComponent<ItemBuyPop>(BoosterBuySlot)) buy->itemkind = i;
            pm->popup_index = BoosterBuySlot;
            pm->Popup_Push();
        }
        return;
    }
    // Switching straight to another booster lowers the one armed before.
    if (SelectCashItem != CashItem::None)
        for (platform::GameObject* b : List_CashItemButton)
            if (b != SelectCashItemObject) SetDepthsUnder(b, false);
    SelectCashItem = item;
    SelectedBooster = i;
    InputBlocked = true;
    if (UI_Block) UI_Block->SetActive(true);
    mm->SetTouchState(TouchState::CashItemUse);
    SetDepthsUnder(SelectCashItemObject, true);
}

void UI_ThreeMatch::CashItemUse(Board* board) {
    if (!board || SelectCashItem == CashItem::None) return;
    if (SelectCashItem == CashItem::Lightning) {
        Item* piece = board->m_Item.Get();
        if (!piece || piece->m_Color == ColorType::None) return;
    }
    StartCoroutine(C0_CashItemUse(board, SelectCashItem));
    CashItemUseApply();
}

void UI_ThreeMatch::CashItemUseApply() {
    const int i = static_cast<int>(SelectCashItem);
    if (GameData* gd = Save(); gd && i >= 0 && i < static_cast<int>(gd->MyItemCnt.size())) {
        int& count = gd->MyItemCnt[static_cast<size_t>(i)];
        --count;
        SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(i), count);
    }
    CashItemUpdate(i);
    CashItemSelect(CashItem::None);
}

void UI_ThreeMatch::CashItemUpdate(int index) {
    if (index < 0 || index >= static_cast<int>(List_CashItemLabel.size())) return;
    platform::UILabel* label = List_CashItemLabel[static_cast<size_t>(index)];
    platform::GameObject* plus = List_CashItemPlus[static_cast<size_t>(index)];
    // The count sits on a badge: the label's parent.
    platform::GameObject* badge = label && label->transform()->parent() ? label->transform()->parent()->gameObject() : nullptr;
    if (badge) badge->SetActive(false);
    if (plus) plus->SetActive(false);
    const int owned = Owned(index);
    if (owned <= 0) {
        if (plus) plus->SetActive(true);
    } else if (label) {
        if (badge) badge->SetActive(true);
        label->SetText(std::to_string(owned));
    }
}

namespace {

// Holds the matching pass (and so keeps the driver out of the waiting step) while it lives; released when it ends
// or its routine is stopped with the screen.
struct BoardHold {
    BoardHold() { Set(true); }
    ~BoardHold() { Set(false); }
    BoardHold(const BoardHold&) = delete;
    BoardHold& operator=(const BoardHold&) = delete;
    static void Set(bool on) {
        if (MatchManager* mm = MatchManager::Instance()) mm->SpecialEffect = on;
    }
};

// Runs the strike with the board held (the thunder picks its pieces long before it bursts them, and no fall or
// refill may move them meanwhile).
platform::Routine HoldingTheBoard(platform::Routine strike) {
    BoardHold hold;
    co_await std::move(strike);
}

}  // namespace

platform::Routine UI_ThreeMatch::C0_CashItemUse(Board* board, CashItem item) {
    platform::Ref<Board> cell(board);
    // From the press to the strike the driver leaves the waiting step and holds: no swap may start meanwhile (one
    // could end the stage before the strike, or move the pieces it is about to hit). The matching step then sees
    // the strike's bursts through, falls, matches and waits again.
    auto hold = std::make_shared<std::optional<BoardHold>>(std::in_place);
    if (MatchManager* mm = MatchManager::Instance(); mm && mm->m_StepType == StepType::Wait)
        mm->SetStep(StepType::Matching);
    auto ability = [this, cell, item, hold] {
        hold->reset();
        if (cell) UseAbility(item, cell.Get());
    };
    switch (item) {
        case CashItem::Hammer: co_await Co_Hammer_Scene(board, ability); break;
        case CashItem::Bomb: co_await Co_Bomb_Scene(board, ability); break;
        case CashItem::Lightning: co_await Co_Thunder_Scene(board, ability); break;
        case CashItem::None: co_return;
    }
    ++CashUseCnt[static_cast<size_t>(item)];
}

void UI_ThreeMatch::UseAbility(CashItem item, Board* board) {
    AbilityManager* am = AbilityManager::Instance();
    if (!am || !board) return;
    // The booster's effect runs as this screen's routine, so hiding the screen stops it; cells already bursting
    // finish on their own.
    auto none = [] {};
    switch (item) {
        case CashItem::Hammer: StartCoroutine(am->Hammer(board, none)); break;
        case CashItem::Bomb: StartCoroutine(am->CrossBomb(board, none)); break;
        case CashItem::Lightning: StartCoroutine(HoldingTheBoard(am->ColorThunder(board, none))); break;
        case CashItem::None: break;
    }
}

platform::Routine UI_ThreeMatch::Co_Hammer_Scene(Board* board, std::function<void()> ability) {
    platform::GameObject* o = Pooled(PF_Cash_Hammer);
    platform::Ref<platform::GameObject> self(o);
    if (o) {
        auto* s = o->GetComponent<platform::UISprite>();
        const float w = s ? s->size().x : 0, h = s ? s->size().y : 0;
        o->transform()->SetPosition(BoardToInterface(board->transform()->position()));
        o->transform()->SetLocalScale({HammerScale, HammerScale, 1});
        platform::Vector3 p = o->transform()->localPosition();
        o->transform()->SetLocalPosition({p.x + w * HammerScale - HammerOffsetX, p.y - h * HammerScale + HammerOffsetY, 0});
    }
    platform::Animator* swing = o ? o->GetComponent<platform::Animator>() : nullptr;
    if (swing) swing->Play(HammerSwing);
    co_await platform::WaitSeconds(HammerStrikeAt);
    if (ability) ability();
    // The copy goes back once its swing has played out.
    co_await platform::WaitFrame();
    co_await platform::WaitUntil([self, swing] { return !self || !swing || swing->IsFinished(); });
    if (self && ObjectPool::Instance) ObjectPool::Instance->Restore(self.Get());
}

platform::Routine UI_ThreeMatch::Co_Bomb_Scene(Board* board, std::function<void()> ability) {
    return Co_BlastScene(PF_Cash_Bomb, board, std::move(ability));
}

platform::Routine UI_ThreeMatch::Co_Thunder_Scene(Board* board, std::function<void()> ability) {
    return Co_BlastScene(PF_Cash_Thunder, board, std::move(ability));
}

// The cross bomb's and the colour thunder's scene: the booster's picture over the cell, a wait, then the strike.
platform::Routine UI_ThreeMatch::Co_BlastScene(const char* picture, Board* board, std::function<void()> ability) {
    platform::GameObject* o = Pooled(picture);
    platform::Ref<platform::GameObject> self(o);
    if (o) {
        o->transform()->SetPosition(BoardToInterface(board->transform()->position()));
        platform::Vector3 p = o->transform()->localPosition();
        o->transform()->SetLocalPosition({p.x, p.y + BlastLift, 0});
    }
    co_await platform::WaitSeconds(BlastWait);
    if (ability) ability();
    if (self && ObjectPool::Instance) ObjectPool::Instance->Restore(self.Get());
}

void UI_ThreeMatch::JellyMon_Select(bool var) {
    InputBlocked = JellyMonHintShown = var;
    if (UI_Block) UI_Block->SetActive(var);
    if (UI_JellyMonText) UI_JellyMonText->SetActive(var);
}

void UI_ThreeMatch::CoversUpdate() {
    GameData* gd = Save();
    if (!gd) return;
    bool open[Boosters] = {gd->ItemCovers1, gd->ItemCovers2, gd->ItemCovers3};
    const int next = TotalnowStage() + 1;
    for (int i = 0; i < Boosters; ++i) {
        platform::GameObject* cover = i < static_cast<int>(m_Covers.size()) ? m_Covers[static_cast<size_t>(i)] : nullptr;
        platform::GameObject* glow = i < static_cast<int>(m_ItmeEffect.size()) ? m_ItmeEffect[static_cast<size_t>(i)] : nullptr;
        if (open[i]) {
            if (cover) cover->SetActive(false);
            if (glow) glow->SetActive(false);
            continue;
        }
        if (cover) cover->SetActive(true);
        if (i < static_cast<int>(m_CoversOpenStage.size()) && m_CoversOpenStage[static_cast<size_t>(i)] <= next) {
            open[i] = true;
            SecurityPlayerPrefs::SetBool("ItemCovers" + std::to_string(i + 1), true);
            if (cover) cover->SetActive(false);
            if (glow) glow->SetActive(true);
        }
    }
    gd->ItemCovers1 = open[0];
    gd->ItemCovers2 = open[1];
    gd->ItemCovers3 = open[2];
}

void UI_ThreeMatch::clickButtonCheat() {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->isCheatModeOn) gm->stage_must_clear = !gm->stage_must_clear;
}

void UI_ThreeMatch::clickButtonCheatClear() {
    GameManager* gm = GameManager::Instance();
    MatchManager* mm = MatchManager::Instance();
    AbilityManager* ability = AbilityManager::Instance();
    if (!gm || !gm->isCheatModeOn || !mm || !ability || gm->GetGameState() != GAMESTATE::ThreeMatch || !Waiting())
        return;
    // The rainbow pair needs two plain pieces; a board without them is left alone.
    Item* first = nullptr;
    Item* second = nullptr;
    for (Board* b : mm->m_ListBoard) {
        Item* piece = b ? b->m_Item.Get() : nullptr;
        if (!piece || piece->m_ItemType != ItemType::Normal) continue;
        if (!first) first = piece;
        else if (!second) second = piece;
    }
    if (!first || !second) return;
    while (!Board::m_ListRingPanel.empty()) {
        if (RingPanel* ring = Board::m_ListRingPanel.back().Get()) platform::Scene::Current().Destroy(ring->gameObject());
        Board::m_ListRingPanel.pop_back();
    }
    Item::Swap_A = first;
    Item::Swap_B = second;
    ability->Ability_RainbowRainbow(first->m_Board, {});
}
