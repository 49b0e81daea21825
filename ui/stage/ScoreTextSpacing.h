#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/object/Component.h"

namespace platform {
class GameObject;
class UILabel;
}  // namespace platform

// Keeps the floating score texts of one cascade apart: a text that would touch one still on screen is moved up a
// text's height at a time until it is clear, so the scores of neighbouring cells never run together.
class ScoreTextSpacing : public platform::Component {
public:
    static constexpr int MaxSteps = 4;
    // A step up is the text's height and a tenth.
    static constexpr float StepShare = 1.1f;
    // The spacing kept on `screen` (added on first use).
    static ScoreTextSpacing* On(platform::GameObject* screen);
    // Moves a score label just placed at its cell clear of the others, judged by its text at `restScale`; it is
    // kept in mind for `life` seconds of game time.
    void Spread(platform::UILabel* label, float restScale, float life);
    // Where a text `size` wide and high (interface units, as it rests) meant for `at` is shown at time `now`; it is
    // remembered until `now + life`.
    platform::Vector2 Place(platform::Vector2 at, platform::Vector2 size, float now, float life);

private:
    struct Shown {
        platform::Vector2 centre, size;
        float until = 0;
    };
    bool Touches(platform::Vector2 centre, platform::Vector2 size) const;
    std::vector<Shown> shown;
};
