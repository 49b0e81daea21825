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

// The stage's state as plain text until the in-stage screen takes over: the stage number, moves left, score and
// goals above the board, and a banner over it while the goals are shown and after a clear or a fail. Read from
// the in-stage screen's shown state and the goal keeper every frame.
class StageStatusText : public platform::Component {
public:
    // The stage controls whose stage and phase are shown.
    StagePlayer* Player = nullptr;

    // One goal as shown: "Red 12" (kind names with spaces, "done" when met).
    static std::string GoalText(const MissionInfo& goal);
    // The goals in rows of at most `perRow`, joined by wide spaces.
    static std::string GoalsText(const std::vector<MissionInfo>& goals, size_t perRow = 3);

    // The texts (children made when the object comes up).
    platform::TextRenderer* Title = nullptr;
    platform::TextRenderer* Counters = nullptr;
    platform::TextRenderer* Goals = nullptr;
    platform::TextRenderer* Banner = nullptr;
    platform::TextRenderer* BannerHint = nullptr;
    platform::TextRenderer* Help = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    platform::SpriteRenderer* bannerBack = nullptr;
};
