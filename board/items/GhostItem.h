#pragma once
#include <string>
#include <vector>

#include "board/items/Item.h"
#include "core/anim/SpriteFrameAnim.h"

// The ghost dropped by S-tree layers: turns plain pieces into bombs; combines like a rainbow, and over one.
class GhostItem : public Item {
public:
    // The base set-up, then the resting look.
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // The ghost blast; the runner reports completion.
    void Brust(Complete complete) override;
    bool CheckCombine(ItemType combinetype) const override;
    // The ghost blast as a combination; a kind it refuses completes at once.
    void CombineBrust(ItemType combinetype, Complete complete) override;

    // The frame player of the blast look (template frames); its current frame shows while it plays.
    SpriteFrameAnim SpriteAnim;

    // The resting look: the animation paused, sprite 0.
    void InitSprite();
    // The blast look: sprite 1, with every tween on the piece's sprite stopped.
    void SetBrustSprite();
    // Restarts the frame animation from its first frame.
    void Animation_play();

protected:
    void Update() override;

private:
    void ShowFrame();
};
