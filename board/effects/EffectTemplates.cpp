/*
 * Builds the stage's effect templates in code and registers them by the names an EffectManager
 * holds. RegisterMissing and Register set the keepRegistered flag and run RegisterAll, where each
 * helper asks Skip before registering a builder. A builder fills a bare root object with
 * components, child particle systems or sprites and, where a component drives those children,
 * stores pointers to them in it. Particle bundles share one path, from a System list through
 * AddSystem to a ParticleManager; the other templates have builders of their own.
 */
#include "board/effects/EffectTemplates.h"

#include <string>
#include <vector>

#include "board/effects/EffectManager.h"
#include "board/effects/ItemEffect.h"
#include "board/effects/LightningBolt.h"
#include "board/effects/LightningEffect.h"
#include "board/effects/LineEffect.h"
#include "board/effects/ParticleManager.h"
#include "board/effects/RainbowEffect.h"
#include "board/effects/SignEffect.h"
#include "board/effects/SprAnimManager.h"
#include "board/effects/SpriteFrameAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using platform::GameObject;
using platform::ParticleEmitter;
using platform::ParticleSystem;

// Effects draw on the board's top sorting layer (above pieces and covers).
constexpr int EffectLayer = 4;
constexpr int EffectOrder = 30;

// While set, templates someone already registered are kept.
bool keepRegistered = true;
bool Skip(const std::string& name) { return keepRegistered && platform::Templates::Has(name); }

// One particle system of a bundle: what it draws ("Spark", "Dust", "Shard", "Ring", "Bubble") and how it flies.
struct System {
    // The tables below fill these fields by position, so their order must not change. The entry
    // "Spark", 0, 0.4, 0.8, 1.8, 0.1, 0.2, 0, 0.3, 24, 1, true reads as no burst, life 0.4, speed
    // 0.8 to 1.8, size 0.1 to 0.2, no gravity, end size 0.3, rate 24, duration 1, looping.
    // Trailing fields left out take their defaults.
    const char* kind;
    int burst;
    float life;
    float speedMin, speedMax;
    float sizeMin, sizeMax;
    float gravity = 0;
    float endSize = 0.3f;
    float rate = 0;
    float duration = 0.1f;
    bool loop = false;
};

// A bundle: its systems and the material of each frame group (a sheet of groups × systems frames).
struct Bundle {
    // Frames are laid out group by group: frame g * systems.size() + s shows system s in material
    // g.
    std::vector<System> systems;
    std::vector<std::string> groups;
};

// The order fixes the group number in coloured bundles and the slot of each line sprite, red being
// 0 and orange 5.
const std::vector<std::string> PieceColours{"red", "yellow", "green", "blue", "purple", "orange"};

// Repeats one material so that a bundle has as many groups as there are piece colours; each of the
// six group numbers then shows the same look.
std::vector<std::string> Same(const char* material, int count = 6) {
    return std::vector<std::string>(static_cast<size_t>(count), material);
}

// Sparks, a puff and a ring: the common small burst.
std::vector<System> SmallBurst() {
    // The spark's last value is gravity, so its end size stays at the default 0.3, while the ring
    // has no speed and grows from 0.5 by a factor of 2.4 to 1.2.
    return {{"Spark", 10, 0.5f, 1.5f, 3.f, 0.12f, 0.22f, 2.f},
            {"Dust", 6, 0.4f, 0.3f, 0.9f, 0.3f, 0.5f, 0.f, 1.6f},
            {"Ring", 1, 0.35f, 0.f, 0.f, 0.5f, 0.5f, 0.f, 2.4f}};
}
std::vector<System> Crumbs() {
    return {{"Shard", 10, 0.6f, 1.2f, 2.6f, 0.1f, 0.2f, 6.f, 0.6f},
            {"Dust", 5, 0.45f, 0.2f, 0.7f, 0.35f, 0.55f, 0.f, 1.5f}};
}
// The scale stretches the speeds and the ring, not the counts, lifetimes or the sizes of sparks
// and dust. At 1.8 sparks fly at 4.5 to 9 and the ring starts at 2.16.
std::vector<System> BigBlast(float scale) {
    return {{"Spark", 24, 0.7f, 2.5f * scale, 5.f * scale, 0.15f, 0.3f, 1.f},
            {"Dust", 12, 0.6f, 0.6f * scale, 1.8f * scale, 0.6f, 1.f, 0.f, 1.8f},
            {"Ring", 1, 0.45f, 0.f, 0.f, 1.2f * scale, 1.2f * scale, 0.f, 3.f}};
}

