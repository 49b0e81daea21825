/*
 * The first run gathers the tweeners and pictures that were not set beforehand, and Actor then
 * plays them as a unit. Cycle switches both on, waits RepeatTime and either starts over or
 * switches both off. The wait alone decides when a play ends, so RepeatTime has to fit the
 * tweeners' durations.
 */
#include "core/anim/MyTweenerActor.h"

#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/Tintable.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/tweeners/UITweener.h"

namespace {
// Added to twice a ping-pong tweener's duration when the play time is derived.
constexpr float PingPongSlack = 0.1f;

// Interface sprites: the colour-taking components that are neither world sprites nor text.
std::vector<platform::Ref<platform::Component>> FindInterfaceSprites(const platform::GameObject& root) {
    std::vector<platform::Ref<platform::Component>> out;
    for (platform::Component* c : root.GetComponentsInChildren<platform::Component>(true)) {
        if (dynamic_cast<platform::Tintable*>(c) && !dynamic_cast<platform::SpriteRenderer*>(c) &&
            !dynamic_cast<platform::TextRenderer*>(c)) {
            out.emplace_back(c);
        }
    }
    return out;
}
}  // namespace

void MyTweenerActor::OnFirstRun() {
    if (Tweeners.empty()) {
        for (platform::UITweener* t : gameObject()->GetComponentsInChildren<platform::UITweener>(true)) {
            Tweeners.emplace_back(t);
            // A shared actor must stay still until something borrows it.
            if (IsPublicObj) t->SetEnabled(false);
        }
        // The time is derived only for tweeners found here, so an actor with a preset list needs
        // its own RepeatTime. A ping-pong tweener of 0.5 seconds gives 2 * 0.5 + 0.1 = 1.1, enough
        // for the way there and back.
        if (RepeatTime == -1.f && !Tweeners.empty()) {
            const platform::UITweener* first = Tweeners.front().Get();
            RepeatTime = first->style == platform::UITweener::Style::PingPong
                             ? 2.f * first->duration + PingPongSlack
                             : first->duration;
        }
    }
    if (Images.empty()) {
        for (platform::SpriteRenderer* r : gameObject()->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
            Images.emplace_back(r);
        }
    }
    if (Sprites.empty()) Sprites = FindInterfaceSprites(*gameObject());
}

void MyTweenerActor::Actor() {
    // With nothing to move or nothing to show, the actor never counts as playing.
    if (!CanRun() || m_IsPlay || Tweeners.empty() || (Images.empty() && Sprites.empty())) return;
    m_IsPlay = true;
    transform()->SetLocalScale({Size, Size, Size});
    StartCoroutine(Cycle());
}

platform::Routine MyTweenerActor::Cycle() {
    while (true) {
        // Each round resets the tweeners, so a loop replays them from the start.
        SetTweenersOn(true, true);
        ShowImages(true);
        co_await platform::WaitSeconds(RepeatTime);
        // IsLoop is read after each round, so clearing it lets the current play finish.
        if (!IsLoop) break;
    }
    m_IsPlay = false;
    // No reset here: the tweeners keep their last values until the next play resets them.
    SetTweenersOn(false, false);
    ShowImages(false);
}

void MyTweenerActor::SetTweenersOn(bool on, bool reset) {
    for (const auto& ref : Tweeners) {
        platform::UITweener* t = ref.Get();
        if (!t) continue;
        t->SetEnabled(on);
        if (reset) t->ResetToBeginning();
    }
}

void MyTweenerActor::ShowImages(bool show) {
    // Interface sprites take precedence: when there are some, the sprite renderers in Images are
    // left as they are.
    if (!Sprites.empty()) {
        for (const auto& s : Sprites) {
            if (platform::Component* c = s.Get()) c->SetEnabled(show);
        }
        return;
    }
    for (const auto& i : Images) {
        if (platform::SpriteRenderer* r = i.Get()) r->SetEnabled(show);
    }
}
