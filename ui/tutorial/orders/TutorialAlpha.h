#pragma once
#include "platform/render/Color.h"
#include "ui/tutorial/orders/TutorialRecordOrder.h"

// Start and end opacity in percent of the sprite's own.
struct TutorialAlphaInfo {
    int StartAlpha = 100;
    int EndAlpha = 0;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("StartAlpha", s.StartAlpha);
        f("EndAlpha", s.EndAlpha);
    }
    bool operator==(const TutorialAlphaInfo&) const = default;
};

// Fades the sprite (and its count label) from StartAlpha to EndAlpha percent of its captured opacity.
class TutorialAlpha : public TutorialRecordOrder<TutorialAlphaInfo> {
public:
    void Actor() override;
    void ResetOrder() override;
    const char* TypeName() const override { return "TutorialAlpha"; }

protected:
    void Capture() override;

private:
    platform::Color start;
};
