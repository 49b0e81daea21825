/*
 * Switches the four scene objects of an icon group on and off; a null pointer is skipped, so a
 * group may lack some of them.
 */
#include "services/kovalink/Kovalink_Icon.h"

#include "platform/object/GameObject.h"

namespace {
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void Kovalink_Icon::SetButtonState(bool on) {
    Show(_ActiveButton, on);
    Show(_DeactiveButton, !on);
}

void Kovalink_Icon::SetMakerState(bool on) { Show(_ActiveMaker, on); }

void Kovalink_Icon::SetDeActiveMakerState(bool on) { Show(_DeActiveMaker, on); }

void Kovalink_Icon::Destroy() {
    for (platform::GameObject* o : {_ActiveButton, _DeactiveButton, _ActiveMaker, _DeActiveMaker}) Show(o, false);
}
