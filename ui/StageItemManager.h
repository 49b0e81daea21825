#pragma once
#include "platform/object/Component.h"

// The world map's stage nodes: where the player stands on the map and which stage is being played.
class StageItemManager : public platform::Component {
public:
    static inline StageItemManager* Instance = nullptr;
    // The map part and the stage within it, from the save model.
    int CurrentPart = 0;
    int CurrentStage = 0;
    // The map part shown (from 0).
    int nowPart = 0;
    // The frontier: the 0-based map position of the next stage to clear.
    int TotalnowStage = 0;
    // The stars the next locked area asks for.
    int NeedStar = 0;
    // The 0-based map position of the stage being played.
    int nowplaystage = 0;
    // The player goes straight on to the next stage; the map was left from a stage.
    bool nextplaychk = false;
    bool playExitchk = false;

    // Takes the position from the save model: the frontier is the stages of the parts before the current one
    // plus the current stage.
    void Init();

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
