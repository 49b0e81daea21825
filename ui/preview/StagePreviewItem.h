#pragma once
#include <array>
#include <string>

#include "platform/object/Component.h"

namespace platform {
class UISprite;
}

// One cell of the stage miniature: its floor, six layer sprites (the first three under the piece, the rest over
// it) and the piece. A sprite named "" is hidden.
class StagePreviewItem : public platform::Component {
public:
    static constexpr int PanelCount = 6;
    platform::UISprite* Item = nullptr;
    std::array<platform::UISprite*, PanelCount> Panels{};
    platform::UISprite* DefaultPanel = nullptr;

    // Builds the cell's sprites under `cell` (`size` interface units square).
    static StagePreviewItem* Create(platform::GameObject* cell, float size);
    void AllDisable();
    void DisplayPanel(const std::string& spritName, int index);
    void DisplayItem(const std::string& spritName);
    void DisplayDefaultPanel(const std::string& spritName);
    static void Set(platform::UISprite* sprite, const std::string& name);
    static std::string NameOf(const platform::UISprite* sprite);
};
