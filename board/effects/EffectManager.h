#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/ColorType.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"

class MatchManager;
class LineEffect;
class LightningEffect;
class ParticleManager;
namespace platform {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace platform

// The facade of the in-stage effects: each operation lends one copy of a fixed effect template from the object
// pool, parents it under the stage's game field, places it at a world position and plays it. Most copies return
// to the pool by themselves when they have played; the operations that hand a copy to the caller say so.
class EffectManager : public platform::Component {
public:
    // The manager of the scene, set when its object comes up.
    static inline EffectManager* Instance = nullptr;

    MatchManager* matchMgr = nullptr;

    // Effect template names (scene data).
    std::string PF_DefaultEffect = "PF_DefaultEffect";
    std::string PF_NormalEffect = "PF_NormalEffect";
    std::string PF_BombEffect = "PF_BombEffect";
    std::string PF_BombBigEffect = "PF_BombBigEffect";
    std::string PF_SpiralEffect = "PF_SpiralEffect";
    std::string PF_DonutEffect = "PF_DonutEffect";
    std::string PF_TimeBombEffect = "PF_TimeBombEffect";
    std::string PF_TimeBombEffect2 = "PF_TimeBombEffect2";
    std::string PF_CashItemEffect = "PF_CashItemEffect";
    std::string PF_LightningEffect = "PF_LightningEffect";
    std::string PF_RainbowEffect = "PF_RainbowEffect";
    std::string PF_RainbowBombEffect = "PF_RainbowBombEffect";
    std::string PF_LightningEffect2 = "PF_LightningEffect2";
    std::string PF_SmokeEffect = "PF_SmokeEffect";
    std::string PF_ButterflyEffect = "PF_ButterflyEffect";
    std::string PF_RainBowX2Effect = "PF_RainBowX2Effect";
    std::string PF_ChameleonEffect = "PF_ChameleonEffect";
    std::string PF_WaferEffect = "PF_WaferEffect";
    std::string PF_WaferEffect2 = "PF_WaferEffect2";
    std::string PF_BreadEffect = "PF_BreadEffect";
    std::string PF_BreadEffect2 = "PF_BreadEffect2";
    std::string PF_LollyCageEffect = "PF_LollyCageEffect";
    std::string PF_LollyCageEffect2 = "PF_LollyCageEffect2";
    std::string PF_IceCageEffect = "PF_IceCageEffect";
    std::string PF_IceCreamEffect = "PF_IceCreamEffect";
    std::string PF_CakeEffect = "PF_CakeEffect";
    std::string PF_JamEffect = "PF_JamEffect";
    std::string PF_CrackerEffect = "PF_CrackerEffect";
    std::string PF_BottleEffect = "PF_BottleEffect";
    std::string PF_BottleEffect2 = "PF_BottleEffect2";
    std::string PF_BottleEffect3 = "PF_BottleEffect3";
    std::string PF_BottleShine = "PF_BottleShine";
    std::string PF_MagicColorEffect = "PF_MagicColorEffect";
    std::string PF_S_TreeEffect = "PF_S_TreeEffect";
    std::string PF_JewelTreeEffect = "PF_JewelTreeEffect";
    std::string PF_SteleHideEffect = "PF_SteleHideEffect";
    std::string PF_LineEffect = "PF_LineEffect";
    std::string PF_ItemChangeEffect = "PF_ItemChangeEffect";
    std::string PF_BonusItemChangeEffect = "PF_BonusItemChangeEffect";
    std::string PF_SignEffect = "PF_SignEffect";
    std::string PF_BigBrustEffect = "PF_BigBrustEffect";
    std::string PF_BlockEffect = "PF_BlockEffect";
    // Request names of the two piece bursts (both lend PF_DefaultEffect) and of a colour-burst spark played on
    // a piece (lends PF_RainbowBombEffect).
    std::string PF_BrustEffect = "PF_BrustEffect";
    std::string PF_BrustEffet_NotPiece = "PF_BrustEffet_NotPiece";
    std::string PF_RainBombEffect = "PF_RainBombEffect";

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
    void CakeEffect(platform::Vector3 pos, int index) { Play(PF_CakeEffect, pos, index); }
    void SteleHideEffect(platform::Vector3 pos, int index) { Play(PF_SteleHideEffect, pos, index); }
    void BottleEffect(platform::Vector3 pos, int index) { Play(PF_BottleEffect, pos, index); }
    void BottleEffect2(platform::Vector3 pos, int index) { Play(PF_BottleEffect2, pos, index); }
    void BottleEffect3(platform::Vector3 pos, int index) { Play(PF_BottleEffect3, pos, index); }
    void JamEffect(platform::Vector3 pos) { Play(PF_JamEffect, pos, 0); }
    void MagicColorEffect(platform::Vector3 pos) { Play(PF_MagicColorEffect, pos, 0); }
    void S_TreeEffect(platform::Vector3 pos) { Play(PF_S_TreeEffect, pos, 0); }
    void JewelTreeEffect(platform::Vector3 pos) { Play(PF_JewelTreeEffect, pos, 0); }

