/*
 * Plays sprite frames by time. SetSprite copies one of six frame lists into `frames`, Play starts
 * the clock, and Update steps `current` forward or, with a negative framesPerSecond, backward.
 * `current` and `elapsed` are shared by all of these.
 */
#include "ui/tutorial/TutorialAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

std::vector<std::string>* TutorialAnimation::List(int i) {
    std::vector<std::string>* lists[] = {&List_Animation_1, &List_Animation_2, &List_Animation_3,
                                         &List_Animation_4, &List_Animation_5, &List_Animation_6};
    return i >= 0 && i < 6 ? lists[i] : nullptr;
}

void TutorialAnimation::SetSprite(int i) {
    TutorialItem::SetSprite(i);
    if (std::vector<std::string>* list = List(i)) {
        // A copy: later changes to the list do not show until SetSprite runs again.
        frames = *list;
        // Keeps the position when switching lists, cut to the new length: frame 7 becomes 4 in a
        // list of five, and 0 in an empty one.
        current = std::clamp(current, 0, std::max(0, frameCount() - 1));
    }
}

std::array<std::vector<std::string>, 6> TutorialAnimation::AllAnimations() const {
    return {List_Animation_1, List_Animation_2, List_Animation_3, List_Animation_4, List_Animation_5, List_Animation_6};
}

void TutorialAnimation::SetAnimation(const std::array<std::vector<std::string>, 6>& lists) {
    for (int k = 0; k < 6; ++k) *List(k) = lists[static_cast<size_t>(k)];
    SetColor(GetColor());
}

void TutorialAnimation::SetFrame(int i) {
    if (frames.empty()) return;
    current = std::clamp(i, 0, frameCount() - 1);
    // The chosen frame gets its full time before Update moves on.
    elapsed = 0;
    if (platform::SpriteRenderer* sr = Sprite()) sr->SetSprite(frames[static_cast<size_t>(current)]);
}

void TutorialAnimation::ResetToBeginning() {
    isPlaying = false;
    SetFrame(0);
}

// Refuses to start without frames or at rate 0, which Update would divide by.
void TutorialAnimation::Play() { isPlaying = !frames.empty() && framesPerSecond != 0; }

void TutorialAnimation::Update() {
    if (!isPlaying) return;
    elapsed += platform::Time::deltaTime();
    const float step = 1.f / static_cast<float>(std::abs(framesPerSecond));
    // Catches up after a long tick: at 10 frames per second, 0.25 seconds advance two frames and
    // leave 0.05 for the next tick.
    while (isPlaying && elapsed >= step) {
        elapsed -= step;
        int next = current + (framesPerSecond > 0 ? 1 : -1);
        if (next < 0 || next >= frameCount()) {
            if (!loop) {
                // `current` is left alone, so the last frame shown stays.
                isPlaying = false;
                break;
            }
            // Playing backward wraps from the first frame to the last.
            next = framesPerSecond > 0 ? 0 : frameCount() - 1;
        }
        current = next;
        if (platform::SpriteRenderer* sr = Sprite()) sr->SetSprite(frames[static_cast<size_t>(current)]);
    }
}
