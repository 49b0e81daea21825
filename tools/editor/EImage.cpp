/*
 * Keeps the look of one cell image and puts it on the sprite. Each setter changes the stored state
 * and then calls Apply, so an image without a sprite still remembers what it shows.
 */
#include "tools/editor/EImage.h"

#include "platform/object/GameObject.h"
#include "platform/render/SpriteBook.h"
#include "platform/widgets/UISprite.h"
#include "tools/editor/Comp.h"

namespace {
constexpr float Mirrored = 180.f;
}

void EImage::Show(const Comp& c) { Show(c.IconSprite, c.IconColor); }

void EImage::Show(const std::string& name, const platform::Color& tint) {
    shown = true;
    spriteName = name;
    color = tint;
    Apply();
}

void EImage::Hide() {
    shown = false;
    Apply();
}

void EImage::SetRotation(const platform::Vector3& euler) {
    rotation = euler;
    Apply();
}

void EImage::SetPosition(const platform::Vector3& local) {
    position = local;
    Apply();
}

void EImage::Apply() const {
    if (!sprite) return;
    platform::GameObject* go = sprite->gameObject();
    go->SetActive(shown);
    // A hidden image leaves the sprite's other settings alone; the next Show applies whatever
    // changed meanwhile.
    if (!shown) return;
    sprite->SetSpriteName(spriteName);
    sprite->SetColor(color);
    platform::Transform* t = go->transform();
    t->SetLocalPosition(position);
    // Turned first, then mirrored: a mirror after a turn by z is the mirror of a turn by -z.
    const bool mirrored = rotation.x == Mirrored;
    // A rotation of (180, 0, 90) becomes a turn of -90 with the y scale at -1.
    t->SetLocalEulerZ(mirrored ? -rotation.z : rotation.z);
    t->SetLocalScale({1, mirrored ? -1.f : 1.f, 1});
    if (nativeSize) sprite->MakePixelPerfect();
}
