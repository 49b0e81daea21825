#pragma once
#include "board/panels/Panel.h"
#include "core/enums/ColorType.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

// A ring that pulls a plain piece of its colour in from a feeding cell and turns it into a line piece, then leaves.
// Only the turn steps' ring check hits it.
class RingPanel : public Panel {
public:
    ColorType m_Color = ColorType::None;
    // The colour is the defence (Rnd: one of the colours in play).
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // Pulls the piece of `arroundRoot` (the feeding cell) in and accepts at once.
    void Brust(Board* arroundRoot, Complete complete) override;

private:
    platform::Routine Co_ItemCombine(platform::Ref<Board> source);
};
