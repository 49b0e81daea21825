#pragma once
#include <string>

#include "platform/math/Vector3.h"
#include "platform/render/Color.h"

class Comp;
namespace platform {
class UISprite;
}

// One image of an editor cell: what it shows (sprite, colour, local position and rotation, shown or hidden), kept
// whether or not it is drawn, and put on its sprite when the cell has one.
struct EImage {
    platform::UISprite* sprite = nullptr;
    bool shown = false;
    std::string spriteName;
    platform::Color color = platform::Color::white();
    platform::Vector3 position{};
    // Euler angles in degrees; an x of 180 mirrors the image top to bottom after turning it by z.
    platform::Vector3 rotation{};
    bool nativeSize = false;

    // Shows the entry's icon (its sprite and colour).
    void Show(const Comp& c);
    void Show(const std::string& name, const platform::Color& tint = platform::Color::white());
    void Hide();
    void SetRotation(const platform::Vector3& euler);
    void SetPosition(const platform::Vector3& local);
    // Puts the state on the sprite.
    void Apply() const;
};
