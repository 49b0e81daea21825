#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class Camera;
class GameObject;
class TweenAlpha;
}  // namespace platform

// The logo scene: leaves full screen, shows the publisher's logo, then the developer's, each faded in; then the
// main scene.
class Splash : public platform::Component {
public:
    static constexpr float PublisherLogoTime = 0.6f;
    static constexpr float DeveloperLogoTime = 0.65f;
    // Screens taller than this (height / width) get the taller camera.
    static constexpr float TallScreenRatio = 2.0f;
    static constexpr float TallCameraSize = 5.5f;
    static constexpr const char* NextScene = "Threematch";

    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<platform::GameObject> QuorvaneLogo;
    platform::Ref<platform::GameObject> companylogo;
    platform::Ref<platform::TweenAlpha> alphaAnimQV;
    platform::Ref<platform::TweenAlpha> alphaAnimQ7M;

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Routine Co_Logos();
};
