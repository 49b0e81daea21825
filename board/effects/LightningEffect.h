#pragma once
#include "core/pool/BaseRestore.h"
#include "platform/object/Ref.h"

class LightningBolt;
namespace platform {
class SpriteRenderer;
}

// A lightning bolt drawn between two objects for a time, with a spark marking its end; returns itself.
class LightningEffect : public BaseRestore {
public:
    LightningBolt* m_LightningBolt = nullptr;
    platform::SpriteRenderer* m_Point = nullptr;
    platform::Ref<platform::GameObject> m_Start, m_End;

    // Joins `start` to `end` (`distance` apart) at the start's depth plus `depthOffset`, for `time` seconds.
    void SetInfo(platform::GameObject* start, platform::GameObject* end, float distance, float time,
                 float depthOffset);
    // Returns the copy to the pool now.
    void ReStore() { Restore(); }
    // The texture grid columns a bolt of that length uses.
    static int ColumnsFor(float distance);

protected:
    void Update() override;

private:
    void PlacePoint();
};
