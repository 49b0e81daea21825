#pragma once
#include <vector>

#include "core/pool/BaseRestore.h"
#include "platform/math/Vector3.h"
#include "platform/render/Color.h"

namespace platform {
class ParticleSystem;
}

// A bundle of particle systems played together, showing one frame group of a shared texture sheet or a start
// colour tint. Each play schedules the copy's return to the pool for when its longest system has finished.
class ParticleManager : public BaseRestore {
public:
    // The systems played together (null entries are skipped).
    std::vector<platform::ParticleSystem*> m_ListParticle;
    // The systems share one sheet whose frame is chosen by group; group n starts at n × m_ImageBundleCnt.
    bool m_One_MatSystem = true;
    int m_ImageTotalCnt = 0;
    int m_ImageBundleCnt = 0;
    // Pick a random frame within m_ImageRandomCnt frames of the group start instead of one frame per system.
    bool m_ImageRandom = false;
    int m_ImageRandomCnt = 0;
    // Seconds after the current play at which the copy returns to the pool.
    float DestroyItem = 0;

    // Plays at (x, y, z + zOffset) with the sheet frames of group `index`, then returns.
    void Play(platform::Vector3 pos, int index, float zOffset);
    // Plays at (x, y, z + zOffset) with each system's start colour tinted (its own alpha kept), then returns.
    void Play(platform::Vector3 pos, platform::Color color, float zOffset);
    // Plays at (x, y, z + zOffset) without scheduling a return (looping systems).
    void Play_Loop_Start(platform::Vector3 pos, float zOffset);
    // Returns the copy after `delay` seconds.
    void Play_Loop_Stop(float delay);
    // Replays where the copy stands (with `shrink`, a copy at full scale shrinks to 0.3 first), then returns.
    void playAndRestore(bool shrink);
    // Sets the emission box of every system.
    void SetShapeBox(float x, float y, float z);
    // Returns the copy to the pool now, when there is a pool.
    void Restore();

private:
    void StopAll();
    void PlayAll();
    void ScheduleEnd();
    void PlaceAt(platform::Vector3 pos, float zOffset);
};
