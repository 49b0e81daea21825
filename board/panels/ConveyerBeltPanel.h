#pragma once
#include <functional>

#include "board/panels/Panel.h"
#include "core/data/ConveyerBeltInfo.h"
#include "platform/object/Ref.h"
#include "platform/tween/Easing.h"

namespace platform {
class GameObject;
}

// One conveyer-belt cell, kept beside the cell's stack. Once per turn every belt parks its cell's piece, then each
// belt takes the piece parked on the cell it is fed from (its `Dir_In` side): a `Start` belt takes a copy of the
// piece parked on its `End` belt, and an `End` belt sends its own parked piece off the board.
class ConveyerBeltPanel : public Panel {
public:
    // The easing of every belt move.
    static constexpr platform::Ease ConveyerBeltEase = platform::Ease::InOutQuad;

    // Edge mask and edge particle of a `Start` or `End` belt; arrows of a straight belt (two) and of a corner.
    platform::Ref<platform::GameObject> m_Mask;
    platform::Ref<platform::GameObject> m_Active_1_1;
    platform::Ref<platform::GameObject> m_Active_1_2;
    platform::Ref<platform::GameObject> m_Active_2_1;
    platform::Ref<platform::GameObject> m_Particle;
    // World units per second.
    float m_ConveyerBeltSpeed = 1.2f;
    ConveyerBeltInfo m_ConveyerBeltInfo;
    // For a `Start` belt: the cell of the `End` belt with the same index (null when none).
    Board* EndBoard = nullptr;
    bool isStraight = true;

    // Reads the belt record from `addInfo` and turns the sprite, the mask and the particle to it. A record that
    // cannot be read leaves a belt that shows no arrows, mask or particle and takes part in no belt turn.
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // Belts take no hits.
    void Brust(Board* arroundRoot, Complete complete) override;
    // Start of a belt turn: parks the cell's piece and switches the arrows on.
    virtual void ConveyerBeltInItSetting(float conveyerBeltSpeed);
    // This belt's part of the turn; `complete` is called once when it is done.
    virtual void ConveyerBeltMove(std::function<void()> complete);
    // End of a belt turn: the parking slot empties and the arrows go off.
    virtual void ConveyerBeltStop();
    // Shows or hides the arrows of the belt's shape.
    void SetArrow(bool on);
    // The belt record was read.
    bool HasBeltRecord() const { return m_HasInfo; }

private:
    bool m_HasInfo = false;
    // The neighbour on side `dir` (null off the board).
    Board* Side(ConveyerBeltDir dir) const;
    // Tweens `piece` to `to` at the belt speed; `arrived` runs when it gets there.
    void MovePiece(class Item* piece, platform::Vector3 to, std::function<void()> arrived) const;
};
