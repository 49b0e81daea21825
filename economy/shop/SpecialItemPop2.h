#pragma once
#include <vector>

#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
}  // namespace platform
class Specialitem2;

// The second package popup (slot 36, from the car port's shop button): four more packages on show, not for sale.
class SpecialItemPop2 : public BackClickPop {
public:
    static constexpr int Slot = 36;
    static constexpr int Rows = 4;
    static constexpr int FirstRow = 4;
    static constexpr int TitleText = 130;
    platform::GameObject* m_Grid = nullptr;
    std::vector<Specialitem2*> rows;
    platform::UILabel* titletxt = nullptr;

    void Init() override;
    // Grants table row `row` (4 to 7): boosters and the row's bought flag.
    void BuyResult(int row);
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
    void Bind(platform::UIBinder& b);
};