// The index only names the child object. The system starts out with the white sprite of its kind;
// RegisterBundle adds a sheet of material frames on top, while RegisterDefaultEffect leaves it at
// that.
ParticleSystem* AddSystem(GameObject& root, const System& s, int index) {
    GameObject* child = GameObject::Create("Particle" + std::to_string(index), root.transform());
    ParticleSystem* ps = child->AddComponent<ParticleSystem>();
    ParticleEmitter& e = ps->emitter;
    e.burstCount = s.burst;
    e.rate = s.rate;
    e.duration = s.duration;
    e.loop = s.loop;
    e.lifetime = s.life;
    e.startSpeedMin = s.speedMin;
    e.startSpeedMax = s.speedMax;
    e.startSizeMin = s.sizeMin;
    e.startSizeMax = s.sizeMax;
    e.gravity = s.gravity;
    e.endSizeFactor = s.endSize;
    e.sprite = std::string("Fx_white_") + s.kind;
    ps->sortingLayer = EffectLayer;
    ps->sortingOrder = EffectOrder;
    return ps;
}

void RegisterBundle(const std::string& name, Bundle bundle) {
    if (Skip(name)) return;
    // The builder owns its bundle, since it can run after this function has returned.
    platform::Templates::Register(name, [bundle = std::move(bundle)](GameObject& root) {
        ParticleManager* pm = root.AddComponent<ParticleManager>();
        const int perGroup = static_cast<int>(bundle.systems.size());
        std::vector<std::string> sheet;
        // The outer loop runs over materials and the inner over systems, which yields the
        // group-by-group layout. With PieceColours and SmallBurst the sheet has 6 * 3 = 18 frames;
        // Fx_yellow_Spark is frame 3 and Fx_yellow_Ring frame 5.
        for (const std::string& material : bundle.groups)
            for (const System& s : bundle.systems) sheet.push_back("Fx_" + material + "_" + s.kind);
        for (int i = 0; i < perGroup; ++i) {
            ParticleSystem* ps = AddSystem(root, bundle.systems[static_cast<size_t>(i)], i);
            // Every system gets the whole sheet, and its place in m_ListParticle equals its offset
            // within a group, so the push order must follow bundle.systems.
            ps->emitter.sheet = sheet;
            pm->m_ListParticle.push_back(ps);
        }
        pm->m_ImageTotalCnt = static_cast<int>(sheet.size());
        pm->m_ImageBundleCnt = perGroup;
    });
}

// The child is left inactive, so a part that should show from the start must be activated by the
// caller, as the bolt point and the sign glow are.
platform::SpriteRenderer* AddSprite(GameObject& parent, const char* name, float w, float h, int order) {
    GameObject* child = GameObject::Create(name, parent.transform());
    auto* sr = child->AddComponent<platform::SpriteRenderer>();
    sr->SetSize({w, h});
    sr->SetSortingLayer(EffectLayer);
    sr->SetSortingOrder(order);
    child->SetActive(false);
    return sr;
}

