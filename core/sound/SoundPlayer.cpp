/*
 * Sends the effect to the sound manager when the component is enabled, and does nothing if no
 * manager exists.
 */
#include "core/sound/SoundPlayer.h"

#include "core/sound/SoundManager.h"

void SoundPlayer::Play() {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlayEffect(ClipName, false, Volume);
}

void SoundPlayer::OnEnable() {
    if (ignoreAutoEvent) return;
    if (Delay > 0.f) {
        Invoke("Play", [this] { Play(); }, Delay);
    } else {
        Play();
    }
}
