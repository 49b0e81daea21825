/*
 * Fills a notice with numbered texts and closes it again. Bind must run before Init, which skips a
 * label that was not found. Both buttons lead to ExitClick, which hands the closing to the
 * Child_Pop on the same object and does nothing without one.
 */
#include "economy/shop/SuperSale.h"

#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/popups/Child_Pop.h"

void SuperSale::Init() {
    if (title) title->SetTextNumber(TitleText);
    if (saleprice) saleprice->SetTextNumber(SalePriceText);
    if (beforeprice) beforeprice->SetTextNumber(BeforePriceText);
    if (info) info->SetTextNumber(InfoText);
    // Button is the caption label; clicks arrive through the buttons wired in Bind.
    if (Button) Button->SetTextNumber(ButtonText);
}

void SuperSale::ExitClick() {
    if (auto* closer = GetComponent<Child_Pop>()) closer->MoveToTop();
}

void SuperSale::Bind(platform::UIBinder& b) {
    title = b.Get<platform::UILabel>("title");
    beforeprice = b.Get<platform::UILabel>("beforeprice");
    saleprice = b.Get<platform::UILabel>("saleprice");
    goldlabel = b.Get<platform::UILabel>("goldlabel");
    info = b.Get<platform::UILabel>("info");
    Button = b.Get<platform::UILabel>("Button");
    for (const char* name : {"OkButton", "CloseButton"})
        if (auto* button = b.Get<platform::UIButton>(name)) button->onClick.push_back([this] { ExitClick(); });
}