void RegisterDefaultEffect(const std::string& name) {
    if (Skip(name)) return;
    platform::Templates::Register(name, [](GameObject& root) {
        ItemEffect* fx = root.AddComponent<ItemEffect>();
        fx->touch = AddSystem(root, {"Ring", 1, 0.3f, 0, 0, 0.6f, 0.6f, 0, 1.4f}, 0);
        fx->Switching_Circle = AddSystem(root, {"Ring", 1, 0.4f, 0, 0, 0.5f, 0.5f, 0, 1.8f}, 1);
        fx->Switching_Shine = AddSystem(root, {"Spark", 6, 0.45f, 0.6f, 1.4f, 0.12f, 0.2f}, 2);
        fx->BurstRing = AddSystem(root, {"Ring", 1, 0.4f, 0, 0, 0.45f, 0.45f, 0, 2.2f}, 3);
        fx->Powder = AddSystem(root, {"Dust", 12, 0.55f, 1.f, 2.4f, 0.12f, 0.24f, 1.5f, 0.4f}, 4);
        fx->Flash = AddSystem(root, {"Dust", 1, 0.2f, 0, 0, 0.8f, 0.8f, 0, 1.3f}, 5);
        for (size_t i = 0; i < 6; ++i) {
            // Element order: ORANGE, RED, YELLOW, PURPLE, BLUE, GREEN.
            static constexpr ColorType order[] = {ColorType::ORANGE, ColorType::RED,  ColorType::YELLOW,
                                                  ColorType::PURPLE, ColorType::BLUE, ColorType::GREEN};
            // Slot i must hold the colour ItemEffect::TintOf reads from slot i: ORANGE at 0, RED
            // at 1, up to GREEN at 5. Changing one order without the other mixes up the burst
            // tints.
            fx->m_ListColor[i] = EffectManager::GetColor(order[i]);
        }
    });
}

void RegisterLineEffect(const std::string& name) {
    if (Skip(name)) return;
    platform::Templates::Register(name, [](GameObject& root) {
        LineEffect* fx = root.AddComponent<LineEffect>();
        for (size_t i = 0; i < 6; ++i) {
            // These slots follow PieceColours, red first, and not the orange-first order of
            // ItemEffect's tints.
            fx->m_ListLineSpr[i] = "Effect_Line_" + PieceColours[i];
            fx->m_ListLineShotSpr[i] = "Effect_LineShot_" + PieceColours[i];
            fx->m_ListLineBigSpr[i] = "Effect_LineBig_" + PieceColours[i];
        }
        // Beams are thin and long: their Y scale stretches them along the line.
        fx->LineX = AddSprite(root, "LineX", 0.6f, 0.3f, EffectOrder);
        // The beam's long axis is its local Y, so a quarter turn lays it flat; the two diagonals
        // take 45 and -45 degrees.
        fx->LineX->transform()->SetLocalEulerZ(90);
        fx->LineY = AddSprite(root, "LineY", 0.6f, 0.3f, EffectOrder);
        fx->LineCL = AddSprite(root, "LineCL", 0.6f, 0.3f, EffectOrder);
        fx->LineCL->transform()->SetLocalEulerZ(45);
        fx->LineCR = AddSprite(root, "LineCR", 0.6f, 0.3f, EffectOrder);
        fx->LineCR->transform()->SetLocalEulerZ(-45);
        for (int i = 0; i < 4; ++i) {
            fx->LineShot[static_cast<size_t>(i)] =
                AddSprite(root, ("LineShot" + std::to_string(i + 1)).c_str(), 0.5f, 0.7f, EffectOrder + 1);
            fx->LineShotBig[static_cast<size_t>(i)] =
                AddSprite(root, ("LineShotBig" + std::to_string(i + 1)).c_str(), 1.4f, 1.6f, EffectOrder + 1);
        }
        // The big shot's centre and both halves hang from this one transform, so turning or moving
        // it carries all three.
        GameObject* turn = GameObject::Create("BigShotCenterPosition", root.transform());
        fx->BigShotCenterPosition = turn->transform();
        fx->BigShotCenter = AddSprite(*turn, "BigShotCenter", 0.72f, 0.72f, EffectOrder + 2);
        for (size_t i = 0; i < 2; ++i) {
            platform::SpriteRenderer* half = AddSprite(*turn, i == 0 ? "BigL" : "BigR", 0.4f, 1.2f, EffectOrder + 2);
            half->SetSprite("Effect_LineBigHalf");
            half->gameObject()->SetActive(true);
            fx->m_bigLR[i] = half->transform();
        }
    });
}

