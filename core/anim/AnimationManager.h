#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Camera;
}
class MyTweenerActor;
class WorldObjectAnimation;

// Directs the world-map decorations: when it comes up it lets some of them loop for good, and once OnPlay is
// called it plays one idle decoration near the world camera every NextActorDelayTime seconds. It also keeps
// the table of shared effect actors that decorations borrow by name.
class AnimationManager : public platform::Component {
public:
    // The first manager that came up.
    static inline AnimationManager* Instance = nullptr;
    // The shared effect actors by object name, for the life of the program (gone objects read as unregistered).
    static inline std::map<std::string, platform::Ref<MyTweenerActor>, std::less<>> EffectActors;
    // The world map's camera, which the ambient loop plays near; the game manager provides it while it lives
    // (none: the ambient loop plays nothing).
    static inline std::function<const platform::Camera*()> WorldCamera;

    std::vector<platform::Ref<WorldObjectAnimation>> AnimationObjs;
    std::vector<platform::Ref<MyTweenerActor>> EarlyEffectActors;
    float NextActorDelayTime = 0.5f;
    // Make some decorations loop when the manager comes up, each with a chance of LoopPercent in 9.
    bool RandomLoop = false;
    int LoopPercent = 3;

    // Registers the early effect actors and chooses the looping decorations.
    void Init();
    // Starts the ambient loop; it runs while the manager's object is shown.
    void OnPlay();

    // The shared effect actor registered under name, or null.
    static MyTweenerActor* FindEffectActor(std::string_view name);
    // A copy of a shared effect actor placed under parent: built anew from the template it was made from, or the
    // shared actor itself when it has no template.
    static MyTweenerActor* CopyEffectActor(MyTweenerActor& shared, platform::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine Ambient();
    void PlayOneNearCamera();
};
