/*
 * Turns accumulated frame time into an index into the frame list and changes the sprite only when
 * that index changes. ResetToBeginning rewinds and shows frame 0 but leaves the playing flag
 * alone, so a stopped animation also needs Play.
 */
#include "board/effects/SpriteFrameAnimation.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

void SpriteFrameAnimation::Awake() { sr = GetComponent<platform::SpriteRenderer>(); }

void SpriteFrameAnimation::Show() {
    if (sr && current < static_cast<int>(frames.size())) sr->SetSprite(frames[static_cast<size_t>(current)]);
}

void SpriteFrameAnimation::ResetToBeginning() {
    elapsed = 0;
    current = 0;
    SetEnabled(true);
    Show();
}

void SpriteFrameAnimation::Play() {
    playing = true;
    SetEnabled(true);
}

void SpriteFrameAnimation::Update() {
    if (!playing || frames.empty() || framesPerSecond <= 0) return;
    elapsed += platform::Time::deltaTime();
    const int n = static_cast<int>(frames.size());
    // The index comes from total time, so a slow frame skips pictures: at 12 frames per second,
    // 0.25 s gives index 3. With 3 frames that is past the end, so the animation stops, or wraps
    // to 0 when looping.
    int k = static_cast<int>(elapsed * framesPerSecond);
    if (k >= n) {
        if (!loop) {
            playing = false;
            SetEnabled(false);
            return;
        }
        k %= n;
    }
    if (k != current) {
        current = k;
        Show();
    }
}
