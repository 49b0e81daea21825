/*
 * Spins the spawner's handle once for each AddAction and keeps its resting angle at 0.
 */
#include "board/panels/CreatorPanel.h"

#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"

void CreatorPanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    if (platform::GameObject* handle = sr_handle.Get()) handle->transform()->SetLocalEulerZ(0);
}

void CreatorPanel::AddAction() {
    platform::GameObject* handle = sr_handle.Get();
    if (!handle) return;
    // The handle may be gone when the turn ends, so the callback looks it up again.
    platform::Ref<platform::GameObject> ref(handle);
    // The turn ends at -360; setting 0 afterwards gives the next one the same start.
    platform::TransformTweens::LocalRotateZ(handle->transform(), -360.f, 0.5f, platform::RotateMode::Beyond360)
        .SetEase(platform::Ease::OutQuart)
        .OnComplete([ref] {
            if (platform::GameObject* h = ref.Get()) h->transform()->SetLocalEulerZ(0);
        });
}
