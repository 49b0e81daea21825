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
