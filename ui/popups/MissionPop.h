#pragma once
#include <vector>

#include "core/data/MissionInfo.h"
#include "ui/popups/BackClickPop.h"

struct Stage;

// The stage-goal popup (slot 6); closing it lets the stage begin.
class MissionPop : public BackClickPop {
public:
    // Fills the popup with the stage's goals (1 to 4 rows).
    virtual void MissioninfoSetting(Stage* stage);
    // Closes the popup and hands over to the stage driver's tutorial check.
    void Close();
    void BackButtonClick() override { Close(); }
    std::vector<MissionInfo> Rows;
};
