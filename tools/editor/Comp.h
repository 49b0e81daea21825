#pragma once
#include <string>

#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/render/Color.h"

class CompManager;
namespace platform {
class UISprite;
}

// Which cell operation a palette entry drives.
enum class CompType : int { Item = 0, Panel = 1, Drop = 2, Etc = 3 };

// A palette entry of the stage editor: a button whose kind decides what a click on a cell does with it. Cells copy
// its icon (sprite and colour). Entries register themselves with the palette registry (CompManager) when their
// group comes up and leave it when they are destroyed.
class Comp : public platform::Component, public platform::PointerHandler {
public:
    CompType m_CompType = CompType::Item;
    // The entry's icon; Init takes the entry's own sprite when none is set.
    platform::UISprite* m_Image = nullptr;
    // What the icon shows, kept apart from the drawing so cells copy it whether or not anything is drawn.
    std::string IconSprite;
    platform::Color IconColor = platform::Color::white();
    float IconTurn = 0;  // degrees, about the axis facing the viewer
    // The group whose fold-out holds the entry (set when the group comes up).
    CompManager* Group = nullptr;

    // Takes the icon's sprite and colour (from m_Image, or the entry's own sprite when m_Image is unset).
    void Init();
    // Shows the icon on `target` (its sprite and colour), when there is one.
    void ApplyIcon(platform::UISprite* target) const;
    // A click on the entry goes to its group.
    void OnRelease(const platform::PointerEvent& e) override;
    bool TakesEveryButton() const override { return true; }

protected:
    void OnDestroy() override;
};
