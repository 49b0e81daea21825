/*
 * Activates the linked options object when clicked; an unset link does nothing.
 */
#include "ui/menu/optionpopup.h"

#include "platform/object/GameObject.h"

void optionpopup::OnClick() {
    if (option) option->SetActive(true);
}
