#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/table/rows/FoodTruckinfo.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/time/Routine.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
class UISprite;
}  // namespace platform
class CarPortTruck;

// The car port's trucks and buttons: the truck views of the port and the best truck, the album, best-truck, sale
// and truck-shop buttons, the sale's time label, the combine flash and the truck tutorial. Trucks are shown only:
// adding, combining, selling and renaming trucks do nothing.
class CarPortManager : public platform::Component {
public:
    static inline CarPortManager* Instance = nullptr;
    static constexpr int SlotMyBestTruck = 25, SlotAlbum = 21, SlotSale = 20, SlotTutorial = 29, SlotTruckShop = 36;
    static constexpr int TruckViews = 6;
    static constexpr float CombineFlashSeconds = 0.07f;
    static constexpr float TutorialWait = 0.5f;
    static constexpr float TutorialTruckX = 100.f;

    platform::GameObject* album = nullptr;
    std::vector<CarPortTruck*> m_MyFoodTruckList;
    int m_myFoodTruckindex = 0;
    CarPortTruck* m_myBestFoodTruck = nullptr;
    platform::GameObject* FoodTruck = nullptr;
    int m_nowTruckIndex = 0;
    platform::GameObject* SuperSaleIcon = nullptr;
    platform::UILabel* saletime = nullptr;
    platform::UILabel* m_mytruckname = nullptr;
    std::array<platform::UISprite*, 3> combinespr{};
    int combineindex = 0;
    platform::Vector3 combinePos;
    bool m_mybesttruckclickchk = false;
    platform::GameObject* m_truckshop = nullptr;

    // Finds the views and buttons in the car port's layout and shows the trucks the port holds from the start.
    void Bind(platform::UIBinder& b);

    void mybesttruckclick();
    void MoveToAlbum();
    void supersalepop();
    void truckshopClick();
    void trucksaletimedisplay(const std::string& time);
    void truckcombineeffect(const platform::Vector3& pos);
    void tutorialturcksetting();
    // The carried truck is put down where the cursor is.
    void CursorTruckDrop();

    void DropTruck() {}
    void Init() {}
    void MyfoodTruckNameChange() {}
    void MyFoodTruckSetting() {}
    void AddFoodTruck(int /*Grade*/) {}
    void TestAddFoodTruck() {}
    void FoodTruckDestroy() {}
    bool MyFoodTruckChange(const FoodTruckinfo&) { return false; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine CO_CombineEffect();
    platform::Routine CO_Tutorial();
};
