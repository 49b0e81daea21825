#pragma once
#include <vector>

#include "platform/object/Component.h"
#include "tools/AutoMatchData.h"

// The auto-play balancing tester; present only in its own scene (Instance is null in normal play).
class AutoPlayManager : public platform::Component {
public:
    static inline AutoPlayManager* Instance = nullptr;

    // Prepares candidate moves for the board when none are pending.
    virtual void FindMachDatas() {}
    // The move to play, or null when there is none.
    AutoMatchData* GetAutoMatchData() { return m_Pending.empty() ? nullptr : &m_Pending.front(); }
    // Empties the candidate moves (after every performed swap or combination).
    void MachDataClear() { m_Pending.clear(); }

    std::vector<AutoMatchData> m_Pending;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
