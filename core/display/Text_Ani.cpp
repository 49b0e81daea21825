/*
 * Switches one sprite of the banner on and books the banner's return to the pool.
 */
#include "core/display/Text_Ani.h"

#include "platform/object/GameObject.h"
#include "platform/widgets/UISprite.h"

void Text_Ani::SetTextAni(int index) {
    for (platform::UISprite* s : text_spr) {
        if (s) s->gameObject()->SetActive(false);
    }
    if (index >= 0 && index < static_cast<int>(text_spr.size()) && text_spr[static_cast<size_t>(index)]) {
        sel_spr = text_spr[static_cast<size_t>(index)];
        sel_spr->gameObject()->SetActive(true);
    }
    // Scheduled even when the index matched no sprite, so an empty banner is still returned.
    ScheduleRestore(ShowTime);
}
