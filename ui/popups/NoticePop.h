#pragma once
#include <functional>
#include <string>

#include "ui/popups/BackClickPop.h"

namespace platform {
class UIBinder;
class UILabel;
}  // namespace platform

// The notice (slot 33): a message with an OK action and a cancel action, both optional.
class NoticePop : public BackClickPop {
public:
    platform::UILabel* notice_txt = nullptr;
    std::function<void()> button_action;
    std::function<void()> button_Cancelaction;

    // Sets the message and the two actions; the caller then opens the slot.
    void notice_setting(std::string notice, std::function<void()> action, std::function<void()> cancelAction);
    // Opens the notice with text number `text` and no actions.
    static void ShowText(int text);
    void ButtonClick();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
    virtual void Bind(platform::UIBinder& b);
};

// The notice of purchases granted later (slot 60), with its title.
class GPP_NoticePop : public NoticePop {
public:
    platform::UILabel* title_txt = nullptr;
    static constexpr int TitleText = 113;
    void Init() override;
    void Bind(platform::UIBinder& b) override;
};

// A closable popup that nothing opens.
class NormalPop : public BackClickPop {
public:
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
};

// A purchase-result panel that nothing shows.
class InappPop : public platform::Component {
public:
    platform::UILabel* titletxt = nullptr;
    platform::UILabel* resulttxt = nullptr;
    void Init();
};
