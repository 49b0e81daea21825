#pragma once
#include <string>
#include <string_view>

#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

class MatchManager;

// The facade of the in-stage effects: each operation lends one copy of a fixed effect template from the object
// pool, parents it under the stage's game field and plays it at a world position.
class EffectManager : public platform::Component {
public:
    // The manager of the scene, set when its object comes up.
    static inline EffectManager* Instance = nullptr;

    MatchManager* matchMgr = nullptr;

    // Effect template names (scene data).
    std::string PF_WaferEffect = "PF_WaferEffect";
    std::string PF_WaferEffect2 = "PF_WaferEffect2";
    std::string PF_BreadEffect = "PF_BreadEffect";
    std::string PF_BreadEffect2 = "PF_BreadEffect2";
    std::string PF_LollyCageEffect = "PF_LollyCageEffect";
    std::string PF_LollyCageEffect2 = "PF_LollyCageEffect2";
    std::string PF_IceCageEffect = "PF_IceCageEffect";
    std::string PF_IceCreamEffect = "PF_IceCreamEffect";
    std::string PF_CrackerEffect = "PF_CrackerEffect";
    std::string PF_JamEffect = "PF_JamEffect";

    // Layer effects at `pos`, showing frame group `index` of their sheet.
    void WaferEffect(platform::Vector3 pos, int index) { Play(PF_WaferEffect, pos, index); }
    void WaferEffect2(platform::Vector3 pos, int index) { Play(PF_WaferEffect2, pos, index); }
    void BreadEffect(platform::Vector3 pos, int index) { Play(PF_BreadEffect, pos, index); }
    void BreadEffect2(platform::Vector3 pos, int index) { Play(PF_BreadEffect2, pos, index); }
    void LollyCageEffect(platform::Vector3 pos, int index) { Play(PF_LollyCageEffect, pos, index); }
    void LollyCageEffect2(platform::Vector3 pos, int index) { Play(PF_LollyCageEffect2, pos, index); }
    void IceCageEffect(platform::Vector3 pos, int index) { Play(PF_IceCageEffect, pos, index); }
    void IceCreamEffect(platform::Vector3 pos, int index) { Play(PF_IceCreamEffect, pos, index); }
    void CrackerEffect(platform::Vector3 pos, int index) { Play(PF_CrackerEffect, pos, index); }
    void JamEffect(platform::Vector3 pos) { Play(PF_JamEffect, pos, 0); }

protected:
    // Lends a copy of `templateName` under the game field at `pos` and plays frame group `index`; nothing when the
    // template is not registered.
    virtual void Play(std::string_view templateName, platform::Vector3 pos, int index);

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
