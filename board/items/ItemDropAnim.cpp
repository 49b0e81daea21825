// The piece's half of the fall: its motion routine and the start of the side-drop watch.
#include <utility>

#include "board/Board.h"
#include "board/items/Item.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/WaitFor.h"

namespace {

platform::Routine Co_DropAnim(platform::Ref<Item> piece, platform::Vector3 des, bool Create, bool side, Board* bd,
                              std::function<void()> onComplete, DROP_DIR drop_Dir) {
    while (piece.Get() && piece->m_CreateAnim) co_await platform::WaitFrame();
    Item* item = piece.Get();
    if (!item) co_return;  // the piece was destroyed meanwhile; whoever destroyed it cleared its cell
    item->StartDrop(des, Create, side, bd, std::move(onComplete), drop_Dir);
}

}  // namespace

void Item::StartDrop(platform::Vector3 des, bool Create, bool side, Board* bd, std::function<void()> onComplete,
                     DROP_DIR drop_Dir) {
    if (side) {
        StartDropAnimCheck();
    } else {
        StopDropAnimCheck();
    }
    if (!gameObject()->activeInHierarchy()) {
        if (onComplete) onComplete();
        return;
    }
    // A piece already on its spot lands at once (the motion would end within its first run anyway).
    if (m_ItemDrop.LandInPlace(this, des, Create, side, bd, onComplete)) return;
    StartCoroutine(m_ItemDrop.Co_ItemDrop(this, des, Create, side, bd, std::move(onComplete), drop_Dir));
}

platform::Routine Item::DropAnim(platform::Vector3 des, bool Create, bool side, Board* bd,
                                 std::function<void()> onComplete, DROP_DIR drop_Dir) {
    return Co_DropAnim(platform::Ref<Item>(this), des, Create, side, bd, std::move(onComplete), drop_Dir);
}

bool Item::StartDropAnimCheck() {
    ++m_ItemDrop.consecutively;
    permissibleFrame = 2;
    if (IsDropAnimCheck) return false;
    StartCoroutine(Co_DropAnimCheck());
    return true;
}
