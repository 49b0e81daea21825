/*
 * Starts a linear fade in Start, advances it in Update and writes the alpha, floored at 0, to the
 * widget.
 */
#include "core/display/spriteAlpha.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/widgets/UIWidget.h"

float spriteAlpha::AlphaFade::value() const {
    // A duration of zero jumps to the end value instead of dividing by it.
    if (duration <= 0) return to;
    return from + (to - from) * std::clamp(elapsed / duration, 0.f, 1.f);
}

void spriteAlpha::Start() {
    ta = {From, To, Duration, 0, true};
    Apply();
}

void spriteAlpha::Update() {
    if (!ta.playing) return;
    ta.elapsed += platform::Time::deltaTime();
    // Cleared before Apply, so the last frame still writes the end value.
    if (ta.elapsed >= ta.duration) ta.playing = false;
    Apply();
}

void spriteAlpha::Apply() {
    if (auto* w = GetComponent<platform::UIWidget>()) w->SetAlpha(std::max(0.f, ta.value()));
}
