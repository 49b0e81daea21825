// The auto-play tester's jelly-monster drop.
#include "board/Board.h"
#include "board/items/JellyMon.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace {
constexpr float TowardViewer = 1.f;
}

void JellyMon::JellyMonDrop_Auto(Board* target) {
    JellyMon* monster = m_BurstJellyMon;
    if (SwitchingTouch || JellyMon_Fly || !target || !monster) return;
    if (dynamic_cast<JellyMon*>(target->m_Item.Get())) return;
    // Raised for the deferred landing too, so no other drop can start before LandOrLetGo runs.
    JellyMon_Fly = true;
    platform::Transform* t = monster->transform();
    platform::Vector3 p = t->position();
    p.z -= TowardViewer;
    t->SetPosition(p);
    // The sequence gets no tweens and serves only to defer the landing. The old piece is never
    // moved to the target; Land generates its replacement there.
    platform::Sequence seq = platform::TweenManager::CreateSequence(monster);
    seq.OnComplete([self = platform::Ref<JellyMon>(monster), cell = platform::Ref<Board>(target)] {
        LandOrLetGo(self, cell);
    });
}
