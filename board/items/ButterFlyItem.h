#pragma once
#include <string>
#include <vector>

#include "board/items/Item.h"
#include "core/anim/SpriteFrameAnim.h"
#include "platform/time/Routine.h"

// The butterfly piece: flies to a target chosen by the stage goals and hits it; combines only with a butterfly.
class ButterFlyItem : public Item {
public:
    using Frames = std::vector<std::string>;

    // The idle and fly frames of colours 1 to 6 (template data).
    Frames List_IdleAnimSprite_1, List_IdleAnimSprite_2, List_IdleAnimSprite_3, List_IdleAnimSprite_4,
        List_IdleAnimSprite_5, List_IdleAnimSprite_6;
    Frames List_FlyAnimSprite_1, List_FlyAnimSprite_2, List_FlyAnimSprite_3, List_FlyAnimSprite_4,
        List_FlyAnimSprite_5, List_FlyAnimSprite_6;
    // Frame tables by colour - 1, filled once by the first butterfly that comes up.
    static inline std::vector<Frames> List_IdleFrameInfo;
    static inline std::vector<Frames> List_FlyFrameInfo;
    // Seconds between two idle plays.
    static constexpr float IdleInterval = 4.f;
    static constexpr int FrameRate = 20;

    // The piece's frame player; its current frame shows on the piece's sprite while it plays.
    SpriteFrameAnim SpriteAnim;

    // The base set-up, the animation stopped, and the idle loop started when the piece is shown.
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // Starts its flight on the runner and reports completion at once.
    void Brust(Complete complete) override;
    bool CheckCombine(ItemType combinetype) const override { return combinetype == ItemType::Butterfly; }
    // Three butterflies for a butterfly partner; any other kind completes at once.
    void CombineBrust(ItemType combinetype, Complete complete) override;
    // The base sprite, then the idle frames of its colour.
    void SetSprite(int index) override;

    // Pauses the animation and stops every routine of the piece.
    void Animation_Stop();
    // Plays the idle frames once every IdleInterval seconds, forever.
    platform::Routine Animation_Idle();
    // Switches to the looping fly frames of its colour.
    void Animation_Fly();

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowFrame();
    const Frames* FramesOf(const std::vector<Frames>& table) const;
};
