// The three closing components: each starts an animation whose end event closes the slot.
#include "core/save/GameData.h"
#include "engine/MatchManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/popups/Banner_Pop.h"
#include "ui/popups/Child_Pop.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"

namespace {
constexpr int SpecialMissionBase = 10001;
constexpr int StagesPerPart = 10;

void Pop(int slot = -1) {
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop(slot);
}
bool InStage(const GameManager* gm) { return gm && gm->GetGameState() == GAMESTATE::ThreeMatch; }
void SetFlag(platform::Animator* ani, const char* flag, bool on) {
    if (ani) ani->SetBool(flag, on);
}
}  // namespace

// ---- Parent_Pop ---------------------------------------------------------------------------------------------------

platform::Animator* Parent_Pop::Ani() {
    // The animator is looked up on first use, so a close requested before Start still finds it.
    if (!ani) ani = GetComponent<platform::Animator>();
    return ani;
}
void Parent_Pop::Start() { Ani(); }
void Parent_Pop::MoveToBottom() { SetFlag(Ani(), "TO_BOTTOM", true); }
void Parent_Pop::MoveToBottom_Continue() { SetFlag(Ani(), "TO_CONTINUE", true); }
void Parent_Pop::ComeBackGame() { SetFlag(Ani(), "COMEBACK_GAME", true); }
void Parent_Pop::Vib_Start() { SetFlag(Ani(), "VIB_CHK", true); }
void Parent_Pop::Vib_End() { SetFlag(Ani(), "VIB_CHK", false); }
void Parent_Pop::OnClickPopupCloseButten() { Pop(); }

void Parent_Pop::Popup_pop_WorldMap() {
    SetFlag(Ani(), "TO_BOTTOM", false);
    GameManager* gm = GameManager::Instance();
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    // If the return-point slot is open inside a stage, only a slot closes: the match is not ended
    // and m_playnextdir keeps its value. The check comes before the pop because popping can change
    // which slots are open.
    if (InStage(gm) && pm && pm->IsOpen(Popup_Manager::SlotReturnPoint)) {
        Pop();
        return;
    }
    Pop();
    if (InStage(gm)) {
        MatchManager* mm = MatchManager::Instance();
        StageItemManager* map = StageItemManager::Instance;
        const auto& last = Popup_Manager::services.isMaxStage;
        // The next stage follows directly only if it was requested, the current stage is the one
        // right after TotalnowStage (stage 42 when that is 41) and it is not the last. Without an
        // isMaxStage service, no stage counts as the last.
        if (gm->m_playnextdir && mm && map && mm->m_StageIndex == map->TotalnowStage + 1 && !(last && last())) {
            if (Popup_Manager::services.nextStage) Popup_Manager::services.nextStage();
            gm->newstageclear = false;
            gm->m_playnextdir = false;
            return;
        }
        // popup_index is read after the pop, so it reflects what the pop left behind. When that is
        // the daily reward, the match is not ended here.
        if (mm && !(pm && pm->popup_index == Popup_Manager::SlotDailyReward)) mm->EndGame();
    }
    if (gm) gm->m_playnextdir = false;
}

void Parent_Pop::Popup_pop_Continue() {
    SetFlag(Ani(), "TO_CONTINUE", false);
    Pop();
}

void Parent_Pop::Popup_pop_Game() {
    SetFlag(Ani(), "COMEBACK_GAME", false);
    Pop();
    GameManager* gm = GameManager::Instance();
    // A plain resume stops here: with no restart, replay or special mission requested, closing the
    // slot is all there is to do.
    if (!gm || !(gm->m_restatchk || gm->m_replaychk || gm->m_specialmissionstart)) return;
    MatchManager* mm = MatchManager::Instance();
    if (gm->m_specialmissionchk) {
        const StageItemManager* map = StageItemManager::Instance;
        const int level = gm->m_GameData ? gm->m_GameData->NowMissionLevel : 0;
        // Level 3 in part 2 gives 3 + 2 * 10 + 10001 = 10024. A missing save or map counts as
        // level 0 or part 0.
        const int number = level + (map ? map->CurrentPart : 0) * StagesPerPart + SpecialMissionBase;
        if (InStage(gm)) {
            if (mm && !mm->StartGame(number, 0)) gm->StageUnreadable(number);
        } else {
            gm->SetGameState(GAMESTATE::ThreeMatch);
            gm->GameStart(number, 0);
        }
    } else if (mm && !mm->StartGame(mm->m_StageIndex, 0)) {
        gm->StageUnreadable(mm->m_StageIndex);
    }
    // The three requests are used up here, so a later resume does not start the stage again.
    // m_specialmissionchk keeps its value.
    gm->m_restatchk = gm->m_replaychk = gm->m_specialmissionstart = false;
}

// ---- Child_Pop ----------------------------------------------------------------------------------------------------

platform::Animator* Child_Pop::Ani() {
    if (!ani) ani = GetComponent<platform::Animator>();
    return ani;
}
void Child_Pop::Start() { Ani(); }
void Child_Pop::MoveToTop() { SetFlag(Ani(), "TO_TOP", true); }

void Child_Pop::Popup_pop() {
    SetFlag(Ani(), "TO_TOP", false);
    Pop();
    GameManager* gm = GameManager::Instance();
    if (gm && gm->unclokgoldchk) {
        // The request is cleared before the call, so it moves the truck at most once, and it is
        // used up even when no service is set.
        gm->unclokgoldchk = false;
        if (Popup_Manager::services.moveTruck) Popup_Manager::services.moveTruck();
    }
}

// ---- Banner_Pop ---------------------------------------------------------------------------------------------------

platform::Animator* Banner_Pop::Ani() {
    if (!ani) ani = GetComponent<platform::Animator>();
    return ani;
}
void Banner_Pop::Start() { Ani(); }
void Banner_Pop::MoveToBottom(int _popupIndex) {
    // The index is kept because the slot closes only later, in the animation's end event, which
    // receives no arguments.
    _Popup_Index = _popupIndex;
    SetFlag(Ani(), "TO_BOTTOM", true);
}
void Banner_Pop::Popup_pop() {
    SetFlag(Ani(), "TO_BOTTOM", false);
    // A set onClosed runs in place of the pop, so closing the slot is then left to that handler.
    if (onClosed) onClosed();
    else Pop(_Popup_Index);
}
