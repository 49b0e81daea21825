#include "core/anim/Background.h"

#include "platform/render/SpriteRenderer.h"

void Background::Awake() { m_Renderer = GetComponent<platform::SpriteRenderer>(); }

void Background::OnEnable() {
    // Every part of the world map shows the same first picture.
    if (platform::SpriteRenderer* r = m_Renderer.Get(); r && !m_ListBG.empty()) r->SetSprite(m_ListBG.front());
}
