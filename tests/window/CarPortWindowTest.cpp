/*
 * Drives the car port with the mouse, from the world map and back again. Objects are looked up by
 * name or list position, turned into window pixels through the camera that draws them, and clicked
 * with queued SDL events. The single test goes through a truck drag, the album popup, the
 * best-truck popup and both ways out, and each stage relies on the one before having closed its
 * popup or returned to the map. Waits on a game state or a popup slot are bounded, so a missing
 * reaction fails instead of hanging.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ShopOnTheMap.h"
#include "WindowStagePlay.h"
#include "economy/trucks/CarPortManager.h"
#include "economy/trucks/CarPortTruck.h"
#include "economy/trucks/CursorManager.h"
#include "economy/trucks/UI_CarPort.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/flow/UI_WorldMap.h"
#include "ui/map/WorldMapUI.h"

using namespace platform;

namespace {

// A later launch on the world map, driven by the mouse into the car port and back.
class CarPortWindow : public ShopOnTheMap {
protected:
    // Walks from the object itself up through its parents and takes the first enabled camera; when
    // none is found the shared UI camera is used. The pixel is that of the transform's position,
    // which need not be the middle of the picture.
    static SDL_Point PixelOf(GameObject* o) {
        const Camera* eye = nullptr;
        for (Transform* t = o->transform(); t && !eye; t = t->parent()) {
            const Camera* c = t->gameObject()->GetComponent<Camera>();
            if (c && c->enabled()) eye = c;
        }
        if (!eye) eye = GameManager::Instance()->UICamera.Get();
        return WindowStagePlay::Pixel(eye->WorldToScreen(o->transform()->position()));
    }
    void Press(SDL_Point p) { PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, p); }
    void Release(SDL_Point p) { PushMouse(backend->window(), SDL_MOUSEBUTTONUP, p); }
    // The pixel is worked out once, so press and release land on the same spot even if the object
    // moves in between. A null object fails the assertion, which leaves only this helper and not
    // the calling test.
    void Click(GameObject* o) {
        ASSERT_TRUE(o);
        const SDL_Point p = PixelOf(o);
        Press(p);
        Steps(2);
        Release(p);
        Steps(2);
    }
    // Gives null when the path is not found, which Click then reports as a failure.
    static GameObject* MapChild(const char* name) {
        Transform* t = UI_WorldMap::Instance()->gameObject()->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    static GameObject* PortChild(const char* path) {
        Transform* t = UI_CarPort::Instance()->gameObject()->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    void EnterFromTheMap() {
        GameObject* button = MapChild("_WorldMapBottomAnchor/BottomBarRoot/BottomUI_0/CarPortButton");
        // When the fixed path finds nothing, the whole map tree is searched for the button by
        // name.
        if (!button) button = FindCarPortButton();
        Click(button);
        ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->GetGameState() == GAMESTATE::CarPort; }, 60));
        // The state can change before the port has settled, so some frames pass before anything is
        // clicked.
        Steps(20);
    }
    static GameObject* FindCarPortButton() {
        GameObject* found = nullptr;
        // A std::function is needed because the walk calls itself. It goes depth first and stops
        // at the first match; a button of that name that is not active in the hierarchy is passed
        // over.
        std::function<void(Transform*)> walk = [&](Transform* t) {
            if (found) return;
            if (t->gameObject()->name() == "CarPortButton" && t->gameObject()->activeInHierarchy()) found = t->gameObject();
            for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
        };
        walk(UI_WorldMap::Instance()->gameObject()->transform());
        return found;
    }
};

}  // namespace

// The map's car-port button opens the port over the map (the map's own controls stay under it); a truck dragged by
// the mouse rides on the cursor and stands where it is let go; the port's back button and then the back key each
// bring the map back.
TEST_F(CarPortWindow, TheCarPortOpensFromTheMapAndLeavesBackToIt) {
    StartOnTheMap(1200);
    EnterFromTheMap();
    UI_CarPort* port = UI_CarPort::Instance();
    ASSERT_TRUE(port && port->gameObject()->activeInHierarchy());
    EXPECT_FALSE(GameManager::Instance()->WorldCamera->gameObject()->activeSelf()) << "the map's scenery is off";
    CarPortManager* trucks = CarPortManager::Instance;
    CarPortTruck* first = trucks->m_MyFoodTruckList.at(0);
    ASSERT_TRUE(first->m_isMyTruck);

    // Drag the first truck to the bay at the right of the lower row.
    const SDL_Point from = PixelOf(first->gameObject());
    // The list must hold at least six entries, since at(5) throws otherwise.
    const SDL_Point to = PixelOf(trucks->m_MyFoodTruckList.at(5)->gameObject());
    // The pointer travels only to this point, 4 pixels right of and 30 below the halfway point.
    // From (100, 600) to (300, 700) it is (204, 680).
    const SDL_Point mid{(from.x + to.x) / 2 + 4, (from.y + to.y) / 2 + 30};
    Press(from);
    Steps(2);
    // Eight small moves, one frame each, make a drag rather than a jump. With the numbers above, i
    // = 4 gives (152, 640) and i = 8 lands exactly on mid.
    for (int i = 1; i <= 8; ++i) {
        PushMouse(backend->window(), SDL_MOUSEMOTION, {from.x + (mid.x - from.x) * i / 8, from.y + (mid.y - from.y) * i / 8});
        Steps(1);
    }
    ASSERT_TRUE(first->m_isFoodTruckMove);
    EXPECT_TRUE(CursorManager::instance->mSprite->enabled());
    Steps(5);
    // The cursor stands under the pointer, on whole interface units.
    const Vector2 pointer = GameManager::Instance()->UICamera->ScreenToWorld({float(mid.x), float(mid.y)});
    const Vector3 cursor = CursorManager::instance->mTrans->position();
    EXPECT_NEAR(cursor.x, pointer.x, 0.03f);
    EXPECT_NEAR(cursor.y, pointer.y, 0.03f);
    const Vector3 local = CursorManager::instance->mTrans->localPosition();
    EXPECT_EQ(local.x, std::round(local.x));
    EXPECT_EQ(local.y, std::round(local.y));
    WindowStagePlay::Shoot(backend, "car-port.png");
    Release(mid);
    Steps(3);
    EXPECT_FALSE(first->m_isFoodTruckMove);
    EXPECT_FALSE(CursorManager::instance->mSprite->enabled());
    // The truck is compared with the cursor and not with the pointer, so the tolerance can be much
    // tighter here.
    const Vector3 cursorAt = CursorManager::instance->mTrans->position();
    const Vector3 truckAt = first->gameObject()->transform()->position();
    EXPECT_NEAR(truckAt.x, cursorAt.x, 1e-3f);
    EXPECT_NEAR(truckAt.y, cursorAt.y, 1e-3f);

    // The album lists every grade; its close button brings the port back.
    Click(PortChild("Bottom/AlbumButton"));
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    ASSERT_TRUE(StepUntil([popups] { return popups->IsOpen(21); }, 60));
    Steps(30);
    WindowStagePlay::Shoot(backend, "truck-album.png");
    Click(popups->SlotObject(21)->transform()->Find("CloseButton")->gameObject());
    ASSERT_TRUE(StepUntil([popups] { return !popups->IsOpen(21); }, 60));
    Steps(20);
    // Closing the album must not bring up slot 13, the one the last check ties to quitting.
    EXPECT_FALSE(popups->IsOpen(13));

    // The best truck's card, closed by its OK button.
    Click(PortChild("Center/BestTruckButton"));
    ASSERT_TRUE(StepUntil([popups] { return popups->IsOpen(25); }, 60));
    Steps(30);
    Click(popups->SlotObject(25)->transform()->Find("okbtn")->gameObject());
    ASSERT_TRUE(StepUntil([popups] { return !popups->IsOpen(25); }, 60));
    Steps(20);

    Click(PortChild("Top/BackButton"));
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->GetGameState() == GAMESTATE::WorldMap; }, 60));
    EXPECT_FALSE(port->gameObject()->activeInHierarchy());
    EXPECT_TRUE(GameManager::Instance()->WorldCamera->gameObject()->activeSelf());

    // The port is entered a second time so that the back key can be tried from the same state as
    // the back button.
    EnterFromTheMap();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    key.key.windowID = SDL_GetWindowID(backend->window());
    SDL_PushEvent(&key);
    // SDL copies an event when it is pushed, so the same struct can be reused for the key-up.
    key.type = SDL_KEYUP;
    SDL_PushEvent(&key);
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->GetGameState() == GAMESTATE::WorldMap; }, 60));
    Steps(10);
    EXPECT_FALSE(Popup_Manager::INSTANCE->IsOpen(13)) << "back on the map, not asked to quit";
}
