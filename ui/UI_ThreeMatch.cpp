#include "ui/UI_ThreeMatch.h"

#include "core/save/GameData.h"
#include "engine/MatchManager.h"
#include "platform/time/WaitFor.h"
#include "ui/GameManager.h"
#include "ui/popups/Popup_Manager.h"

namespace {
constexpr int BoosterBuySlot = 15;
}

void UI_ThreeMatch::UI_Init() {
    CashUseCnt = {0, 0, 0};
    ShownScore = 0;
    ShownGoals.clear();
    ComboBanner = -1;
    HurryUpShown = false;
    MovePulseCount = 0;
    InputBlocked = false;
    JellyMonHintShown = false;
    SelectedBooster = -1;
}

void UI_ThreeMatch::ScoreUIInit() {
    StarsHidden = true;
    ShownScore = 0;
}

void UI_ThreeMatch::ScoreUpdate(int score, bool /*init*/) { ShownScore = score; }

void UI_ThreeMatch::ScoreText(int /*Score*/, platform::Vector3 /*pos*/, ColorType /*type*/) {}

void UI_ThreeMatch::ComboText(int combo) {
    if (combo <= 3) return;
    ComboBanner = combo <= 8 ? combo - 4 : 5;
}

platform::Routine UI_ThreeMatch::Co_BonusTimeEffect(Board* /*board*/, bool /*truckbonus*/) {
    co_await platform::WaitFrame();
}

void UI_ThreeMatch::MoveLimitSetting(int cnt) { ShownMoves = cnt; }

void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& listInfo) { ShownGoals = listInfo; }

void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& info) {
    if (index >= 0 && index < static_cast<int>(ShownGoals.size())) ShownGoals[static_cast<size_t>(index)] = info;
}

platform::Routine UI_ThreeMatch::GetMissionItemAnim(platform::Ref<platform::GameObject> /*target*/, int /*index*/,
                                                    MissionKind /*kind*/, int /*sequence*/, bool /*scale*/,
                                                    std::function<void()> action) {
    co_await platform::WaitFrame();
    if (action) action();
}

platform::Routine UI_ThreeMatch::GetMissionItemAnim_Stele(platform::Ref<platform::GameObject> /*target*/,
                                                          int /*index*/, MissionKind /*kind*/, int /*sequence*/,
                                                          bool /*scale*/, int /*steletype*/,
                                                          std::function<void()> action) {
    co_await platform::WaitFrame();
    if (action) action();
}

platform::Routine UI_ThreeMatch::CO_ADMoveLimitSetting(int _prvTotalcnt, int cnt, std::function<void()> _EndCallback) {
    for (int i = 1; i <= cnt; ++i) {
        ShownMoves = _prvTotalcnt + i;
        co_await platform::WaitFrame();
    }
    if (_EndCallback) _EndCallback();
}

void UI_ThreeMatch::CashItemSelect(int c_item) {
    MatchManager* mm = MatchManager::Instance();
    if (c_item < 0) {
        SelectedBooster = -1;
        InputBlocked = false;
        if (mm) mm->SetTouchState(TouchState::Switching);
        return;
    }
    // Behind the goal popup no step is current yet, though the step type still reads Wait.
    if (c_item == SelectedBooster || c_item > 2 || !mm || !mm->m_Step || mm->m_StepType != StepType::Wait) return;
    GameManager* gm = GameManager::Instance();
    const auto slot = static_cast<size_t>(c_item);
    const int stock = gm && gm->m_GameData && slot < gm->m_GameData->MyItemCnt.size() ? gm->m_GameData->MyItemCnt[slot] : 0;
    if (stock <= 0) {
        if (Popup_Manager* pm = Popup_Manager::INSTANCE) {
            pm->popup_index = BoosterBuySlot;
            pm->Popup_Push();
        }
        return;
    }
    SelectedBooster = c_item;
    InputBlocked = true;
    mm->SetTouchState(TouchState::CashItemUse);
}

void UI_ThreeMatch::CashItemUse(Board* /*board*/) {}
