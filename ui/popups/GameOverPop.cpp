/*
 * Opening the popup fades out the music, plays the failure sound, ends the stage as not cleared
 * and starts a short delayed call to Popup_Manager's adddisplaysetting. The player then leaves
 * through StageFlow::LeaveStage or replays by raising m_replaychk; either way Parent_Pop closes
 * the popup.
 */
#include "ui/popups/GameOverPop.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/popups/StageFlowCommon.h"

namespace {
constexpr int StageWord = 151, CollectionSlot = 50;
}

void GameOverPop::Init() {
    if (SoundManager* s = SoundManager::Instance()) {
        s->StopBGM(true, MusicFade);
        s->PlayEffect("failure");
    }
    const StageItemManager* map = StageItemManager::Instance;
    // The map's stage index counts from 0, so index 11 is shown as 12; without a map the title
    // shows 1.
    if (title) title->SetText(std::to_string((map ? map->nowplaystage : 0) + 1) + TableDataManager::GetLocalizeText(StageWord));
    StageFlow::EndNotCleared();
    StartCoroutine(InterstitialCheck());
}

platform::Routine GameOverPop::InterstitialCheck() {
    // The wait suspends only this routine, so the popup stays usable meanwhile. The manager is
    // looked up after the wait, not before it.
    co_await platform::WaitSeconds(InterstitialDelay);
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->adddisplaysetting();
}

void GameOverPop::playbuttondisplay() { StartCoroutine(InterstitialCheck()); }

void GameOverPop::GameoverExit() {
    StageFlow::LeaveStage();
    if (Parent_Pop* closer = StageFlow::ParentOf(this)) closer->MoveToBottom();
}

void GameOverPop::replayclick() {
    // The replay flag goes up before the close, so that code run by ComeBackGame can see it.
    if (GameManager* gm = GameManager::Instance()) gm->m_replaychk = true;
    if (Parent_Pop* closer = StageFlow::ParentOf(this)) closer->ComeBackGame();
    StageFlow::Sound("play_click");
}

void GameOverPop::OnClickOpenCollection() { StageFlow::Open(CollectionSlot); }

void GameOverPop::Bind(platform::UIBinder& b) {
    title = b.Get<platform::UILabel>("title");
    if (auto* exit = b.Get<platform::UIButton>("ExitButton")) exit->onClick.push_back([this] { GameoverExit(); });
    if (auto* replay = b.Get<platform::UIButton>("ReplayButton")) replay->onClick.push_back([this] { replayclick(); });
}
