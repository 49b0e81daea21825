/*
 * Builds the banner strip from its layout, fills it from a creative and remembers the one
 * component on screen. Show takes down the old strip before it builds the new one, so a layout
 * that fails to load leaves no banner at all. Hide and OnDestroy both clear the shared pointer,
 * whichever way the strip goes.
 */
#include "platform/sdk/AdvertBanner.h"

#include <cstdio>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Color.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"

namespace platform {
namespace {
AdvertBanner* shown = nullptr;

// "#rrggbbaa" or "#rrggbb"; white for anything else.
Color ColorOf(const std::string& text) {
    unsigned v = 0;
    // The length is checked first because sscanf accepts fewer digits than asked for. "#ff000080"
    // gives red 1, green and blue 0 and alpha 128/255, about 0.5.
    if (text.size() == 9 && text[0] == '#' && std::sscanf(text.c_str() + 1, "%8x", &v) == 1)
        return {((v >> 24) & 255) / 255.f, ((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f};
    if (text.size() == 7 && text[0] == '#' && std::sscanf(text.c_str() + 1, "%6x", &v) == 1)
        return Color::FromRgb(v);
    return Color::white();
}
}  // namespace

bool AdvertBanner::Show(const std::string& backgroundColor, const AdCreatives::Creative& creative) {
    Hide();
    UISprite* strip = nullptr;
    UISprite* icon = nullptr;
    UILabel* headline = nullptr;
    UILabel* action = nullptr;
    const UILayout::Result built = UILayout::Load(LayoutName, nullptr, [&](UIBinder& b) {
        strip = b.Get<UISprite>("Strip");
        icon = b.Get<UISprite>("Icon");
        headline = b.Get<UILabel>("Headline");
        action = b.Get<UILabel>("ActionText");
    });
    if (!built) {
        Log::Error("adverts: the banner does not load: " + built.error);
        return false;
    }
    strip->SetColor(ColorOf(backgroundColor));
    icon->SetSpriteName(creative.icon);
    headline->SetText(creative.headline);
    action->SetText(creative.callToAction);
    shown = built.root->AddComponent<AdvertBanner>();
    return true;
}

void AdvertBanner::Hide() {
    if (!shown) return;
    AdvertBanner* was = shown;
    // Cleared before Destroy, so Current() is null from here on, whenever the object really goes.
    shown = nullptr;
    Destroy(was->gameObject());
}

AdvertBanner* AdvertBanner::Current() { return shown; }

void AdvertBanner::OnDestroy() {
    // An older strip that is destroyed late must not clear the pointer to its replacement.
    if (shown == this) shown = nullptr;
}

}  // namespace platform
