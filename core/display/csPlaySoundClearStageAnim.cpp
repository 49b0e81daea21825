/*
 * Turns the number passed by an animation event into a sound effect, doing nothing when there is
 * no SoundManager instance.
 */
#include "core/display/csPlaySoundClearStageAnim.h"

#include "core/sound/SoundManager.h"

namespace {
constexpr const char* ClearJewelSound = "ClearJewel";
constexpr const char* PopupSound = "popup";
}  // namespace

void csPlaySoundClearStageAnim::ClearSound(int num) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (num == 0) sound->PlayEffect(ClearJewelSound);
    if (num == 1) sound->PlayEffect(PopupSound);
}
