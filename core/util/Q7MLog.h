#pragma once
#include "core/util/FrameRateCounter.h"

// The developer overlay: the frame-rate readout on a panel that lives across scene loads (one copy only).
class Q7MLog : public FrameRateCounter {
public:
    static inline Q7MLog* Instance = nullptr;
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::GameObject> drawcall;

protected:
    void Awake() override;
    void OnDestroy() override;
};
