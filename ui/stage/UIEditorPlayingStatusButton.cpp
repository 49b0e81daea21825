/*
 * Switches between three marks by hiding them all and then showing the one for the new status.
 */
#include "ui/stage/UIEditorPlayingStatusButton.h"

#include "platform/object/GameObject.h"

void UIEditorPlayingStatusButton::AllDisible() {
    for (platform::GameObject* mark : m_GameStatus)
        if (mark) mark->SetActive(false);
}

void UIEditorPlayingStatusButton::ShowMark(Status s) {
    AllDisible();
    // The status is used as the array index, so Status::None (-1) must not be passed.
    if (platform::GameObject* mark = m_GameStatus[static_cast<size_t>(s)]) mark->SetActive(true);
}

void UIEditorPlayingStatusButton::OnPlaying() { ShowMark(Status::Playing); }

void UIEditorPlayingStatusButton::ClearCheck(bool isClear) { ShowMark(isClear ? Status::Success : Status::Failure); }
