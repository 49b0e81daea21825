/*
 * Decides once, in Awake, which screen dimension the interface root is fitted to, then lays it
 * out.
 */
#include "core/display/FitController.h"

#include "platform/object/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/widgets/UIRoot.h"

void FitController::Awake() {
    root = GetComponent<platform::UIRoot>();
    if (!root) return;
    root->fitWidth = true;
    root->fitHeight = false;
    const float aspect = static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
    for (const platform::Vector2& shape : m_ListPPI_Ratio) {
        // Compares float quotients, so a 1080 by 1920 screen matches a listed 9 × 16 pair, both
        // being 0.5625.
        if (aspect == shape.x / shape.y) {
            root->fitHeight = true;
            root->fitWidth = false;
        }
    }
    root->Layout();
}
