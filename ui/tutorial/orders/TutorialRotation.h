#pragma once
#include "ui/tutorial/orders/TutorialRecordOrder.h"

// Start and end angle in degrees; ping-pong turns in half the time and again.
struct TutorialRotationInfo {
    int RotateZ_Start = 0;
    int RotateZ_End = 90;
    bool isPingPong = false;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("RotateZ_Start", s.RotateZ_Start);
        f("RotateZ_End", s.RotateZ_End);
        f("isPingPong", s.isPingPong);
    }
    bool operator==(const TutorialRotationInfo&) const = default;
};

// Turns the object about the view axis.
class TutorialRotation : public TutorialRecordOrder<TutorialRotationInfo> {
public:
    void Actor() override;
    void ResetOrder() override;
    const char* TypeName() const override { return "TutorialRotation"; }

protected:
    void Capture() override;

private:
    float startAngle = 0;
};
