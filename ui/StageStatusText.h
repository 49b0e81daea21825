#pragma once
#include <string>
#include <vector>

#include "core/data/MissionInfo.h"
#include "platform/object/Component.h"

class StagePlayer;
namespace platform {
class SpriteRenderer;
class TextRenderer;
}  // namespace platform

// The banner over the board while the goals are shown and after a clear or a fail, and the stage keys' help line.
// The banner shows only while the stage controls play a stage chosen at launch; on the game's own start the
// stage's popups take its place. Read from the stage controls and the goal keeper every frame.
class StageStatusText : public platform::Component {
public:
    // The stage controls whose stage and phase are shown.
    StagePlayer* Player = nullptr;

    // First number of the goal names in the text table (the name of kind k is number GoalNameText + k), and the
    // number of the word shown for a goal that is met.
    static constexpr int GoalNameText = 800;
    static constexpr int GoalDoneText = 799;

    // A goal kind's name in the player's language; empty for no kind.
    static std::string GoalName(MissionKind kind);
    // One goal as shown: "Red 12", or the name and the met word.
    static std::string GoalText(const MissionInfo& goal);
    // The goals in rows of at most `perRow`, joined by wide spaces.
    static std::string GoalsText(const std::vector<MissionInfo>& goals, size_t perRow = 3);
    struct FittedText {
        std::string text;
        float fontSize = 0;
    };
    // The goals on one row when they fit `maxWidth` at `fontSize`, else on two even rows, drawn smaller when
    // even those are wider than `maxWidth`.
    static FittedText FitGoals(const std::vector<MissionInfo>& goals, float fontSize, float maxWidth);

    // The texts (children made when the object comes up).
    platform::TextRenderer* Banner = nullptr;
    platform::TextRenderer* BannerHint = nullptr;
    platform::TextRenderer* Help = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    platform::SpriteRenderer* bannerBack = nullptr;
};