void RegisterLightning(const std::string& name) {
    if (Skip(name)) return;
    platform::Templates::Register(name, [](GameObject& root) {
        LightningEffect* fx = root.AddComponent<LightningEffect>();
        // The bolt sits on the same root as the effect that holds it. Its two end objects are not
        // set here, and LightningBolt builds no mesh until both exist.
        fx->m_LightningBolt = root.AddComponent<LightningBolt>();
        fx->m_Point = AddSprite(root, "Point", 0.6f, 0.6f, EffectOrder + 1);
        fx->m_Point->SetSprite("Effect_BoltPoint");
        fx->m_Point->gameObject()->SetActive(true);
    });
}

void RegisterRainbowMarker(const std::string& name) {
    if (Skip(name)) return;
    platform::Templates::Register(name, [](GameObject& root) {
        root.AddComponent<RainbowEffect>();
        auto* sr = root.AddComponent<platform::SpriteRenderer>();
        sr->SetSprite("Effect_RainbowMark");
        sr->SetSortingLayer(EffectLayer);
        sr->SetSortingOrder(EffectOrder);
    });
}

void RegisterSign(const std::string& name) {
    if (Skip(name)) return;
    platform::Templates::Register(name, [](GameObject& root) {
        auto* sr = root.AddComponent<platform::SpriteRenderer>();
        sr->SetSortingOrder(EffectOrder);
        platform::SpriteRenderer* glow = AddSprite(root, "Glow", 0.9f, 0.9f, EffectOrder);
        glow->SetSprite("Effect_SignGlow");
        glow->gameObject()->SetActive(true);
        root.AddComponent<SignEffect>();
    });
}

void RegisterChameleon(const std::string& name) {
    if (Skip(name)) return;
    platform::Templates::Register(name, [](GameObject& root) {
        auto* sr = root.AddComponent<platform::SpriteRenderer>();
        sr->SetSortingLayer(EffectLayer);
        sr->SetSortingOrder(EffectOrder);
        auto* anim = root.AddComponent<SpriteFrameAnimation>();
        // Four frames at 10 per second make one pass last 0.4 seconds.
        anim->frames = {"Effect_Chameleon_1", "Effect_Chameleon_2", "Effect_Chameleon_3", "Effect_Chameleon_4"};
        anim->framesPerSecond = 10;
        root.AddComponent<SprAnimManager>();
    });
}

}  // namespace

void EffectTemplates::RegisterMissing(const EffectManager& fx) {
    keepRegistered = true;
    RegisterAll(fx);
}

void EffectTemplates::Register(const EffectManager& fx) {
    // The flag is lowered for this one pass and raised again, so that replacing is confined to
    // this call.
    keepRegistered = false;
    RegisterAll(fx);
    keepRegistered = true;
}

