#pragma once
#include <array>
#include <string>
#include <vector>

#include "ui/tutorial/TutorialItem.h"

// A demonstration piece that plays sprite frames: one frame list per colour, played at a whole number of frames
// per second (negative plays backward), once or looping.
class TutorialAnimation : public TutorialItem {
public:
    std::vector<std::string> List_Animation_1, List_Animation_2, List_Animation_3, List_Animation_4, List_Animation_5,
        List_Animation_6;
    // The frame list in play and the player's state.
    std::vector<std::string> frames;
    int framesPerSecond = 0;
    bool loop = false;

    void SetSprite(int i) override;
    TutorialItemType Kind() const override { return TutorialItemType::Animation; }
    // The six frame lists in order, and their replacement.
    std::array<std::vector<std::string>, 6> AllAnimations() const;
    void SetAnimation(const std::array<std::vector<std::string>, 6>& lists);

    int frameCount() const { return static_cast<int>(frames.size()); }
    int frame() const { return current; }
    bool playing() const { return isPlaying; }
    // Shows frame i (clamped).
    void SetFrame(int i);
    // Back to the first frame, stopped.
    void ResetToBeginning();
    void Play();

protected:
    void Update() override;

private:
    std::vector<std::string>* List(int i);
    int current = 0;
    float elapsed = 0;
    bool isPlaying = false;
};
