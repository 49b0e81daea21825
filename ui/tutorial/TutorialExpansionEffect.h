#pragma once
#include <string>
#include <vector>

#include "core/enums/ColorType.h"
#include "core/enums/LineType.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

class ParticleManager;
namespace platform {
class GameObject;
}

// The burst an order's effect template plays: a plain piece burst, a booster burst, or a line or cross blast
// (with isBig, the charged two-shot sequence of a combination). The effects come from the pool and go back to it.
class TutorialExpansionEffect : public platform::Component {
public:
    static constexpr float BigFirstWait = 1.04f;
    static constexpr float BigSecondWait = 1.15f;
    static constexpr float BurstDepth = -2.f;
    std::string LineEffect = "PF_LineEffect";
    std::string ItemEffect = "PF_DefaultEffect";
    std::string ParticleEffect = "PF_NormalEffect";
    std::string BombItemEffect = "PF_CashItemEffect";
    bool isNormal = false;
    bool isBombItem = false;
    LineType Type = LineType::LineX;
    bool isBig = true;

    void Play(platform::Vector3 pos, ColorType color);
    // Gives back every effect still in use and stops a running sequence.
    void ResetOrder();
    int InUse() const;
    // The frame group of a particle bundle for a colour; bundles with fewer groups show their first.
    static int SheetGroup(const ParticleManager& bundle, ColorType color);

private:
    platform::GameObject* Lend(const std::string& name);
    static platform::Routine Co_Big(TutorialExpansionEffect* self, platform::Vector3 pos, ColorType color, bool cross);
    std::vector<platform::Ref<platform::GameObject>> inUse;
};