void EffectTemplates::RegisterAll(const EffectManager& fx) {
    RegisterDefaultEffect(fx.PF_DefaultEffect);
    RegisterLineEffect(fx.PF_LineEffect);
    RegisterLightning(fx.PF_LightningEffect);
    RegisterRainbowMarker(fx.PF_RainbowEffect);
    RegisterSign(fx.PF_SignEffect);
    RegisterChameleon(fx.PF_ChameleonEffect);

    const auto one = [](const char* material) { return std::vector<std::string>{material}; };
    RegisterBundle(fx.PF_NormalEffect, {SmallBurst(), one("white")});
    RegisterBundle(fx.PF_BombEffect, {BigBlast(1.f), one("white")});
    RegisterBundle(fx.PF_BombBigEffect, {BigBlast(1.8f), one("gold")});
    RegisterBundle(fx.PF_SpiralEffect, {SmallBurst(), one("lolly")});
    RegisterBundle(fx.PF_DonutEffect, {Crumbs(), one("bread")});
    // Grouped by piece colour, because EffectManager::TimeBombEffect passes a colour number to
    // Play for this template; its companion PF_TimeBombEffect2 is white and gets its colour as a
    // tint.
    RegisterBundle(fx.PF_TimeBombEffect, {SmallBurst(), PieceColours});
    RegisterBundle(fx.PF_TimeBombEffect2, {BigBlast(1.2f), one("white")});
    RegisterBundle(fx.PF_CashItemEffect, {BigBlast(0.8f), one("gold")});
    RegisterBundle(fx.PF_RainbowBombEffect, {SmallBurst(), one("white")});
    RegisterBundle(fx.PF_LightningEffect2,
                   {{{"Spark", 0, 0.4f, 0.8f, 1.8f, 0.1f, 0.2f, 0, 0.3f, 24, 1.f, true}}, one("ice")});
    RegisterBundle(fx.PF_SmokeEffect, {{{"Dust", 14, 0.9f, 0.3f, 1.f, 0.4f, 0.7f, -0.6f, 2.f}}, one("smoke")});
    // A burst of 2 plus rate 30 over a duration of 2.5 without looping, so the trail ends by
    // itself.
    RegisterBundle(fx.PF_ButterflyEffect,
                   {{{"Dust", 2, 0.45f, 0.f, 0.3f, 0.2f, 0.3f, 0, 0.2f, 30, 2.5f}}, one("white")});
    RegisterBundle(fx.PF_RainBowX2Effect, {BigBlast(2.2f), one("white")});
    RegisterBundle(fx.PF_WaferEffect, {Crumbs(), Same("wafer")});
    RegisterBundle(fx.PF_WaferEffect2, {Crumbs(), Same("wafer")});
    RegisterBundle(fx.PF_BreadEffect, {Crumbs(), Same("bread")});
    RegisterBundle(fx.PF_BreadEffect2, {Crumbs(), Same("bread")});
    RegisterBundle(fx.PF_LollyCageEffect, {Crumbs(), Same("lolly")});
    RegisterBundle(fx.PF_LollyCageEffect2, {Crumbs(), Same("lolly")});
    RegisterBundle(fx.PF_IceCageEffect, {Crumbs(), Same("ice")});
    RegisterBundle(fx.PF_IceCreamEffect, {Crumbs(), Same("cream")});
    RegisterBundle(fx.PF_CakeEffect, {Crumbs(), Same("cake")});
    RegisterBundle(fx.PF_JamEffect, {Crumbs(), one("jam")});
    RegisterBundle(fx.PF_CrackerEffect, {Crumbs(), PieceColours});
    RegisterBundle(fx.PF_BottleEffect, {Crumbs(), Same("glass")});
    RegisterBundle(fx.PF_BottleEffect2, {Crumbs(), Same("glass")});
    RegisterBundle(fx.PF_BottleEffect3, {Crumbs(), Same("glass")});
    RegisterBundle(fx.PF_BottleShine, {{{"Spark", 8, 0.6f, 0.4f, 1.f, 0.15f, 0.25f}}, one("white")});
    RegisterBundle(fx.PF_MagicColorEffect, {SmallBurst(), one("white")});
    RegisterBundle(fx.PF_S_TreeEffect, {Crumbs(), one("leaf")});
    RegisterBundle(fx.PF_JewelTreeEffect, {SmallBurst(), one("gold")});
    RegisterBundle(fx.PF_SteleHideEffect, {Crumbs(), Same("stone")});
    RegisterBundle(fx.PF_ItemChangeEffect, {SmallBurst(), one("white")});
    RegisterBundle(fx.PF_BonusItemChangeEffect, {SmallBurst(), one("gold")});
    RegisterBundle(fx.PF_BigBrustEffect, {BigBlast(2.f), one("white")});
    RegisterBundle(fx.PF_BlockEffect, {{{"Spark", 5, 0.3f, 0.6f, 1.2f, 0.1f, 0.16f}}, one("white")});
}
