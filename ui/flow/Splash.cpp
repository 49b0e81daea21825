/*
 * Shows two logos one after the other and then loads the next scene. Awake fits the camera to the
 * screen, Start hides both logos, and the coroutine then runs the sequence, about 1.25 seconds of
 * waiting in total.
 */
#include "ui/flow/Splash.h"

#include "platform/object/Application.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/tweeners/TweenAlpha.h"

namespace {
void Show(const platform::Ref<platform::GameObject>& o, bool on) {
    if (platform::GameObject* g = o.Get()) g->SetActive(on);
}
void FadeIn(const platform::Ref<platform::TweenAlpha>& tween) {
    platform::TweenAlpha* t = tween.Get();
    if (!t) return;
    t->SetEnabled(true);
    // Rewinding before playing makes the fade start from its first value, even if the tween has
    // already advanced.
    t->ResetToBeginning();
    t->PlayForward();
}
}  // namespace

void Splash::Awake() {
    platform::Application::SetFullScreen(false);
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    // The width check avoids dividing by zero. A 1080 x 2340 screen gives about 2.17 and gets the
    // larger camera size; exactly 2.0 keeps the camera as it is.
    if (w > 0 && h / w > TallScreenRatio)
        if (platform::Camera* cam = mainCamera.Get()) cam->SetOrthographicSize(TallCameraSize);
}

void Splash::Start() {
    Show(QuorvaneLogo, false);
    Show(companylogo, false);
    StartCoroutine(Co_Logos());
}

platform::Routine Splash::Co_Logos() {
    // The logo object is switched on before its fade is started.
    Show(QuorvaneLogo, true);
    FadeIn(alphaAnimQV);
    co_await platform::WaitSeconds(PublisherLogoTime);
    Show(QuorvaneLogo, false);
    Show(companylogo, true);
    FadeIn(alphaAnimQ7M);
    co_await platform::WaitSeconds(DeveloperLogoTime);
    Show(companylogo, false);
    platform::SceneManager::LoadScene(NextScene);
}
