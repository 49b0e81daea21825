#pragma once
#include <optional>
#include <string>

#include "core/table/rows/FoodTruckinfo.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

namespace platform {
class Camera;
class GameObject;
class Transform;
class UISprite;
}  // namespace platform

// The drag cursor of the car port: while its sprite is enabled it carries the dragged truck's picture after the
// pointer, kept inside a window of the view and on whole interface units, and knows which truck lies under it.
class CursorManager : public platform::Component {
public:
    static inline CursorManager* instance = nullptr;
    // The window of the view (0..1, y up) the cursor stays in.
    static constexpr float MinViewportX = 0.15f, MaxViewportX = 0.85f;
    static constexpr float MinViewportY = 0.2f, MaxViewportY = 0.73f;

    platform::Camera* uiCamera = nullptr;
    platform::Transform* mTrans = nullptr;
    platform::UISprite* mSprite = nullptr;
    std::optional<FoodTruckinfo> m_Item;
    int m_truckindex = -1;

    // Shows the cursor with that sprite at its pixel-perfect size and moves it to the pointer at once; an empty
    // name disables it. Without a cursor or its sprite nothing happens.
    static void Set(const std::string& spriteName);
    static void Clear() { Set(""); }
    // The drop of the dragged truck: on empty space the truck is put down where the cursor is and the cursor
    // hides; over another truck nothing happens.
    void CursorReleas();
    void OnDrop(platform::GameObject* dropped);
    void OnClick() {}
    void DragOVer() {}
    void DragOut() {}
    void DragEnd() {}
    // The pointer entered or left a truck's touch area (counted only while the cursor shows).
    void TruckEnter(int truckIndex);
    void TruckExit();

    // The viewport point (x right, y up, 0..1) of a pointer pixel (origin top-left, y down) on a screen of the
    // given size, kept inside the cursor's window.
    static platform::Vector2 ViewportOf(const platform::Vector2& pointer, const platform::Vector2& screen);
    // A coordinate rounded to whole units, halves to the even neighbour.
    static float RoundUnits(float v);
    // Moves the cursor to the pointer.
    void Follow();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};
