#pragma once
#include <array>

#include "platform/object/Component.h"

namespace platform {
class GameObject;
}

// One slot of the editor status row of the stage screen: one test play, shown by one of three marks (playing,
// failed, cleared).
class UIEditorPlayingStatusButton : public platform::Component {
public:
    enum class Status : int { None = -1, Playing = 0, Failure = 1, Success = 2 };

    std::array<platform::GameObject*, 3> m_GameStatus{};
    bool m_isClear = false;
    bool m_isPlaying = false;

    // Hides the three marks.
    void AllDisible();
    // Shows the playing mark alone.
    void OnPlaying();
    // Shows the cleared mark when `isClear`, the failed mark otherwise.
    void ClearCheck(bool isClear);

private:
    void ShowMark(Status s);
};
