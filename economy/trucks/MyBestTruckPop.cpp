#include "economy/trucks/MyBestTruckPop.h"

#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"

void MyBestTruckPop::Bind(platform::UIBinder& b) {
    BindShared(b);
    if (auto* ok = b.Get<platform::UIButton>("okbtn")) ok->onClick.push_back([this] { OkClick(); });
}

// Without a way out the popup would keep the player in front of it for good.
void MyBestTruckPop::OkClick() { ChildClose(); }

platform::Routine MyBestTruckPop::CO_Effect() { co_await platform::WaitSeconds(EffectWait); }
