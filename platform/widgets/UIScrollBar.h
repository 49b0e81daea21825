#pragma once
#include <functional>
#include <vector>

#include "platform/object/Component.h"

namespace platform {

class UISprite;

// A vertical bar on a widget (the track) with a thumb (the child named "Thumb"): `value` 0 puts the thumb
// at the top, 1 at the bottom; `barSize` is the thumb's share of the track.
class UIScrollBar : public Component {
public:
    std::vector<std::function<void(float)>> onChange;

    float value() const { return barValue; }
    // Clamped to [0, 1]; handlers run when it changes and `notify` is set.
    void SetValue(float v, bool notify = true);
    float barSize() const { return thumbShare; }
    void SetBarSize(float share);

protected:
    void Start() override { Place(); }

private:
    void Place();
    float barValue = 0;
    float thumbShare = 1;
};

}  // namespace platform
