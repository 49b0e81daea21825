#pragma once
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "ui/tutorial/orders/TutorialRecordOrder.h"

class TutorialItem;

// Bounce sizes and how many bounces.
struct TutorialBounceAllInfo {
    float StartScale = 1.39f;
    float EndScale = 1.7f;
    int LoopCount = 3;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("StartScale", s.StartScale);
        f("EndScale", s.EndScale);
        f("LoopCount", s.LoopCount);
    }
    bool operator==(const TutorialBounceAllInfo&) const = default;
};

// Every item at or below the object swells and shrinks back, LoopCount times, each bounce starting halfway through
// the one before with its own shared steps (so it reports once per bounce).
class TutorialBounceAll : public TutorialRecordOrder<TutorialBounceAllInfo> {
public:
    void Actor() override;
    void ResetOrder() override;
    const char* TypeName() const override { return "TutorialBounceAll"; }
    int bounceCount = 0;

protected:
    void Capture() override;

private:
    std::vector<std::pair<TutorialItem*, platform::Vector3>> items;
};
