#pragma once
#include "platform/object/Component.h"

// Notes when the logo scene first ran; kept across scene loads until the title's loading ends.
class Timechk : public platform::Component {
public:
    static inline Timechk* instance = nullptr;
    bool isLoadingChek = true;
    float LogoTime = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
