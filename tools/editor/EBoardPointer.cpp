/*
 * Translates mouse events on a cell into painting, erasing and wheel adjustments. A press starts a
 * stroke in the static members shared by all cells, entering further cells while the button is
 * held repeats the action there, and the release lays the belt and ends the stroke. What happens
 * to a cell depends on the palette entry selected in the editor manager. The wheel works apart
 * from strokes, on the cell under the pointer.
 */
#include "tools/editor/EBoard.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "tools/editor/CompManager.h"
#include "tools/editor/DropComp.h"
#include "tools/editor/EditorManager.h"
#include "tools/editor/EtcComp.h"
#include "tools/editor/ItemComp.h"
#include "tools/editor/PanelComp.h"

namespace {
constexpr int LeftButton = 0;
constexpr int RightButton = 1;
}  // namespace

// ---- painting -----------------------------------------------------------------------------------------------------

void EBoard::EventPointerDown(int button) {
    isDown = true;
    if (button == RightButton) {
        isLeftDown = false;
        OnRightSingleDown();
    } else if (button == LeftButton) {
        isLeftDown = true;
        // The cell joins the stroke before it is painted, so the pressed cell comes first and
        // becomes the start of a belt.
        ListEboard_Add();
        OnLeftSingleDown();
    }
}

void EBoard::EventPointerEnter() {
    // Set before the early return, because the wheel needs it even when no stroke is running.
    MouseOver = true;
    if (!Edit_Mgr || !Edit_Mgr->SelectComp() || !isDown) return;
    if (isLeftDown) {
        ListEboard_Add();
        OnLeftSingleDown();
    } else {
        OnRightSingleDown();
    }
}

void EBoard::EventPointerExit() { MouseOver = false; }

void EBoard::EventPointerUp() {
    isDown = false;
    // Must come before the clearing, since it reads the stroke. It works on the shared list, so it
    // does not matter which cell receives the release.
    ConveyerBeltSetting();
    ListEboard_Clear();
}

void EBoard::ListEboard_Add() {
    if (!List_EBoard) List_EBoard = new std::vector<EBoard*>();
    // A cell entered again keeps its first place: moving over 0, 1, 0 leaves the list as 0, 1.
    if (std::find(List_EBoard->begin(), List_EBoard->end(), this) == List_EBoard->end()) List_EBoard->push_back(this);
}

void EBoard::ListEboard_Clear() {
    if (List_EBoard) List_EBoard->clear();
}

void EBoard::OnLeftSingleDown() {
    // Without a selected entry the press changes nothing in the cell.
    Comp* selected = Edit_Mgr ? Edit_Mgr->SelectComp() : nullptr;
    if (!selected) return;
    switch (selected->m_CompType) {
        case CompType::Item: SetItem(dynamic_cast<ItemComp*>(selected), true); break;
        case CompType::Panel: SetPanel_Click(dynamic_cast<PanelComp*>(selected)); break;
        case CompType::Drop: SetDropDir(dynamic_cast<DropComp*>(selected), true); break;
        case CompType::Etc: SetEtc(dynamic_cast<EtcComp*>(selected)); break;
    }
}

void EBoard::OnRightSingleDown() {
    Comp* selected = Edit_Mgr ? Edit_Mgr->SelectComp() : nullptr;
    if (!selected) return;
    switch (selected->m_CompType) {
        case CompType::Item: DeleteItem(dynamic_cast<ItemComp*>(selected)); break;
        case CompType::Panel: DeletePanel(dynamic_cast<PanelComp*>(selected)); break;
        case CompType::Drop: DeleteDropDir(dynamic_cast<DropComp*>(selected)); break;
        case CompType::Etc: DeleteEtc(dynamic_cast<EtcComp*>(selected)); break;
    }
}

// The press goes to the cell pressed; the cells entered while a button is held get their enter from the hover.
void EBoard::OnPress(const platform::PointerEvent& e) { EventPointerDown(e.button); }
void EBoard::OnRelease(const platform::PointerEvent&) { EventPointerUp(); }
void EBoard::OnPointerEnter(const platform::PointerEvent&) { EventPointerEnter(); }
void EBoard::OnPointerExit(const platform::PointerEvent&) { EventPointerExit(); }

// ---- the mouse wheel ----------------------------------------------------------------------------------------------

void EBoard::Update() {
    AxiScrollWheel = platform::Input::WheelDelta();
    if (MouseOver && AxiScrollWheel != 0) Wheel(AxiScrollWheel, Edit_Mgr && Edit_Mgr->isControl);
}

void EBoard::Wheel(float reading, bool control) {
    AxiScrollWheel = reading;
    // A zero reading has no direction and would otherwise count as upward.
    if (reading == 0) return;
    const bool down = reading < 0;
    if (control) {
        if (!PanelT_Comp) return;
        const PanelType top = PanelT_Comp->m_PanelType;
        if (top != PanelType::Warp_In && top != PanelType::Warp_Out) return;
        // The warp number stops at 0 going down and has no upper limit here.
        if (down && PanelT_Value > 0) --PanelT_Value;
        else if (!down) ++PanelT_Value;
        PanelT_Text.Show(std::to_string(PanelT_Value));
        SaveCopyData();
        return;
    }
    if (!PanelUn_Comp || PanelUn_Comp->m_PanelType != PanelType::ConveyerBelt) return;
    auto turn = [down](ConveyerBeltDir d) {
        // A step of 3 is one step back modulo 4 without going negative: Left (0) becomes Bottom
        // (3), and a step of 1 takes Bottom back to Left.
        const int step = down ? 1 : 3;  // next or previous of Left, Top, Right, Bottom
        return static_cast<ConveyerBeltDir>((static_cast<int>(d) + step) % 4);
    };
    ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
    // Only the open side of an end or a start turns; the other side is tied to the neighbouring
    // belt cell. The update that follows can close the loop if the two ends now face each other.
    if (belt.Type == ConveyerBeltType::End) belt.Dir_Out = turn(belt.Dir_Out);
    else if (belt.Type == ConveyerBeltType::Start) belt.Dir_In = turn(belt.Dir_In);
    else return;
    ConveyerBeltUpdate(true);
}
