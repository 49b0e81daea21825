#include "tools/autoplay/BearJumpStep_Auto.h"

#include <algorithm>
#include <memory>

#include "board/Board.h"
#include "board/items/JellyBearItem.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

void BearJumpStep_Auto::JellyBearJump(Board* from, Board* top, Complete complete) {
    Item* bear = from->m_Item.Get();
    Item* other = top->m_Item.Get();
    top->m_Item = bear;
    from->m_Item = other;
    bear->m_Board = top;
    other->m_Board = from;
    platform::Vector3 p = bear->transform()->position();
    p.z -= FrontOffset;
    bear->transform()->SetPosition(p);

    const platform::Ref<Board> a(from), b(top);
    auto done = std::make_shared<bool>(false);
    auto finish = [done, complete, a, b] {
        if (*done) return;
        *done = true;
        if (Board* c = a.Get()) c->m_MatchingCheck = true;
        if (Board* c = b.Get()) c->m_MatchingCheck = true;
        if (complete) complete();
    };
    platform::Sequence seq = platform::TweenManager::CreateSequence(bear);
    seq.OnComplete(finish);
    seq.OnKill(finish);
}
