#pragma once
#include "platform/math/Vector2.h"
#include "platform/object/Component.h"

namespace platform {

class Camera;

// The top of an interface: scales its object so that the interface keeps a fixed height in interface units
// whatever the window's pixels (or a fixed width, or both, or the screen's own pixels), and lays out its
// widgets each frame (anchors, touch boxes). An interface camera on the same object shows it; its world
// scale is 2 × the camera's half height ÷ the interface height. On wide and ultra-wide screens the game sets
// a uniform world scale instead (`_AdaptveWideSize`, used while `adaptiveWide` is on).
class UIRoot : public Component {
public:
    // The uniform world scale for wide screens (the title screen computes it) and whether it applies.
    inline static float _AdaptveWideSize = 0;
    inline static bool adaptiveWide = false;

    int manualWidth = 720;
    int manualHeight = 1280;
    // Fit height keeps manualHeight on screen; fit width keeps manualWidth; both keep the whole manual
    // rectangle; neither uses the screen's pixels.
    bool fitWidth = false;
    bool fitHeight = true;

    // Off: while the backend shows nothing, roots keep the layout they have instead of redoing it every frame
    // (the auto-play tester's headless batches, in which nothing is drawn or touched). On by default.
    inline static bool layoutUnseen = true;

    // Safe-area insets in screen pixels (a notch, a status bar); SafeArea anchors keep inside them.
    static void SetSafeArea(float left, float bottom, float right, float top);

    // The interface's size in interface units for the current screen.
    Vector2 interfaceSize() const;
    // The screen's (or the safe area's) rectangle in world units.
    void WorldRect(bool safeArea, Vector2& min, Vector2& max) const;

    // Rescales and lays out the interface now (also done every frame, see layoutUnseen).
    void Layout();

    // The camera that shows the interface (on the root's object), or null.
    Camera* camera() const;
    // The root above an object (on it or its nearest ancestor), or null.
    static UIRoot* Find(const GameObject* object);

protected:
    void Awake() override;
    void Update() override;

private:
    float activeHeight() const;
    // Half the camera's view height in world units (1 without a camera).
    float halfHeight() const;
    mutable Camera* cam = nullptr;
};

}  // namespace platform
