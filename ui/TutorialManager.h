#pragma once
#include <vector>

#include "platform/object/Component.h"

// The guided tutorial (may be absent from the scene).
class TutorialManager : public platform::Component {
public:
    static inline TutorialManager* Instance = nullptr;
    // Starts the tutorial authored for the stage.
    void StartTutorial(int stage) { StartedStages.push_back(stage); }
    std::vector<int> StartedStages;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
