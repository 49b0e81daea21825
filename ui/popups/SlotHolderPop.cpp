#include "ui/popups/SlotHolderPop.h"

#include "ui/popups/Child_Pop.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"

namespace {
// The holder was opened over another popup (the result, the continue offer, the pause menu): the parents close
// would end the stage or move on to the map with it, so it takes the close that only pops itself.
bool OverAnother(const SlotHolderPop* holder) {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    if (!pm || pm->popup_stack.size() < 2) return false;
    return pm->SlotObject(pm->Top()) == holder->gameObject();
}
}  // namespace

void SlotHolderPop::ExitClick() {
    if (childClose || OverAnother(this)) {
        if (auto* closer = GetComponent<Child_Pop>()) closer->MoveToTop();
    } else if (auto* closer = GetComponent<Parent_Pop>()) {
        closer->MoveToBottom();
    }
}
