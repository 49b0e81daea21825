#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class UIButton;
}  // namespace platform

// A seeded stand-in for a person at the game's screens: taps the buttons the screens show (mostly those of the
// popup on top, now and then any button on screen, which a popup or its dimmer above may take instead), presses
// the back key at random moments, and changes how the local store and the advert provider answer. Taps go through
// the pointer input at the button's pixel, so the game's touch gate and its picking decide what they reach.
class ScreenPlayer {
public:
    explicit ScreenPlayer(uint32_t seed) : rng(seed) {}

    enum class Act { Tap, Back, Providers };
    // What to do at the next moment of action: mostly a tap, sometimes the back key, rarely new provider answers.
    Act ChooseAct();
    // The buttons a finger could reach now: shown, enabled and inside the screen; only those under `under` when
    // it is not null.
    static std::vector<platform::UIButton*> ShownButtons(const platform::GameObject* under = nullptr);
    // A button to tap: one of the top popup's (`topPopup`, null when none is open) most of the time, else any shown
    // one; null when none is shown.
    platform::UIButton* ChooseButton(const platform::GameObject* topPopup);
    // A stage node of the world map inside the screen (through the world camera), mostly one that plays; or null.
    platform::GameObject* ChooseNode();
    // Queues a press and a release at the node's pixel through the world camera.
    static void TapNode(const platform::GameObject& node);
    // Queues a press and a release at the button's pixel through the camera of the interface root above it.
    static void Tap(const platform::UIButton& button);
    // Sets the store's and the advert provider's answers at random: purchases succeed, fail, are cancelled or wait;
    // adverts are ready or not and grant, fail or are declined. Returns a short description.
    std::string ConfigureProviders();
    // Frames to wait before the next action: mostly a moment, sometimes long enough for timers and popups to move.
    int ThinkFrames();
    uint32_t Next() { return rng(); }
    bool Chance(double p);

private:
    std::mt19937 rng;
};
