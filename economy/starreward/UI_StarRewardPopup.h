#pragma once
#include <string>

#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Animator;
class GameObject;
class UIBinder;
class UIButton;
class UILabel;
class UISprite;
}  // namespace platform

// The star box's view (the first child of popup slot 58): the closed and the opened box, the two prizes and the
// Open / Get / ShowAD buttons. Opening plays the box animation; its middle shows the prizes, its end the buttons.
class UI_StarRewardPopup : public platform::Component {
public:
    enum class ButtonType { Open = 0, Get = 1, ShowAD = 2 };
    static constexpr const char* OpenedParam = "BoxOpend";
    static constexpr float OpenSeconds = 0.8f, MiddleAt = 0.45f;
    static constexpr float ShakeScale = 1.15f;

    platform::Ref<platform::UISprite> _ItemSprite, _ItemSprite_2;
    platform::Ref<platform::GameObject> _RewardBox, _RewardBox_Opend, _Buttons, _Effect;
    platform::Ref<platform::UILabel> _ItemCount, _ItemCount_2;
    platform::Ref<platform::Animator> _Animator;
    platform::Vector3 _rightPos{130, 0, 0}, _leftPos{-130, 0, 0};
    std::string _ItemSpriteName, _ItemSpriteName_2;
    int _ItemCnt = 1, _ItemCnt_2 = 1;

    // Finds the widgets and builds the box animation with its two events.
    void Bind(platform::UIBinder& b);
    platform::UIButton* Button(ButtonType type) const;
    platform::GameObject* ButtonObject(ButtonType type) const;
    // Closed box, prizes hidden with "+1", only Open shown, animation stopped.
    void ResetView();
    // Keeps the prizes and starts the opening.
    void StartOpen(const std::string& sprite, int count, const std::string& sprite2, int count2);
    void OpenBoxMiddleCallback();
    void OpenBoxEndCallback();
    // Shows the amounts on the labels.
    void ShowCounts(int count, int count2);
    // Get and ShowAD side by side while ShowAD shows, else Get centred.
    void RePosition();
    // Only Get, centred (after the doubling).
    void OnlyGet();
};
