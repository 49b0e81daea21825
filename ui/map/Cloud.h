#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class GameObject;
}

// A drifting cloud decoration: comes up with one of four layouts of its cloud sprites and a random direction,
// then drifts 700 map units sideways, once in its lifetime.
class Cloud : public platform::Component {
public:
    static constexpr float Drift = 0.2f;
    static constexpr float Distance = 700.f;
    static constexpr float RightStart = 300.f;
    static constexpr int RiseMin = 200, RiseMax = 299;

    std::vector<platform::Ref<platform::GameObject>> cloudlist;
    int dir = 0;
    float movegab = Drift;
    float nowpos = 0;
    float despos = 0;
    platform::Vector3 startpos;
    int layout = 0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    platform::Routine Co_Drift();
};
