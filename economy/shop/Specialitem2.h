#pragma once
#include "platform/object/Component.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
}  // namespace platform

// One row of the second package popup (table rows 4 to 7, which the store does not sell).
class Specialitem2 : public platform::Component {
public:
    platform::UILabel *itemsetcnt = nullptr, *oktxt = nullptr, *price = nullptr, *closebutton = nullptr;
    platform::GameObject* closebg = nullptr;
    int tableindex = 0;

    // Shows row i of the popup (`Packageitem` row i + 4).
    void Init(int i);
    void SpecialbuyClick();
    void Bind(platform::UIBinder& b);
};
