#pragma once
#include <vector>

#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
}  // namespace platform
class Child_Pop;

// The how-to-play guide (slot 5): nine pages, turned by the next button; the last page's next closes it.
class GameinfoPop : public BackClickPop {
public:
    static constexpr int Slot = 5;
    static constexpr int FirstPageText = 24;
    std::vector<platform::GameObject*> infopage;
    int nowpage = 0;
    Child_Pop* m_childPop = nullptr;
    platform::UILabel *nowpagelabel = nullptr, *title = nullptr, *nextlabel = nullptr;

    void Init() override;
    void NextPage();
    void BackButtonClick() override;
    void Bind(platform::UIBinder& b);

private:
    void ShowPage();
};
