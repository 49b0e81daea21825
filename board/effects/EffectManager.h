#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/ColorType.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

class MatchManager;
class LineEffect;
namespace platform {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace platform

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

    // Multi-cell, generating and key-opened layers.
    std::string PF_CakeEffect = "PF_CakeEffect";
    std::string PF_JewelTreeEffect = "PF_JewelTreeEffect";
    std::string PF_SteleHideEffect = "PF_SteleHideEffect";
    std::string PF_S_TreeEffect = "PF_S_TreeEffect";
    std::string PF_BottleEffect = "PF_BottleEffect";
    std::string PF_BottleEffect2 = "PF_BottleEffect2";
    std::string PF_BottleEffect3 = "PF_BottleEffect3";
    std::string PF_BottleShine = "PF_BottleShine";
    void CakeEffect(platform::Vector3 pos, int index) { Play(PF_CakeEffect, pos, index); }
    void JewelTreeEffect(platform::Vector3 pos) { Play(PF_JewelTreeEffect, pos, 0); }
    void SteleHideEffect(platform::Vector3 pos, int index) { Play(PF_SteleHideEffect, pos, index); }
    void S_TreeEffect(platform::Vector3 pos) { Play(PF_S_TreeEffect, pos, 0); }
    void BottleEffect(platform::Vector3 pos, int index) { Play(PF_BottleEffect, pos, index); }
    void BottleEffect2(platform::Vector3 pos, int index) { Play(PF_BottleEffect2, pos, index); }
    void BottleEffect3(platform::Vector3 pos, int index) { Play(PF_BottleEffect3, pos, index); }
    // The shine that trails a flying key, tinted by its colour; it returns itself after ShineTime.
    platform::GameObject* BottleShine(platform::Vector3 pos, ColorType color) {
        return PlayFor(PF_BottleShine, pos, color, ShineTime);
    }
    static constexpr float ShineTime = 1.5f;

    // Special-piece and bonus effects.
    std::string PF_BombEffect = "PF_BombEffect";
    std::string PF_ButterflyEffect = "PF_ButterflyEffect";
    std::string PF_LineEffect = "PF_LineEffect";
    std::string PF_SignEffect = "PF_SignEffect";
    std::string PF_ItemChangeEffect = "PF_ItemChangeEffect";
    std::string PF_BonusItemChangeEffect = "PF_BonusItemChangeEffect";

    // One effect asked for: the template, where, and the colour, frame group and length it was asked with.
    struct Request {
        std::string effect;
        platform::Vector3 pos;
        ColorType color = ColorType::None;
        int index = 0;
        float time = 0;
    };
    // Every effect asked for since the stage scene came up, in order.
    std::vector<Request> Requests;
    // The requests of one template.
    std::vector<Request> RequestsOf(std::string_view effect) const;

    // The bomb blast at `pos`, tinted by the bomb's colour.
    void BombEffect(platform::Vector3 pos, ColorType color);
    // The butterfly's trail, parented to `parent` at its origin; the caller returns it when the flight ends.
    platform::GameObject* ButterflyEffect(platform::Transform* parent, ColorType color);
    // A line effect copy for the caller to play (it returns itself); null when no copy can be lent.
    LineEffect* GetLineEffect();
    // A flash on a piece's sprite for `time` seconds.
    void SignEffect(platform::SpriteRenderer* sprite, float brightness, float time);
    // The flash of a piece turning into a special piece, and of a plain piece turning into a bonus piece.
    void ItemChangeEffect(platform::Vector3 pos) { PlayFor(PF_ItemChangeEffect, pos, ColorType::None, ParticleTime); }
    void BonusItemChangeEffect(platform::Vector3 pos) {
        PlayFor(PF_BonusItemChangeEffect, pos, ColorType::None, ParticleTime);
    }

    // Swap and goal-fail effects.
    std::string PF_DefaultEffect = "PF_DefaultEffect";
    std::string PF_BigBrustEffect = "PF_BigBrustEffect";
    // The shine of a swap at `pos` (its copy returns after 1 s).
    void SwitchEffect(platform::Vector3 pos);
    // The big burst of an expired time bomb at `pos`.
    void BigBrustEffect(platform::Vector3 pos);

    // Match merge.
    std::string PF_BlockEffect = "PF_BlockEffect";
    // The spark on each piece gathering into a new special piece or into a jelly monster.
    void BlockEffect(platform::Vector3 pos) { PlayFor(PF_BlockEffect, pos, ColorType::None, ParticleTime); }

