/*
 * Copies the piece's position each frame, staying put without one.
 */
#include "board/effects/RainbowEffect.h"

#include "platform/object/Transform.h"

void RainbowEffect::Update() {
    if (platform::GameObject* item = m_item.Get()) transform()->SetPosition(item->transform()->position());
}
