#pragma once
#include <string>
#include <vector>

#include "platform/time/Routine.h"
#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
}  // namespace platform
class CarPortTruck;
struct FoodTruckinfo;

// What the truck popups share (the reveal, best-truck, info and reward popups): the title, the truck view, the
// info rows with one bonus each, the star effects, the OK button and the info background.
class TruckPopBase : public BackClickPop {
public:
    static constexpr int InfoRows = 4;
    static constexpr int Stars = 3;
    static constexpr float StarStep = 0.1f;

    std::vector<platform::GameObject*> infolist;
    std::vector<std::string> infotxtlist;
    platform::UILabel* titletxt = nullptr;
    CarPortTruck* MyTruck = nullptr;
    int truckGrade = 0;
    std::vector<platform::GameObject*> effectstar;
    int effect_index = 0;
    platform::GameObject* okbtn = nullptr;
    platform::GameObject* truckinfobg = nullptr;

    // The grade's row of the truck table, or null past its end.
    static const FoodTruckinfo* RowOf(int grade);
    // One info row per bonus of the shown truck that is 1 or more, each with its text.
    void TruckinfoSetting();

protected:
    // Finds the shared children: "titletxt", the view "MyTruck" (with "MyTruck/icon"), "Info_0".."Info_3" (each with
    // an "infotxt" label), "Star_0".."Star_2", "okbtn" and "truckinfobg".
    void BindShared(platform::UIBinder& b);
    // No rows, no texts.
    void ClearRows();
    // Every star hidden and the next one to show the first.
    void StopStars();
    // Shows and plays the next star.
    void NextStar();
    // Title "(grade + 1). name" and the grade's truck on the view.
    void ShowTruck(int grade);
    // Closes the popup by the child popup's rising animation.
    void ChildClose();
};
