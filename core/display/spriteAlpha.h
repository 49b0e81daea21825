#pragma once
#include "platform/object/Component.h"

// Fades the widget on its object in when it first runs: its alpha runs from -1 to 1 in 0.2 s, and an alpha
// below 0 draws nothing, so the visible fade takes the second half.
class spriteAlpha : public platform::Component {
public:
    // A linear alpha run of the widget on the object.
    struct AlphaFade {
        float from = 0;
        float to = 1;
        float duration = 0;
        float elapsed = 0;
        bool playing = false;
        float value() const;
    };
    static constexpr float From = -1.f;
    static constexpr float To = 1.f;
    static constexpr float Duration = 0.2f;

    AlphaFade ta;

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
};
