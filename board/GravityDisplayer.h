#pragma once
#include <array>
#include <string>

#include "board/AnimationCurve.h"
#include "core/enums/DROP_DIR.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

class Board;
namespace platform {
class SpriteRenderer;
class Transform;
}  // namespace platform

// The drop arrow of one cell: a short fading slide showing the side the cell is fed from. A run passes the wave
// on to the cells this one feeds shortly after it starts, so arrows run downstream from the heads of the chains.
class GravityDisplayer : public platform::Component {
public:
    // Set once an arrow plays a side other than the top; the idle step then stops replaying the arrows.
    static inline bool useDefaultGravity = false;

    static constexpr float RunTime = 0.8f;
    static constexpr float PassOnShare = 0.15f;   // of the run, when the cells fed by this one start theirs
    static constexpr float FadeTime = 0.3f;
    static constexpr float SlideLength = 0.52f;

    bool m_isPlay = false;
    // Arrow sprites by drop side (U, D, L, R).
    std::array<std::string, 4> DropDirections{"Gravity_Arrow_U", "Gravity_Arrow_D", "Gravity_Arrow_L",
                                              "Gravity_Arrow_R"};
    platform::SpriteRenderer* target = nullptr;
    AnimationCurve alphaCurve{{{0.f, 0.f}, {0.25f, 1.f}, {0.7f, 1.f}, {1.f, 0.f}}};
    AnimationCurve positionCurve{{{0.f, 0.f}, {0.5f, 0.75f}, {1.f, 1.f}}};
    platform::Vector3 offset;
    platform::RoutineHandle AnimationRoutine;
    // How many times the arrow was asked to play.
    int PlayCount = 0;

    // Plays this cell's arrow once (nothing while a run is going).
    void Play();
    // Stops the run and fades the arrow out.
    void Disable();
    // The local end point of the slide for a drop side.
    static platform::Vector3 GetDropPosition(DROP_DIR dir);
    // The cell this arrow belongs to.
    Board* board();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    platform::Routine Run(float endAlpha, float duration, platform::Vector3 end);
    platform::Routine FadeOut();
    platform::Transform* m_targetTransform = nullptr;
    Board* m_Board = nullptr;
};
