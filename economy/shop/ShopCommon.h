#pragma once
#include <string_view>

namespace platform {
class GameObject;
}

// Small helpers the shop and package popups share.
namespace ShopCommon {
void Show(platform::GameObject* o, bool on);
void Sound(std::string_view clip);
void Open(int slot);
// True while a stage is the current screen.
bool InStage();
}  // namespace ShopCommon
