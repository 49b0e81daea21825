/*
 * Drives the pause menu: the sound switches apply at once, while replay, quit and resume start a
 * closing animation whose end event finishes the work. That event reads flags on GameManager, so
 * replay raises its flag before it asks for the close. Init draws the switches from the stored
 * preferences, but a tap flips the value held in the save and then writes the result to both.
 */
#include "ui/popups/PausePop.h"

#include "core/data/Stage.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "platform/random/Random.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/popups/StageFlowCommon.h"

using StageFlow::Show;

void PausePop::Init() {
    if (GameManager* gm = GameManager::Instance(); gm && gm->OnResumechk) {
        // The flag is a one-time request, cleared before the advert check so that the next opening
        // does not repeat it.
        gm->OnResumechk = false;
        if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->ResumeAdsChk();
    }
    Show(replayCover, false);
    const bool effect = SecurityPlayerPrefs::GetBool(SoundManager::EffectSwitchKey, true);
    const bool music = SecurityPlayerPrefs::GetBool(SoundManager::BGMSwitchKey, true);
    Show(effect_off, !effect);
    Show(effect_on, effect);
    Show(bgsound_off, !music);
    Show(bgsound_on, music);
}

void PausePop::EffectSoundSetting() {
    GameData* gd = StageFlow::Save();
    SoundManager* sound = SoundManager::Instance();
    if (!gd) return;
    const bool on = !gd->Effect_Snd;
    // The SoundManager is switched first, so the click requested next comes with effects already
    // on. Turning effects off requests no click.
    if (sound) sound->isEffect = on;
    if (on) StageFlow::Sound("button_click");
    SecurityPlayerPrefs::SetBool(SoundManager::EffectSwitchKey, on);
    Show(effect_off, !on);
    Show(effect_on, on);
    gd->Effect_Snd = on;
}

void PausePop::BGSoundSetting() {
    GameData* gd = StageFlow::Save();
    SoundManager* sound = SoundManager::Instance();
    // A tap while the music is fading is dropped whole: the icons, the preference and the save all
    // keep their values.
    if (!gd || (sound && sound->isFading)) return;
    const bool on = !gd->Bg_Snd;
    if (sound) {
        sound->isBGM = on;
        sound->PlayEffect("button_click");
        if (on) sound->PlayBGM(platform::Random::Range(0, 2) == 0 ? "play_bgm1" : "play_bgm2", true, true, 1.f);
        else sound->StopBGM(false);
    }
    SecurityPlayerPrefs::SetBool(SoundManager::BGMSwitchKey, on);
    Show(bgsound_off, !on);
    Show(bgsound_on, on);
    gd->Bg_Snd = on;
}

void PausePop::moveToGameinfo() {
    // Parent_Pop::Popup_pop_Game restarts the stage when it finds this flag, so the flag has to be
    // up before that end event runs.
    if (GameManager* gm = GameManager::Instance()) gm->m_replaychk = true;
    if (Parent_Pop* closer = StageFlow::ParentOf(this)) closer->ComeBackGame();
    StageFlow::Sound("play_click");
    MatchManager* mm = MatchManager::Instance();
    if (mm && mm->m_CSD && mm->m_CSD->limit_Move <= ReplayFailMoves) mm->StageFailCount(true);
    StageFlow::EndNotCleared();
}

void PausePop::QuitClick() {
    StageFlow::LeaveStage();
    // The choice of animation matters: the end event of this one can end the match, while that of
    // ComeBackGame only closes the slot or restarts a stage.
    if (Parent_Pop* closer = StageFlow::ParentOf(this)) closer->MoveToBottom();
    StageFlow::EndNotCleared();
}

void PausePop::resumeClick() {
    if (Parent_Pop* closer = StageFlow::ParentOf(this)) closer->ComeBackGame();
    if (GameManager* gm = GameManager::Instance()) gm->resumechk = true;
}

void PausePop::Bind(platform::UIBinder& b) {
    effect_off = b.Object("effect_off");
    effect_on = b.Object("effect_on");
    bgsound_off = b.Object("bgsound_off");
    bgsound_on = b.Object("bgsound_on");
    replayCover = b.Object("replayCover");
    const std::pair<const char*, void (PausePop::*)()> buttons[] = {
        {"EffectButton", &PausePop::EffectSoundSetting}, {"MusicButton", &PausePop::BGSoundSetting},
        {"ReplayButton", &PausePop::moveToGameinfo},     {"QuitButton", &PausePop::QuitClick},
        {"ResumeButton", &PausePop::resumeClick},        {"CloseButton", &PausePop::resumeClick},
    };
    // The member pointer is captured by value because the table is gone once Bind returns, long
    // before a button is tapped.
    for (const auto& [name, call] : buttons)
        if (auto* button = b.Get<platform::UIButton>(name)) button->onClick.push_back([this, call] { (this->*call)(); });
}
