/*
 * Prepares and runs the popup that leads into the next mission stage. Init() writes the texts,
 * shows the markers of cleared stages and starts the blinking coroutine. The two buttons differ in
 * the flags they leave on GameManager: play sets both and returns to the game, exit clears both
 * and closes. StageClearCharacter reads m_specialmissionchk after a clear to decide whether the
 * chain goes on.
 */
#include "ui/popups/SpecialMissionPop.h"

#include <string>

#include "core/save/GameData.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/StageFlowCommon.h"

namespace {
enum Text : int { Title = 141, Subtitle = 142, PlayWord = 143 };
// Counts cleared mission stages, so it is also the index of the next one; 0 without a save.
int Level() {
    const GameData* gd = StageFlow::Save();
    return gd ? gd->NowMissionLevel : 0;
}
}  // namespace

void SpecialMissionPop::Init() {
    tempcnt = 0;
    if (titletxt) titletxt->SetTextNumber(Title);
    if (subtitletxt) subtitletxt->SetTextNumber(Subtitle);
    if (buttontxt) buttontxt->SetTextNumber(PlayWord);
    const int level = Level();
    // At level 2 markers 0 and 1 are shown and 2 to 4 hidden; Blink() then toggles marker 2.
    for (int i = 0; i < Levels; ++i) StageFlow::Show(missionlevel[static_cast<size_t>(i)], i < level);
    StartCoroutine(Blink());
}

platform::Routine SpecialMissionPop::Blink() {
    const int level = Level();
    // Guards the array index: at level 5 all markers stay lit and none blinks.
    if (level < 0 || level >= Levels) co_return;
    platform::GameObject* marker = missionlevel[static_cast<size_t>(level)];
    bool on = false;
    while (marker) {
        StageFlow::Show(marker, on);
        on = !on;
        ++tempcnt;
        co_await platform::WaitSeconds(BlinkSeconds);
    }
}

void SpecialMissionPop::PlayButtonClick() {
    // Set before the close, so the flags already hold when the game comes back.
    if (GameManager* gm = GameManager::Instance()) gm->m_specialmissionchk = gm->m_specialmissionstart = true;
    StageFlow::Sound("play_click");
    if (Parent_Pop* closer = StageFlow::ParentOf(this)) closer->ComeBackGame();
}

void SpecialMissionPop::ExitButtonClick() {
    if (GameManager* gm = GameManager::Instance()) gm->m_specialmissionchk = gm->m_specialmissionstart = false;
    if (Parent_Pop* closer = StageFlow::ParentOf(this)) closer->MoveToBottom();
}

void SpecialMissionPop::Bind(platform::UIBinder& b) {
    titletxt = b.Get<platform::UILabel>("titletxt");
    subtitletxt = b.Get<platform::UILabel>("subtitletxt");
    buttontxt = b.Get<platform::UILabel>("buttontxt");
    for (int i = 0; i < Levels; ++i) missionlevel[static_cast<size_t>(i)] = b.Object("missionlevel_" + std::to_string(i));
    if (auto* play = b.Get<platform::UIButton>("PlayButton")) play->onClick.push_back([this] { PlayButtonClick(); });
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { ExitButtonClick(); });
}
