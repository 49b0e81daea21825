#pragma once
#include <functional>
#include <string>

#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
class UISprite;
}  // namespace platform

// The message popup with one button (slot 42). Its texts and action are statics set by the caller just before
// it opens; the text numbers stay until the next caller changes them, the action is cleared at each close.
class OneButtonPopup : public BackClickPop {
public:
    static constexpr int Slot = 42;
    platform::UILabel* TitleText = nullptr;
    platform::UILabel* NoticeText = nullptr;
    static inline int TitleIndex = 0;
    static inline int NoticeIndex = -1;
    static inline std::function<void()> OKButtonAction;

    static void Show();
    void Init() override;
    void BackButtonClick() override;
    void OnOKClickButton();
    void ExitClick();
    virtual void Bind(platform::UIBinder& b);

protected:
    static void Open(int slot);
    // Closes this popup at once (through the framework when there is one).
    void CloseNow();
};

// The message popup with an OK and a close button (slot 43).
class TwoButtonPopup : public OneButtonPopup {
public:
    static constexpr int Slot = 43;
    static inline std::function<void()> CloseButtonAction;
    static void Show();
    void BackButtonClick() override;
    void OnCloseClickButton();
    void Bind(platform::UIBinder& b) override;
};

// The image, count and image root shared by the two image popups' layouts.
struct MessageImage {
    platform::UISprite* ImageSprite = nullptr;
    platform::GameObject* ImageRoot = nullptr;
    platform::UILabel* CountText = nullptr;
    void Bind(platform::UIBinder& b);
    void Show(const std::string& name, const std::string& count);
};

// The one-button message popup with a reward image and count (slot 44).
class OneImageButtonPopup : public OneButtonPopup {
public:
    static constexpr int Slot = 44;
    static inline std::string ImageName;
    static inline int Count = 0;
    MessageImage image;
    static void Show();
    void Init() override;
    void BackButtonClick() override;
    void Bind(platform::UIBinder& b) override;
};

// The two-button message popup with a reward image and a count with its own prefix (slot 45).
class TwoImageButtonPopup : public TwoButtonPopup {
public:
    static constexpr int Slot = 45;
    static inline std::string ImageName;
    static inline int Count = 0;
    static inline std::string CountString;
    MessageImage image;
    static void Show();
    void Init() override;
    void BackButtonClick() override;
    void Bind(platform::UIBinder& b) override;
};
