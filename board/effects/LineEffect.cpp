#include "board/effects/LineEffect.h"

#include "board/effects/EffectManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace {
constexpr float BeamDepth = -1.5f;
}

void LineEffect::Played(const char* name, platform::Vector3 pos, ColorType color) {
    if (EffectManager* fx = EffectManager::Instance) fx->Record(name, pos, color, 0, PlayTime);
    transform()->SetPosition({pos.x, pos.y, BeamDepth});
    SetRestoreTime(PlayTime);
}

void LineEffect::LineXEffect(platform::Vector3 pos, ColorType color) { Played("LineXEffect", pos, color); }
void LineEffect::LineYEffect(platform::Vector3 pos, ColorType color) { Played("LineYEffect", pos, color); }
void LineEffect::LineCEffect(platform::Vector3 pos, ColorType color, bool bonus) {
    Played(bonus ? "LineCEffectBonus" : "LineCEffect", pos, color);
}

void LineEffect::CombineBrust_Sprite1(platform::Vector3 pos, ColorType color, bool cross) {
    Played(cross ? "CombineBrust_Sprite1Cross" : "CombineBrust_Sprite1", pos, color);
}
void LineEffect::CombineBrust_Sprite2(platform::Vector3 pos, ColorType color, bool cross) {
    Played(cross ? "CombineBrust_Sprite2Cross" : "CombineBrust_Sprite2", pos, color);
}
void LineEffect::LineShotBigEffect(platform::Vector3 pos, ColorType color, LineType type) {
    static constexpr const char* names[] = {"LineShotBigX", "LineShotBigY", "LineShotBigLT", "LineShotBigRT"};
    const int i = static_cast<int>(type);
    Played(i >= 0 && i < 4 ? names[i] : "LineShotBigX", pos, color);
}
