#include "ui/popups/SlotHolderPop.h"

#include "ui/popups/Child_Pop.h"
#include "ui/popups/Parent_Pop.h"

void SlotHolderPop::ExitClick() {
    if (childClose) {
        if (auto* closer = GetComponent<Child_Pop>()) closer->MoveToTop();
    } else if (auto* closer = GetComponent<Parent_Pop>()) {
        closer->MoveToBottom();
    }
}
