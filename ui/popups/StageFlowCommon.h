#pragma once
#include <string_view>

class GameData;
class Parent_Pop;
class Child_Pop;
namespace platform {
class Component;
class GameObject;
}  // namespace platform

// Small helpers the stage-flow popups share.
namespace StageFlow {
GameData* Save();
void Show(platform::GameObject* o, bool on);
void Sound(std::string_view clip);
void Open(int slot);
// The analytics end of the stage in play as not cleared.
void EndNotCleared();
// The stage ends on the map (game over, quit): the flags the map reads and the stage-end interstitial check.
void LeaveStage();
Parent_Pop* ParentOf(const platform::Component* c);
Child_Pop* ChildOf(const platform::Component* c);
}  // namespace StageFlow
