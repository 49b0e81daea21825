/*
 * Records the results of test plays in a row of slots, filled from the front. InitPlayingStatus
 * resets the row and marks the first slot as current; each SetPlayingStatus then stores one result
 * and moves the mark on. The two queries read the flags the slots hold.
 */
#include "ui/UI_ThreeMatch.h"

#include <algorithm>

#include "ui/stage/UIEditorPlayingStatusButton.h"

// The editor status row: one slot per test play.

void UI_ThreeMatch::InitPlayingStatus() {
    ClearPlayingStatus();
    if (!Bottom_Status_Button.empty()) Bottom_Status_Button.front()->OnPlaying();
}

void UI_ThreeMatch::ClearPlayingStatus() {
    for (UIEditorPlayingStatusButton* slot : Bottom_Status_Button) {
        slot->AllDisible();
        slot->m_isClear = false;
    }
}

void UI_ThreeMatch::SetPlayingStatus(bool isClear) {
    for (size_t i = 0; i < Bottom_Status_Button.size(); ++i) {
        UIEditorPlayingStatusButton* slot = Bottom_Status_Button[i];
        // Slots already used are passed over, so the result goes to the first free one. With no
        // free slot left the call changes nothing.
        if (slot->m_isPlaying) continue;
        slot->m_isPlaying = true;
        slot->m_isClear = isClear;
        slot->ClearCheck(isClear);
        if (i + 1 < Bottom_Status_Button.size()) Bottom_Status_Button[i + 1]->OnPlaying();
        return;
    }
}

int UI_ThreeMatch::GetPlayingStatus() const {
    return static_cast<int>(std::count_if(Bottom_Status_Button.begin(), Bottom_Status_Button.end(),
                                          [](const UIEditorPlayingStatusButton* s) { return s->m_isClear; }));
}

// True while a slot is still free; an empty row gives false.
bool UI_ThreeMatch::CheckPlayingStatus() const {
    return std::any_of(Bottom_Status_Button.begin(), Bottom_Status_Button.end(),
                       [](const UIEditorPlayingStatusButton* s) { return !s->m_isPlaying; });
}
