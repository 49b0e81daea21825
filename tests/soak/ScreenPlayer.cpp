/*
 * Makes the screen-side choices of a seeded run: which button or map node to press, when to go
 * back, how long to pause and how the store and adverts answer. Candidates are objects whose
 * position projects inside the screen, and a tap goes in as a press and release at that pixel
 * instead of a direct call on the button. Every choice draws from the same `rng`, so adding,
 * dropping or reordering a draw changes the rest of the run for a given seed.
 */
#include "ScreenPlayer.h"

#include "economy/ads/LocalAdProvider.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/sdk/Store.h"
#include "platform/widgets/UIButton.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/StageItem.h"

namespace {

// The nearest camera on the object or its parents wins, then the game's UI camera, then the main
// one. The result can still be null.
const platform::Camera* EyeOf(const platform::GameObject& o) {
    for (const platform::Transform* t = o.transform(); t; t = t->parent())
        if (const auto* eye = t->gameObject()->GetComponent<platform::Camera>()) return eye;
    if (const GameManager* gm = GameManager::Instance(); gm && gm->UICamera.Get()) return gm->UICamera.Get();
    return platform::Camera::Main();
}

// False without a camera or when the point is off screen. The far edges are outside: at width
// 1080, x 1079 passes and 1080 does not.
bool PixelOf(const platform::UIButton& b, platform::Vector2& at) {
    const platform::Camera* eye = EyeOf(*b.gameObject());
    if (!eye) return false;
    at = eye->WorldToScreen(b.transform()->position());
    return at.x >= 0 && at.y >= 0 && at.x < platform::Screen::width() && at.y < platform::Screen::height();
}

// The walk starts at the object itself, so `root` counts as under itself.
bool Under(const platform::GameObject& o, const platform::GameObject* root) {
    for (const platform::Transform* t = o.transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

}  // namespace

ScreenPlayer::Act ScreenPlayer::ChooseAct() {
    // Rolls 0-11 go back (12%), 12-14 reset the providers (3%), and the other 85% tap.
    const int roll = static_cast<int>(rng() % 100);
    if (roll < 12) return Act::Back;
    if (roll < 15) return Act::Providers;
    return Act::Tap;
}

std::vector<platform::UIButton*> ScreenPlayer::ShownButtons(const platform::GameObject* under) {
    std::vector<platform::UIButton*> out;
    for (platform::UIButton* b : platform::Scene::Current().FindObjectsOfType<platform::UIButton>()) {
        platform::Vector2 at;
        if (!b->enabled() || !b->isEnabled() || !b->gameObject()->activeInHierarchy() || !PixelOf(*b, at)) continue;
        if (under && !Under(*b->gameObject(), under)) continue;
        out.push_back(b);
    }
    return out;
}

platform::UIButton* ScreenPlayer::ChooseButton(const platform::GameObject* topPopup) {
    std::vector<platform::UIButton*> choice;
    // The chance is drawn only while a popup is open. A popup without a shown button falls back to
    // the whole screen, so null means that no button is shown anywhere.
    if (topPopup && Chance(0.85)) choice = ShownButtons(topPopup);
    if (choice.empty()) choice = ShownButtons();
    if (choice.empty()) return nullptr;
    // Buttons that go on (play, start, next) are the likelier picks: a player mostly means to get somewhere.
    std::vector<platform::UIButton*> weighted;
    for (platform::UIButton* b : choice) {
        const std::string& name = b->gameObject()->name();
        const bool onward = name.find("Play") != std::string::npos || name.find("Start") != std::string::npos ||
                            name.find("Next") != std::string::npos;
        // One "Play" button beside two others gives five entries, so it is picked three times in
        // five.
        weighted.insert(weighted.end(), onward ? 3 : 1, b);
    }
    return weighted[rng() % weighted.size()];
}

platform::GameObject* ScreenPlayer::ChooseNode() {
    const platform::Camera* eye = platform::Camera::Main();
    if (!eye) return nullptr;
    const StageItemManager* map = StageItemManager::Instance;
    std::vector<platform::GameObject*> shown, open;
    for (StageItem* node : platform::Scene::Current().FindObjectsOfType<StageItem>()) {
        const platform::Vector2 at = eye->WorldToScreen(node->transform()->position());
        if (at.x < 0 || at.y < 0 || at.x >= platform::Screen::width() || at.y >= platform::Screen::height()) continue;
        shown.push_back(node->gameObject());
        // Without a map manager `open` stays empty, and the pick below falls back to every node on
        // screen.
        if (map && node->StageNumber() <= map->TotalnowStage) open.push_back(node->gameObject());
    }
    // Mostly a node that plays (the frontier and before it), now and then a locked one.
    std::vector<platform::GameObject*>& from = !open.empty() && Chance(0.8) ? open : shown;
    return from.empty() ? nullptr : from[rng() % from.size()];
}

// Projects through the main camera, as ChooseNode does, so a chosen node is tapped at the pixel it
// was tested at.
void ScreenPlayer::TapNode(const platform::GameObject& node) {
    const platform::Camera* eye = platform::Camera::Main();
    if (!eye) return;
    const platform::Vector2 at = eye->WorldToScreen(node.transform()->position());
    platform::Input::InjectPress(at);
    platform::Input::InjectRelease(at);
}

void ScreenPlayer::Tap(const platform::UIButton& button) {
    platform::Vector2 at;
    if (!PixelOf(button, at)) return;
    platform::Input::InjectPress(at);
    platform::Input::InjectRelease(at);
}

std::string ScreenPlayer::ConfigureProviders() {
    using Store = platform::Store;
    static constexpr Store::Outcome pay[] = {Store::Outcome::Succeed, Store::Outcome::Fail, Store::Outcome::Cancel,
                                             Store::Outcome::Defer};
    static constexpr const char* payNames[] = {"buy", "fail", "cancel", "wait"};
    static constexpr LocalAdProvider::Outcome show[] = {LocalAdProvider::Outcome::Grant, LocalAdProvider::Outcome::Fail,
                                                        LocalAdProvider::Outcome::Decline};
    static constexpr const char* showNames[] = {"grant", "fail", "decline"};
    // The store keeps its other settings, while the advert config below starts from its defaults
    // each time.
    Store::Config store = Store::Settings();
    const size_t p = rng() % 4;
    store.outcome = pay[p];
    Store::Configure(store);
    LocalAdProvider::Config ads;
    const size_t s = rng() % 3;
    ads.rewardOutcome = show[s];
    ads.rewardReady = Chance(0.8);
    ads.interstitialReady = Chance(0.8);
    LocalAdProvider::Configure(ads);
    // Reads for example "store wait, adverts not ready, grant". Whether interstitials are ready is
    // not told.
    return std::string("store ") + payNames[p] + ", adverts " + (ads.rewardReady ? "" : "not ready, ") + showNames[s];
}

int ScreenPlayer::ThinkFrames() {
    // Pauses of 6-35 frames (70%), 40-159 (25%) or 300-899 (5%).
    const int roll = static_cast<int>(rng() % 100);
    if (roll < 70) return 6 + static_cast<int>(rng() % 30);   // a moment
    if (roll < 95) return 40 + static_cast<int>(rng() % 120);  // reading the screen
    return 300 + static_cast<int>(rng() % 600);                // away for a while: timers and adverts move on
}

// The draw lies in [0, 1), so 0 never passes and 1 always does, yet both still use up a draw.
bool ScreenPlayer::Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
