#pragma once
#include "platform/object/Component.h"

namespace platform {
class GameObject;
class UILabel;
class UISprite;
}  // namespace platform

// One entry of the truck album: the grade's picture and its numbered name.
class AlbumTruck : public platform::Component {
public:
    static constexpr const char* LayoutName = "AlbumTruck";
    platform::UISprite* truckicon = nullptr;
    platform::UILabel* gradelabel = nullptr;
    platform::GameObject* bg = nullptr;
    int Grade = 0;

    // Finds "truckicon", "gradelabel" and "bg" under the entry.
    void Bind();
    void setinfo(int grade);
};
