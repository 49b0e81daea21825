/*
 * Builds a popup's closing machinery: its motion, its animator, its closers and one animator state
 * for each closing move. A closer sets a flag, the flag takes the animator into the closing state,
 * and the end event calls back into the closer, which clears the flag. The flag names in
 * PopupMotionPlan have to match those the closers set, or the animation never starts.
 */
#include "ui/popups/PopupAnimations.h"

#include <functional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "ui/popups/Banner_Pop.h"
#include "ui/popups/Child_Pop.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/PopupMotion.h"

using platform::Animator;

namespace {
// A closing state: its move starts as the state is entered, its end event closes the slot when the move is over.
void Closing(Animator* ani, PopupMotion* motion, PopupMotionPlan::Close which, const std::string& state,
             std::function<void()> end) {
    const std::string flag = PopupMotionPlan::Flags[static_cast<size_t>(which)];
    const float seconds = motion->plan.close[static_cast<size_t>(which)].seconds;
    ani->AddBool(flag);
    ani->AddState(state, seconds)
        .AddEvent(0, [motion, which] { motion->PlayClose(which); })
        .AddEvent(seconds, std::move(end));
    ani->AddTransition("", state, {{flag, Animator::Test::IfTrue}});
    // The way back to Idle opens only when the end handler clears the flag, which lets the same
    // close be started again.
    ani->AddTransition(state, "Idle", {{flag, Animator::Test::IfFalse}});
}
}  // namespace

void PopupAnimations::Install(platform::GameObject* popup, bool banner, const PopupMotionPlan* plan) {
    auto* motion = popup->AddComponent<PopupMotion>();
    // The plan has to be in place before the Closing calls, since they read each duration once,
    // during setup.
    if (plan) motion->plan = *plan;
    auto* ani = popup->AddComponent<Animator>();
    ani->AddState("Idle", 0.f);
    if (banner) {
        auto* pop = popup->AddComponent<Banner_Pop>();
        Closing(ani, motion, PopupMotionPlan::ToBottom, "ToBottom", [pop] { pop->Popup_pop(); });
        return;
    }
    auto* parent = popup->AddComponent<Parent_Pop>();
    auto* child = popup->AddComponent<Child_Pop>();
    Closing(ani, motion, PopupMotionPlan::ToBottom, "ToBottom", [parent] { parent->Popup_pop_WorldMap(); });
    Closing(ani, motion, PopupMotionPlan::ToContinue, "ToContinue", [parent] { parent->Popup_pop_Continue(); });
    Closing(ani, motion, PopupMotionPlan::ComebackGame, "ComebackGame", [parent] { parent->Popup_pop_Game(); });
    Closing(ani, motion, PopupMotionPlan::ToTop, "ToTop", [child] { child->Popup_pop(); });
    ani->AddBool("VIB_CHK");
}
