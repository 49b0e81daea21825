/*
 * Turns the layer's sprite a little each frame while the spin flag is set, and sets it upright
 * when the flag is cleared.
 */
#include "board/panels/MagicColorPanel.h"

#include "platform/object/Transform.h"
#include "platform/time/Time.h"

void MagicColorPanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetIsRotate(false);
}

void MagicColorPanel::SetIsRotate(bool rotate) {
    m_IsRotate = rotate;
    if (!rotate) SpriteTransform()->SetLocalEulerZ(0);
}

void MagicColorPanel::Update() {
    if (!m_IsRotate) return;
    platform::Transform* t = SpriteTransform();
    // Scaling by the frame time keeps the speed independent of the frame rate: a 0.02 s frame
    // turns the sprite by -10 degrees.
    t->SetLocalEulerZ(t->localEulerZ() + SpinSpeed * platform::Time::deltaTime());
}
