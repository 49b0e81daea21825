/*
 * Runs the celebration from a timeline on the popup's animator. Bind() looks up the objects and
 * attaches the events, so it has to come before Init(), which resets the visuals and plays the
 * state. From there the events drive StageClearCharacter and the star coroutine, and the last one
 * closes the popup.
 */
#include "ui/popups/StageClearPop.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorState.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UILayout.h"
#include "ui/popups/StageClearCharacter.h"
#include "ui/popups/StageFlowCommon.h"

namespace {
constexpr int EffectCount = 5;
constexpr const char* ClearState = "Clear";
}  // namespace

void StageClearPop::Init() {
    effect_index = 0;
    for (platform::GameObject* e : effectstar) StageFlow::Show(e, false);
    // Both objects are hidden by the end of a run, the effects by Co_EffectStart() and the
    // character by StageClear_Pop(), so they are shown again here.
    StageFlow::Show(EffectObject, true);
    StageFlow::Show(stageclearcharacter, true);
    if (auto* ani = GetComponent<platform::Animator>()) ani->Play(ClearState);
}

void StageClearPop::EffectStart() { StartCoroutine(Co_EffectStart()); }

platform::Routine StageClearPop::Co_EffectStart() {
    for (platform::GameObject* e : effectstar) {
        StageFlow::Show(e, true);
        ++effect_index;
        EffectSoundPlay();
        // The wait also follows the last star: five gaps of 0.32 s plus 0.4 s hide the effects 2.0
        // s after the start. Started at 0.7 s, that is 2.7 s, just before the close at 2.9 s.
        co_await platform::WaitSeconds(EffectGap);
    }
    co_await platform::WaitSeconds(EffectEnd);
    StageFlow::Show(EffectObject, false);
}

// Each star gets its own coroutine because whistle to bang (0.4 s) outlasts the gap between stars
// (0.32 s), so the sounds overlap.
void StageClearPop::EffectSoundPlay() { StartCoroutine(Co_Firework()); }

platform::Routine StageClearPop::Co_Firework() {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect("firework_whistle", false, 0.5f);
    co_await platform::WaitSeconds(WhistleToBang);
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect("hiscore", false, 1.f);
}

void StageClearPop::Bind(platform::UIBinder& b) {
    EffectObject = b.Object("EffectObject");
    for (int i = 0; i < EffectCount; ++i) effectstar.push_back(b.Object("effectstar_" + std::to_string(i)));
    stageclearcharacter = b.Object("stageclearcharacter");
    if (!stageclearcharacter) return;
    character = stageclearcharacter->AddComponent<StageClearCharacter>();
    character->clear_ani = b.Object("clear_ani");
    auto* own = stageclearcharacter->AddComponent<platform::Animator>();
    own->AddState("Idle", 0.f);
    own->AddBool("CHARACTER_DOWN");
    if (character->clear_ani) character->clear_ani->AddComponent<platform::Animator>()->AddState("stage_clear_clip", 0.6f);
    // The clear animation lives on the popup's animator beside its closing states.
    auto* ani = gameObject()->GetComponent<platform::Animator>();
    if (!ani) return;
    StageClearCharacter* c = character;
    // The state runs 0.1 s past CloseAt so that the closing event lies inside it.
    ani->AddState(ClearState, CloseAt + 0.1f)
        .AddEvent(DownAt, [c] { c->StageClearCharacter_Down(); })
        .AddEvent(TextAt, [c] { c->StageClearTxt_Ani(); })
        .AddEvent(EffectAt, [this] { EffectStart(); })
        .AddEvent(CloseAt, [c] { c->StageClear_Pop(); });
}
