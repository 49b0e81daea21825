#pragma once
#include <string>

#include "platform/object/Component.h"

namespace platform {
class GameObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace platform

// The auto-play overlay: runs played of the stage's series, progress, success and failure rates and the average
// run time, a progress bar, a stop button (back to the editor) and a switch that hides and shows its background.
class UI_AutoCover : public platform::Component {
public:
    float m_SuccessRate = 0;
    float m_Progress = 0;
    int m_LoopCount = 0;
    int m_SuccessCount = 0;
    int m_FailureCount = 0;
    platform::UILabel* m_ProgressText = nullptr;
    platform::UILabel* m_PlayText = nullptr;
    platform::UILabel* m_SuccessRateText = nullptr;
    platform::UILabel* m_FailureRateText = nullptr;
    platform::UILabel* m_AverageClearText = nullptr;
    platform::UISprite* m_ProgressBar = nullptr;
    platform::GameObject* CoverBGObj = nullptr;
    platform::GameObject* StopButtonObj = nullptr;

    // Builds the overlay from its layout ("UI_AutoCover") under `parent`; null (with `error` set) when the layout
    // does not load.
    static UI_AutoCover* Create(platform::Transform* parent, std::string* error = nullptr);

    // Shows the figures of a series: runs done of `loopCount`, the rates and the average run time in seconds.
    void Display(int loopCount, int successCount, int failureCount, float autoTime);
    // Stop: ends the batch and loads the editor scene "UserEditorMode".
    void OnClickStop();
    // Hides the background when it is shown, shows it when hidden.
    void OnClickSwitch();

    // `value` with two decimals and digit grouping ("1,234.50").
    static std::string FormatN2(double value);

protected:
    void OnEnable() override;
};
