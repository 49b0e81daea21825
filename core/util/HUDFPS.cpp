/*
 * Binds FPS to the text label on its own object, or switches itself off without one.
 */
#include "core/util/HUDFPS.h"

#include "platform/object/GameObject.h"
#include "platform/render/TextRenderer.h"

void HUDFPS::Awake() {
    platform::TextRenderer* label = gameObject()->GetComponent<platform::TextRenderer>();
    if (!label) {
        SetEnabled(false);
        return;
    }
    FPS = label;
}
