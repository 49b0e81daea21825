#pragma once
#include <vector>

#include "ui/tutorial/orders/TutorialRecordOrder.h"

namespace platform {
class SpriteRenderer;
}

// Fades in (isEnable) or out.
struct TutorialAlphaAllInfo {
    bool isEnable = true;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("isEnable", s.isEnable);
    }
    bool operator==(const TutorialAlphaAllInfo&) const = default;
};

// Fades every sprite of the object and its children in or out together.
class TutorialAlphaAll : public TutorialRecordOrder<TutorialAlphaAllInfo> {
public:
    void Actor() override;
    void ResetOrder() override;
    const char* TypeName() const override { return "TutorialAlphaAll"; }

protected:
    void Capture() override;

private:
    std::vector<platform::SpriteRenderer*> sprites;
};
