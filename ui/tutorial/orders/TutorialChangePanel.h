#pragma once
#include "ui/tutorial/orders/TutorialRecordOrder.h"

// The colour value the object takes.
struct TutorialChangePanelInfo {
    int ColorType = 0;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("ColorType", s.ColorType);
    }
    bool operator==(const TutorialChangePanelInfo&) const = default;
};

// Recolours the object's item (a layer shows the sprite of that value).
class TutorialChangePanel : public TutorialRecordOrder<TutorialChangePanelInfo> {
public:
    void Actor() override;
    void ResetOrder() override;
    const char* TypeName() const override { return "TutorialChangePanel"; }

protected:
    void Capture() override;

private:
    ::ColorType start = ::ColorType::Rnd;
};
