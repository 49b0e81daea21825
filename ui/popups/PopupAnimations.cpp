#include "ui/popups/PopupAnimations.h"

#include <functional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "ui/popups/Banner_Pop.h"
#include "ui/popups/Child_Pop.h"
#include "ui/popups/Parent_Pop.h"

using platform::Animator;

namespace {
void Closing(Animator* ani, const std::string& state, const std::string& flag, std::function<void()> end) {
    ani->AddBool(flag);
    ani->AddState(state, PopupAnimations::CloseSeconds).AddEvent(PopupAnimations::CloseSeconds, std::move(end));
    ani->AddTransition("", state, {{flag, Animator::Test::IfTrue}});
    ani->AddTransition(state, "Idle", {{flag, Animator::Test::IfFalse}});
}
}  // namespace

void PopupAnimations::Install(platform::GameObject* popup, bool banner) {
    auto* ani = popup->AddComponent<Animator>();
    ani->AddState("Idle", 0.f);
    if (banner) {
        auto* pop = popup->AddComponent<Banner_Pop>();
        Closing(ani, "ToBottom", "TO_BOTTOM", [pop] { pop->Popup_pop(); });
        return;
    }
    auto* parent = popup->AddComponent<Parent_Pop>();
    auto* child = popup->AddComponent<Child_Pop>();
    Closing(ani, "ToBottom", "TO_BOTTOM", [parent] { parent->Popup_pop_WorldMap(); });
    Closing(ani, "ToContinue", "TO_CONTINUE", [parent] { parent->Popup_pop_Continue(); });
    Closing(ani, "ComebackGame", "COMEBACK_GAME", [parent] { parent->Popup_pop_Game(); });
    Closing(ani, "ToTop", "TO_TOP", [child] { child->Popup_pop(); });
    ani->AddBool("VIB_CHK");
}
