/*
 * Reads a palette entry's icon and keeps it as plain data for others to show, passes clicks to its
 * group and leaves the registry on destruction.
 */
#include "tools/editor/Comp.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/widgets/UISprite.h"
#include "tools/editor/CompManager.h"

void Comp::Init() {
    if (!m_Image) m_Image = GetComponent<platform::UISprite>();
    if (!m_Image) return;
    // An empty sprite name leaves an IconSprite set beforehand in place.
    if (!m_Image->spriteName().empty()) IconSprite = m_Image->spriteName();
    IconColor = m_Image->color();
    IconTurn = m_Image->transform()->localEulerZ();
}

void Comp::ApplyIcon(platform::UISprite* target) const {
    if (!target) return;
    target->SetSpriteName(IconSprite);
    target->SetColor(IconColor);
    target->transform()->SetLocalEulerZ(IconTurn);
}

void Comp::OnDestroy() { CompManager::Unregister(this); }

void Comp::OnRelease(const platform::PointerEvent& e) {
    if (Group) Group->EventPointerClick(e.button, gameObject());
}
