/*
 * Turns a scroll value and a thumb share into the thumb's height and place on the track; both
 * setters store their number and then call Place.
 */
#include "platform/widgets/UIScrollBar.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/widgets/UISprite.h"

namespace platform {

void UIScrollBar::SetValue(float v, bool notify) {
    v = std::clamp(v, 0.f, 1.f);
    const bool changed = v != barValue;
    barValue = v;
    Place();
    if (!changed || !notify) return;
    // Looping over a copy lets a handler add or remove entries in onChange without breaking the
    // loop.
    const auto handlers = onChange;
    for (const auto& h : handlers) {
        if (h) h(barValue);
    }
}

void UIScrollBar::SetBarSize(float share) {
    thumbShare = std::clamp(share, 0.05f, 1.f);
    Place();
}

void UIScrollBar::Place() {
    const auto* track = GetComponent<UIWidget>();
    Transform* thumbT = transform()->Find("Thumb");
    auto* thumb = thumbT ? thumbT->gameObject()->GetComponent<UIWidget>() : nullptr;
    if (!track || !thumb) return;
    const Vector2 lo = track->localMin(), hi = track->localMax();
    const float trackH = hi.y - lo.y;
    const float thumbH = trackH * thumbShare;
    thumb->SetPivot({0.5f, 0.5f});
    thumb->SetSize({thumb->size().x, thumbH});
    const float top = hi.y - thumbH * 0.5f;
    // The thumb's centre travels only the track left over: on a 200 high track with share 0.25 the
    // thumb is 50 and the travel 150, so value 0.5 puts it 75 below its top place.
    thumbT->SetLocalPosition({(lo.x + hi.x) * 0.5f, top - barValue * (trackH - thumbH), 0});
}

}  // namespace platform
