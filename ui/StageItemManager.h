#pragma once
#include "platform/object/Component.h"

// The world map's stage nodes.
class StageItemManager : public platform::Component {
public:
    static inline StageItemManager* Instance = nullptr;
    // The world map's current stage index and the map part shown (from 0).
    int CurrentStage = 0;
    int nowPart = 0;
    // The frontier node (0-based) and the stars the next locked area asks for.
    int TotalnowStage = 0;
    int NeedStar = 0;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