    // Stage-object pieces: the burst of a donut, a spiral, a key (tinted by its colour) and a piece that is no
    // plain piece (tinted by its colour).
    std::string PF_DonutEffect = "PF_DonutEffect";
    std::string PF_SpiralEffect = "PF_SpiralEffect";
    std::string PF_BrustEffect = "PF_BrustEffect";
    std::string PF_BrustEffet_NotPiece = "PF_BrustEffet_NotPiece";
    void DonutEffect(platform::Vector3 pos) { PlayFor(PF_DonutEffect, pos, ColorType::None, ParticleTime); }
    void SpiralEffect(platform::Vector3 pos) { PlayFor(PF_SpiralEffect, pos, ColorType::None, ParticleTime); }
    void BrustEffect(platform::Vector3 pos, ColorType color) { PlayFor(PF_BrustEffect, pos, color, ParticleTime); }
    void BrustEffet_NotPiece(platform::Vector3 pos, ColorType color) {
        PlayFor(PF_BrustEffet_NotPiece, pos, color, ParticleTime);
    }
    // The burst of a chameleon and of a time bomb (tinted by its colour).
    std::string PF_ChameleonEffect = "PF_ChameleonEffect";
    std::string PF_TimeBombEffect = "PF_TimeBombEffect";
    void ChameleonEffect(platform::Vector3 pos) { PlayFor(PF_ChameleonEffect, pos, ColorType::None, ParticleTime); }
    void TimeBombEffect(platform::Vector3 pos, ColorType color) { PlayFor(PF_TimeBombEffect, pos, color, ParticleTime); }

    // Combination, booster and blast effects.
    std::string PF_BombBigEffect = "PF_BombBigEffect";
    std::string PF_RainbowX2Effect = "PF_RainbowX2Effect";
    std::string PF_RainBombEffect = "PF_RainBombEffect";
    std::string PF_RainbowEffect = "PF_RainbowEffect";
    std::string PF_LightningEffect = "PF_LightningEffect";
    std::string PF_LightningEffect2 = "PF_LightningEffect2";
    std::string PF_CashItemEffect = "PF_CashItemEffect";
    std::string PF_SmokeEffect = "PF_SmokeEffect";
    // The big blast of a bomb pair, a rainbow pair or a finished cake at `pos`.
    void BombBigEffect(platform::Vector3 pos) { PlayFor(PF_BombBigEffect, pos, ColorType::None, ParticleTime); }
    // The flash of two rainbows meeting at `pos`.
    void RainbowX2Effect(platform::Vector3 pos) { PlayFor(PF_RainbowX2Effect, pos, ColorType::None, ParticleTime); }
    // The spark on a piece struck by a colour burst (played once, then returned).
    void RainBombEffect(platform::Vector3 pos) { PlayFor(PF_RainBombEffect, pos, ColorType::None, ParticleTime); }
    // The flash of a booster landing on a cell.
    void CashItemEffect(platform::Vector3 pos) { PlayFor(PF_CashItemEffect, pos, ColorType::None, ParticleTime); }
    // The smoke of a jelly monster landing.
    void SmokeEffect(platform::Vector3 pos) { PlayFor(PF_SmokeEffect, pos, ColorType::None, ParticleTime); }
    // The marker riding on a piece chosen by a colour burst; the caller returns it to the pool.
    platform::GameObject* GetRainbowEffect(platform::Transform* piece);
    // The looping sparks over a rainbow at `pos` (moved `depth` towards the viewer); the caller returns them.
    platform::GameObject* GetLightningEffect2(platform::Vector3 pos, float depth);
    // A bolt from `from` to `to` (`distance` apart) shown for `time`, `depth` in front of them; returns itself.
    void GetLightningEffect(platform::Transform* from, platform::Transform* to, float distance, float time,
                            float depth);

    // The length of a particle effect (its copy returns to the pool after it).
    static constexpr float ParticleTime = 1.0f;
    // Records a request of `effect` (used by the effects lent to callers).
    void Record(std::string_view effect, platform::Vector3 pos, ColorType color, int index, float time);

protected:
    // Records the request, lends a copy of `templateName` under the game field at `pos`, plays frame group `index`
    // and returns the copy to the pool after ParticleTime; nothing is lent when the template is not registered.
    virtual void Play(std::string_view templateName, platform::Vector3 pos, int index);
    // Records the request, lends a copy at `pos` and returns it to the pool after `time`.
    platform::GameObject* PlayFor(std::string_view templateName, platform::Vector3 pos, ColorType color, float time);

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
