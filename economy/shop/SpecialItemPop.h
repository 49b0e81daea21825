#pragma once
#include <vector>

#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
}  // namespace platform
class Specialitem;

// The package popup (slot 35): four one-time packages of gold and boosters. Its title is the layout's own.
class SpecialItemPop : public BackClickPop {
public:
    static constexpr int Slot = 35;
    static constexpr int Rows = 4;
    platform::GameObject* m_Grid = nullptr;
    std::vector<Specialitem*> rows;
    bool isGaOk = false;

    void Init() override;
    // Grants bought package `row` and shows it closed.
    void BuyResult(int row);
    // The grant alone (gold, boosters, the bought flag, all stored), for a purchase with no popup to show it.
    static void GrantPackage(int row);
    // True when package `row` (0 to 7) was bought.
    static bool Bought(int row);
    static void SetBought(int row);
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
    void Bind(platform::UIBinder& b);
};
