/*
 * Plays a full-screen movie without controls, then polls the real-time clock each update and loads
 * the next scene once the set time has passed.
 */
#include "ui/flow/GoogleLogo.h"

#include "platform/object/SceneManager.h"
#include "platform/sdk/Movie.h"
#include "platform/time/Time.h"

void GoogleLogo::Start() {
    startTime = platform::Time::realtimeSinceStartup();
    platform::Movie::PlayFullScreen(MovieFile, platform::Color::white(), platform::Movie::Controls::Hidden);
}

void GoogleLogo::Update() {
    // Once set, leaving stops later updates from requesting the scene load again.
    if (leaving || platform::Time::realtimeSinceStartup() - startTime <= MovieSeconds) return;
    leaving = true;
    platform::SceneManager::LoadScene(NextScene);
}
