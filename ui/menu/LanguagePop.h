#pragma once
#include <string>
#include <vector>

#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
}  // namespace platform

// The language choice (slot 32): seven languages offered, the mark beside the language in use.
class LanguagePop : public BackClickPop {
public:
    static constexpr int Slot = 32;
    // One mark per language index the game can be in, offered or not.
    std::vector<platform::GameObject*> languagelist;
    int nowLanguageindex = 0;
    platform::UILabel* titletxt = nullptr;

    void Init() override;
    void ko_Click() { Choose(0, "ko"); }
    void en_Click() { Choose(1, "en"); }
    void ja_Click() { Choose(2, "ja"); }
    void ch_tw_Click() { Choose(3, "zh_TW"); }
    void ch_cn_Click() { Choose(4, "zh_CN"); }
    void de_Click() { Choose(5, "de"); }
    void fr_Click() { Choose(6, "fr"); }
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
    void Bind(platform::UIBinder& b);

private:
    void Choose(int index, const std::string& code);
};
