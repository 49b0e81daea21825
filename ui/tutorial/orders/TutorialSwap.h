#pragma once
#include "platform/math/Vector3.h"
#include "ui/tutorial/orders/TutorialRecordOrder.h"

class TutorialItem;

// The item this one trades places with.
struct TutorialSwapInfo {
    int TargetID = 0;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("TargetID", s.TargetID);
    }
    bool operator==(const TutorialSwapInfo&) const = default;
};

// The object and its target exchange places over the order's time; the object rides in front, growing to 1.2
// times its size by half time and settling at 1.39.
class TutorialSwap : public TutorialRecordOrder<TutorialSwapInfo> {
public:
    static constexpr float Grow = 1.2f;
    static constexpr float Settle = 1.39f;
    void Actor() override;
    void ResetOrder() override;
    void FindNextOrder() override;
    const char* TypeName() const override { return "TutorialSwap"; }
    TutorialItem* target = nullptr;

protected:
    void Capture() override;
    std::string AddData() const override;

private:
    platform::Vector3 startPos, targetPos, startScale;
};
