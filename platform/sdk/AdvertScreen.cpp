/*
 * Runs the full-screen advert panel: Show binds the widgets and starts the countdown, Update
 * counts it down by frame time, and Refresh redraws the text and close button. Clicks, the earned
 * reward and the end of the advert are passed to AdMediation. The end is reported through either
 * Close or OnDestroy, and the done flag keeps it to one report per panel.
 */
#include "platform/sdk/AdvertScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/sdk/AdMediation.h"
#include "platform/time/Time.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"

namespace platform {
namespace {
AdvertScreen* open = nullptr;
}

AdvertScreen* AdvertScreen::Show(const Showing& showing) {
    UISprite* poster = nullptr;
    UISprite* icon = nullptr;
    UILabel* headline = nullptr;
    UILabel* body = nullptr;
    UILabel* action = nullptr;
    UILabel* countdown = nullptr;
    UIButton* creative = nullptr;
    UIButton* actionButton = nullptr;
    UIButton* close = nullptr;
    const UILayout::Result built = UILayout::Load(LayoutName, nullptr, [&](UIBinder& b) {
        b.Get<UIButton>("Dimmer");  // holds the clicks meant for the game below
        creative = b.Get<UIButton>("Creative");
        // The node "Creative" is bound twice: as a button above for its clicks and as a sprite
        // here for its picture.
        poster = b.Get<UISprite>("Creative");
        icon = b.Get<UISprite>("Icon");
        headline = b.Get<UILabel>("Headline");
        body = b.Get<UILabel>("Body");
        actionButton = b.Get<UIButton>("ActionButton");
        action = b.Get<UILabel>("ActionText");
        countdown = b.Get<UILabel>("Countdown");
        close = b.Get<UIButton>("CloseButton");
    });
    if (!built) {
        Log::Error("adverts: the advert panel does not load: " + built.error);
        return nullptr;
    }
    auto* screen = built.root->AddComponent<AdvertScreen>();
    screen->showing = showing;
    // A negative length counts as zero, which makes an interstitial closable at once.
    screen->left = std::max(showing.seconds, 0.f);
    screen->countdown = countdown;
    screen->closeButton = close->gameObject();
    poster->SetSpriteName(showing.creative.poster);
    icon->SetSpriteName(showing.creative.icon);
    headline->SetText(showing.creative.headline);
    body->SetText(showing.creative.body);
    action->SetText(showing.creative.callToAction);
    creative->onClick.push_back([] { AdMediation::Click(); });
    actionButton->onClick.push_back([] { AdMediation::Click(); });
    close->onClick.push_back([screen] { screen->Close(); });
    open = screen;
    screen->Refresh();
    return screen;
}

AdvertScreen* AdvertScreen::Current() { return open; }

void AdvertScreen::Update() {
    // Once the countdown has reached zero this returns early, so the reward below is announced at
    // most once per panel.
    if (done || left <= 0) return;
    left = std::max(0.f, left - Time::deltaTime());
    if (left <= 0 && showing.rewarded) AdMediation::RewardEarned();
    Refresh();
}

void AdvertScreen::Refresh() {
    // Rounded up, so 2.1 seconds left reads "3 s" and the text never shows 0 while time remains.
    const int seconds = static_cast<int>(std::ceil(left));
    if (showing.rewarded) {
        countdown->SetText(left > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward granted");
        closeButton->SetActive(true);
    } else {
        countdown->SetText(left > 0 ? "Close in " + std::to_string(seconds) + " s" : "Advert");
        closeButton->SetActive(left <= 0);
    }
}

void AdvertScreen::Close() {
    if (done) return;
    // Set before Destroy, so that OnDestroy does not report a second, unfinished end.
    done = true;
    if (open == this) open = nullptr;
    Destroy(gameObject());
    // Finished means the countdown ran out: closing a rewarded advert with 0.5 seconds left
    // reports false.
    AdMediation::Watched(left <= 0);
}

void AdvertScreen::OnDestroy() {
    if (open == this) open = nullptr;
    // Taken away with its scene: the advert ends unfinished.
    if (!done) {
        done = true;
        AdMediation::Watched(false);
    }
}

}  // namespace platform
