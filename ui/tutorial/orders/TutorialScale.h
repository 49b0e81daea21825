#pragma once
#include "platform/math/Vector3.h"
#include "ui/tutorial/orders/TutorialRecordOrder.h"

// Sizes and the axes that change; ping-pong goes there and back.
struct TutorialScaleInfo {
    bool isPingPong = false;
    float StartScale = 1.39f;
    float EndScale = 1.7f;
    bool X = true;
    bool Y = true;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("isPingPong", s.isPingPong);
        f("StartScale", s.StartScale);
        f("EndScale", s.EndScale);
        f("X", s.X);
        f("Y", s.Y);
    }
    bool operator==(const TutorialScaleInfo&) const = default;
};

// Scales the object from StartScale to EndScale along the chosen axes (and back with ping-pong).
class TutorialScale : public TutorialRecordOrder<TutorialScaleInfo> {
public:
    void Actor() override;
    void ResetOrder() override;
    const char* TypeName() const override { return "TutorialScale"; }

protected:
    void Capture() override;

private:
    void Axes(float to, float time);
    platform::Vector3 startScale;
};
