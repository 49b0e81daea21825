#pragma once
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/widgets/UIEvents.h"
#include "platform/widgets/UILocalization.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIWidget.h"
#include "support/FrameDriver.h"

namespace widgettest {

// A headless world with an interface root (720 × 1280 interface units on the 540 × 960 screen) and helpers
// to read what the interface draws and to touch it at a widget.
class WidgetFixture : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        platform::Screen::SetSize(540, 960);
        platform::UIRoot::SetSafeArea(0, 0, 0, 0);
        platform::UIRoot::adaptiveWide = false;
        platform::UIEvents::SetTouchGate({});
        platform::UILocalization::SetSource({}, {});
        rootObject = MakeObject("UI Root");
        camera = rootObject->AddComponent<platform::Camera>();
        camera->SetOrthographicSize(1);
        root = rootObject->AddComponent<platform::UIRoot>();
    }
    void TearDown() override {
        FrameDriver::TearDown();
        platform::Screen::SetSize(540, 960);
        platform::UIRoot::SetSafeArea(0, 0, 0, 0);
        platform::UIRoot::adaptiveWide = false;
        platform::UIEvents::SetTouchGate({});
        platform::UILocalization::SetSource({}, {});
    }

    // An object under `parent` (the root when null) carrying a T.
    template <class T>
    T* Add(const std::string& name, platform::GameObject* parent = nullptr) {
        platform::GameObject* o = MakeObject(name, (parent ? parent : rootObject)->transform());
        return o->AddComponent<T>();
    }
    platform::GameObject* Panel(const std::string& name, int depth, platform::GameObject* parent = nullptr) {
        auto* p = Add<platform::UIPanel>(name, parent);
        p->SetDepth(depth);
        return p->gameObject();
    }

    // The interface pass's items in drawing order.
    std::vector<platform::DrawItem> Items() {
        root->Layout();
        platform::SceneRenderer renderer;
        renderer.Build(list);
        return list.passes.empty() ? std::vector<platform::DrawItem>{} : list.passes.back().items;
    }
    // The screen pixel of a world point, and a widget's centre and corners in pixels.
    platform::Vector2 Pixel(const platform::Vector2& world) const { return camera->WorldToScreen({world.x, world.y, 0}); }
    platform::Vector2 CenterPixel(const platform::UIWidget* w) const {
        platform::Vector2 lo, hi;
        w->WorldCorners(lo, hi);
        return Pixel((lo + hi) * 0.5f);
    }
    // Touches: a press, moves and a release, each delivered in its own frame.
    void Press(const platform::Vector2& px) {
        platform::Input::InjectPress(px);
        Step();
    }
    void Move(const platform::Vector2& px) {
        platform::Input::InjectMove(px);
        Step();
    }
    void Release(const platform::Vector2& px) {
        platform::Input::InjectRelease(px);
        Step();
    }
    void Tap(const platform::Vector2& px) {
        Press(px);
        Release(px);
    }

    platform::GameObject* rootObject = nullptr;
    platform::Camera* camera = nullptr;
    platform::UIRoot* root = nullptr;
    platform::DrawList list;
};

}  // namespace widgettest
