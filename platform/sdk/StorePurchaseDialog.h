#pragma once
#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/sdk/Store.h"

namespace platform {

class UILabel;

// The local store's modal purchase panel in a window (layout "Store_PurchaseDialog"): it names the product and
// its price, and its buttons end the payment as the player chooses (Buy, Wait for payment, Fail, Cancel). It
// answers once, then goes away; closed without an answer (a scene change) it counts as cancelled.
class StorePurchaseDialog : public Component {
public:
    using Answer = std::function<void(Store::Outcome)>;
    static constexpr const char* LayoutName = "Store_PurchaseDialog";

    // Opens the panel for the product; null (and nothing shown) when the layout does not load.
    static StorePurchaseDialog* Show(const std::string& productName, const std::string& price, Answer answer);
    // The open panel, or null.
    static StorePurchaseDialog* Current();

    // What each button does.
    void Choose(Store::Outcome outcome);

protected:
    void OnDestroy() override;

private:
    Answer answer;
};

}  // namespace platform
