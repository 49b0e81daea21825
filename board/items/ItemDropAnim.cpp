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
    if (side) {
        item->StartDropAnimCheck();
    } else {
        item->StopDropAnimCheck();
    }
    if (item->gameObject()->activeInHierarchy()) {
        item->StartCoroutine(
            item->m_ItemDrop.Co_ItemDrop(item, des, Create, side, bd, std::move(onComplete), drop_Dir));
    } else if (onComplete) {
        onComplete();
    }
}

}  // namespace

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
