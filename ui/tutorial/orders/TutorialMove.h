#pragma once
#include "platform/math/Vector3.h"
#include "ui/tutorial/orders/TutorialRecordOrder.h"

// Where to move: a local point, or the local position of the item TargetID names; UseSmalling shrinks on the way.
struct TutorialMoveInfo {
    float X = 0.f;
    float Y = 0.f;
    int TargetID = -1;
    bool UseSmalling = false;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("X", s.X);
        f("Y", s.Y);
        f("TargetID", s.TargetID);
        f("UseSmalling", s.UseSmalling);
    }
    bool operator==(const TutorialMoveInfo&) const = default;
};

class TutorialItem;

// Moves the object to its goal over its time (shrinking to 0.8 with UseSmalling).
class TutorialMove : public TutorialRecordOrder<TutorialMoveInfo> {
public:
    void Actor() override;
    void ResetOrder() override;
    void FindNextOrder() override;
    const char* TypeName() const override { return "TutorialMove"; }
    TutorialItem* target = nullptr;

protected:
    void Capture() override;
    std::string AddData() const override;

private:
    platform::Vector3 startPos, startScale;
};
