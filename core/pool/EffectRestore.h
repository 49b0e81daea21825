#pragma once
#include "core/pool/BaseRestore.h"

// An effect that gives itself back to the pool RestoreTime seconds after it is shown.
class EffectRestore : public BaseRestore {
public:
    float RestoreTime = 1.f;

protected:
    void OnEnable() override;
};
