/*
 * Wires the car port's layout to its trucks, labels and popups. Bind collects the views and
 * attaches the click handlers, most of which just push a popup slot. The combine flash and the
 * tutorial run as coroutines over the sprites and trucks that Bind found, and CursorTruckDrop ends
 * a drag that a truck's m_isFoodTruckMove flag marks.
 */
#include "economy/trucks/CarPortManager.h"

#include <functional>

#include "core/sound/SoundManager.h"
#include "economy/trucks/CarPortTruck.h"
#include "economy/trucks/CursorManager.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "ui/popups/Popup_Manager.h"

namespace {
void PlayClick() {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect("button_click", false, 1.f);
}
// Adds the action to the button's handlers; a layout without that button is skipped.
void OnClick(platform::UIBinder& b, const char* name, std::function<void()> action) {
    if (auto* button = b.Get<platform::UIButton>(name)) button->onClick.push_back(std::move(action));
}
}  // namespace

void CarPortManager::Awake() { Instance = this; }

void CarPortManager::OnDestroy() {
    // Clears the pointer just when it still names this object, so a newer manager that has already
    // taken over in Awake stays registered.
    if (Instance == this) Instance = nullptr;
}

void CarPortManager::Bind(platform::UIBinder& b) {
    m_MyFoodTruckList.clear();
    for (int i = 0; i < TruckViews; ++i) {
        const std::string name = "Truck_" + std::to_string(i);
        platform::GameObject* view = b.Object(name);
        // A missing view is skipped, so the list can be shorter than TruckViews and a truck's
        // place in it can differ from its index.
        if (!view) continue;
        auto* truck = view->AddComponent<CarPortTruck>();
        truck->Bind(b, i);
        m_MyFoodTruckList.push_back(truck);
    }
    if (platform::GameObject* best = b.Object("BestTruck")) {
        m_myBestFoodTruck = best->AddComponent<CarPortTruck>();
        // The best truck takes index 6, the one after the views 0 to 5, and stays out of
        // m_MyFoodTruckList.
        m_myBestFoodTruck->Bind(b, TruckViews);
    }
    FoodTruck = b.Object("Port");
    SuperSaleIcon = b.Object("SaleIcon");
    saletime = b.Get<platform::UILabel>("saletime");
    m_mytruckname = b.Get<platform::UILabel>("m_mytruckname");
    m_truckshop = b.Object("TruckShopButton");
    for (size_t i = 0; i < combinespr.size(); ++i) combinespr[i] = b.Get<platform::UISprite>("combinespr_" + std::to_string(i));
    OnClick(b, "BestTruckButton", [this] { mybesttruckclick(); });
    OnClick(b, "AlbumButton", [this] { MoveToAlbum(); });
    OnClick(b, "SaleIcon", [this] { supersalepop(); });
    OnClick(b, "TruckShopButton", [this] { truckshopClick(); });
}

void CarPortManager::mybesttruckclick() {
    // Set before the push, so code that the push runs already sees it.
    m_mybesttruckclickchk = true;
    Popup_Manager::PushSlot(SlotMyBestTruck);
}

void CarPortManager::MoveToAlbum() { Popup_Manager::PushSlot(SlotAlbum); }

void CarPortManager::supersalepop() {
    PlayClick();
    Popup_Manager::PushSlot(SlotSale);
}

void CarPortManager::truckshopClick() {
    PlayClick();
    Popup_Manager::PushSlot(SlotTruckShop);
}

void CarPortManager::trucksaletimedisplay(const std::string& time) {
    if (saletime) saletime->SetText(time);
}

void CarPortManager::truckcombineeffect(const platform::Vector3& pos) {
    // Kept in a member because the coroutine reads the position from there.
    combinePos = pos;
    StartCoroutine(CO_CombineEffect());
}

platform::Routine CarPortManager::CO_CombineEffect() {
    // All sprites are moved and hidden first, so the flash starts from a clear state at the new
    // place.
    for (platform::UISprite* s : combinespr)
        if (s) {
            s->gameObject()->transform()->SetPosition(combinePos);
            s->gameObject()->SetActive(false);
        }
    // Shows one sprite at a time for 0.07 s, hiding the one before: 0, then 1, then 2, about 0.21
    // s in all.
    for (combineindex = 0; combineindex < static_cast<int>(combinespr.size()); ++combineindex) {
        if (combineindex > 0)
            if (platform::UISprite* before = combinespr[static_cast<size_t>(combineindex - 1)])
                before->gameObject()->SetActive(false);
        if (platform::UISprite* now = combinespr[static_cast<size_t>(combineindex)]) now->gameObject()->SetActive(true);
        co_await platform::WaitSeconds(CombineFlashSeconds);
    }
    // The loop hides a sprite just when the next one appears, so the last is hidden here.
    if (platform::UISprite* last = combinespr.back()) last->gameObject()->SetActive(false);
}

void CarPortManager::tutorialturcksetting() { StartCoroutine(CO_Tutorial()); }

platform::Routine CarPortManager::CO_Tutorial() {
    // Puts the first truck at x = -100 and the second at x = 100, relative to their parent. The
    // size check covers a port with fewer than two views.
    for (size_t i = 0; i < 2 && i < m_MyFoodTruckList.size(); ++i)
        m_MyFoodTruckList[i]->gameObject()->transform()->SetLocalPosition({i == 0 ? -TutorialTruckX : TutorialTruckX, 0, 0});
    // The tutorial popup follows half a second after the trucks are placed.
    co_await platform::WaitSeconds(TutorialWait);
    Popup_Manager::PushSlot(SlotTutorial);
}

void CarPortManager::CursorTruckDrop() {
    CursorManager* cursor = CursorManager::instance;
    for (CarPortTruck* truck : m_MyFoodTruckList) {
        if (!truck || !truck->m_isFoodTruckMove) continue;
        truck->m_isFoodTruckMove = false;
        // The picture is shown again even if there is no cursor to take a position from; the truck
        // then stays where it was.
        if (truck->m_sprIcon) truck->m_sprIcon->gameObject()->SetActive(true);
        if (cursor && cursor->mTrans) {
            platform::Transform* t = truck->gameObject()->transform();
            const platform::Vector3 at = cursor->mTrans->position();
            // Takes x and y from the cursor but keeps the truck's own z, so its depth does not
            // change.
            t->SetPosition({at.x, at.y, t->position().z});
        }
        truck->StopTruck();
        // Ends after the first carried truck; just one is put down per call.
        return;
    }
}