    // Frame-group 0 effects of pieces, combinations, boosters and the match merge.
    void BrustEffect_CollectionEffect(platform::Vector3 pos);
    void BombBigEffect(platform::Vector3 pos) { Play(PF_BombBigEffect, pos, 0); }
    void SpiralEffect(platform::Vector3 pos) { Play(PF_SpiralEffect, pos, 0); }
    void DonutEffect(platform::Vector3 pos) { Play(PF_DonutEffect, pos, 0); }
    void CashItemEffect(platform::Vector3 pos) { Play(PF_CashItemEffect, pos, 0); }
    void SmokeEffect(platform::Vector3 pos) { Play(PF_SmokeEffect, pos, 0); }
    void RainbowX2Effect(platform::Vector3 pos) { Play(PF_RainBowX2Effect, pos, 0); }
    void ItemChangeEffect(platform::Vector3 pos) { Play(PF_ItemChangeEffect, pos, 0); }
    void BonusItemChangeEffect(platform::Vector3 pos) { Play(PF_BonusItemChangeEffect, pos, 0); }
    void BigBrustEffect(platform::Vector3 pos) { Play(PF_BigBrustEffect, pos, 0); }
    void BlockEffect(platform::Vector3 pos) { Play(PF_BlockEffect, pos, 0); }

    // The shine of a swap at `pos` (its copy returns after 1 s).
    void SwitchEffect(platform::Vector3 pos);
    // The burst of a plain or key piece at `pos`, tinted per colour (None keeps the copy's last tint).
    void BrustEffect(platform::Vector3 pos, ColorType color);
    // The same burst for jelly bears and mystery pieces.
    void BrustEffet_NotPiece(platform::Vector3 pos, ColorType color);
    // The bomb blast at `pos`, tinted by the bomb's colour.
    void BombEffect(platform::Vector3 pos, ColorType color);
    // The time bomb's blast: its colour's frame group, then a tinted flash.
    void TimeBombEffect(platform::Vector3 pos, ColorType color);
    // The butterfly's trail, tinted and parented to `parent` at its origin; it returns when its particles end.
    platform::GameObject* ButterflyEffect(platform::Transform* parent, ColorType color);
    // The chameleon's change, a sprite animation that returns when it ends.
    void ChameleonEffect(platform::Vector3 pos);
    // The shine of a bottle cage, tinted; returns when its particles end.
    ParticleManager* BottleShine(platform::Vector3 pos, ColorType color);
    // A flash on a piece's sprite for `time` seconds.
    void SignEffect(platform::SpriteRenderer* sprite, float brightness, float time);

    // Copies handed to the caller, who plays them (each then returns itself, or the caller returns it).
    // The spark of a colour burst, for ParticleManager::playAndRestore.
    platform::GameObject* RainBombEffect();
    // A bolt for LightningEffect::SetInfo.
    LightningEffect* GetLightningEffect();
    // The marker riding a piece, placed at `pos`; the caller returns it.
    platform::GameObject* GetRainbowEffect(platform::Vector3 pos);
    // The looping sparks over a rainbow, for Play_Loop_Start and Play_Loop_Stop.
    ParticleManager* GetLightningEffect2();
    // A line effect copy for the caller to play (it returns itself); null when no copy can be lent.
    LineEffect* GetLineEffect();

    // Shorthands over the operations above: the spark played on the piece at `pos`; the marker riding `piece`;
    // the sparks started at `pos` moved `depth` towards the viewer; a bolt from `from` to `to` for `time`.
    void RainBombEffect(platform::Vector3 pos);
    platform::GameObject* GetRainbowEffect(platform::Transform* piece);
    platform::GameObject* GetLightningEffect2(platform::Vector3 pos, float depth);
    void GetLightningEffect(platform::Transform* from, platform::Transform* to, float distance, float time,
                            float depth);

    // The colour of a piece colour (white for None and any other value).
    static platform::Color GetColor(ColorType color);
    // The bomb tint of a piece colour, as fractions of 1.
    static platform::Color BombColor(ColorType color);

    // One effect asked for: the template (or request name), where, and the colour, frame group and length.
    struct Request {
        std::string effect;
        platform::Vector3 pos;
        ColorType color = ColorType::None;
        int index = 0;
        float time = 0;
    };
    // Whether requests are kept (a test's recorder switches it on; the game keeps none, so a long batch of
    // auto-play runs does not grow).
    static inline bool KeepRequests = false;
    // Every effect asked for since the stage scene came up, in order (while KeepRequests is on).
    std::vector<Request> Requests;
    // The requests of one template.
    std::vector<Request> RequestsOf(std::string_view effect) const;
    // Records a request of `effect` (used by the effects lent to callers).
    void Record(std::string_view effect, platform::Vector3 pos, ColorType color, int index, float time);

    // The auto-play tester plays headless: the particle effects of pieces would be seen by nobody and are not
    // shown (they draw nothing from the game's random service and change no rule).
    static bool Unseen();

    // Takes a copy switched off before its time back to the pool on the manager's next frame.
    void ReturnLater(platform::GameObject* copy);

    // The length of a particle effect without particle systems (its copy returns to the pool after it).
    static constexpr float ParticleTime = 1.0f;
    // Particle effects play this far in front of their position.
    static constexpr float TowardViewer = 2.0f;
    // Copies of the default piece effect made before play starts.
    static constexpr int DefaultEffectPool = 20;

protected:
    // Records the request, lends a copy of `templateName` under the game field and plays frame group `index` at
    // `pos`; nothing is lent when the template is not registered.
    virtual void Play(std::string_view templateName, platform::Vector3 pos, int index);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    platform::Transform* Field() const;
    platform::GameObject* Lend(std::string_view templateName);
    ParticleManager* PlayTinted(std::string_view templateName, platform::Vector3 pos, platform::Color color);
    void Burst(std::string_view request, platform::Vector3 pos, ColorType color);
    std::vector<platform::Ref<platform::GameObject>> m_ReturnLater;
};
