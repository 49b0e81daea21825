/*
 * Builds the purchase panel from its layout and turns one button press into one call of the stored
 * answer. Show wires each button to Choose; Choose, or OnDestroy when no button was pressed, takes
 * the answer out and calls it. `open` tracks the latest panel, and both paths clear it if it still
 * points to theirs.
 */
#include "platform/sdk/StorePurchaseDialog.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"

namespace platform {
namespace {
StorePurchaseDialog* open = nullptr;
}

StorePurchaseDialog* StorePurchaseDialog::Show(const std::string& productName, const std::string& price,
                                               Answer answer) {
    UILabel* product = nullptr;
    UILabel* priceLabel = nullptr;
    struct Choice {
        const char* button;
        Store::Outcome outcome;
    };
    const Choice choices[] = {{"BuyButton", Store::Outcome::Succeed},
                              {"WaitButton", Store::Outcome::Defer},
                              {"FailButton", Store::Outcome::Fail},
                              {"CancelButton", Store::Outcome::Cancel}};
    UIButton* buttons[std::size(choices)] = {};
    const UILayout::Result built = UILayout::Load(LayoutName, nullptr, [&](UIBinder& b) {
        product = b.Get<UILabel>("ProductText");
        priceLabel = b.Get<UILabel>("PriceText");
        for (size_t i = 0; i < std::size(choices); ++i) buttons[i] = b.Get<UIButton>(choices[i].button);
        b.Get<UIButton>("Dimmer");  // holds the clicks meant for the screens below
    });
    if (!built) {
        Log::Error("local store: the purchase panel does not load: " + built.error);
        // `answer` is dropped uncalled here, so the caller has to act on the null.
        return nullptr;
    }
    auto* dialog = built.root->AddComponent<StorePurchaseDialog>();
    dialog->answer = std::move(answer);
    product->SetText(productName);
    priceLabel->SetText(price);
    for (size_t i = 0; i < std::size(choices); ++i) {
        // Copied so that the lambda does not refer to `choices`, which ends with this call.
        const Store::Outcome outcome = choices[i].outcome;
        buttons[i]->onClick.push_back([dialog, outcome] { dialog->Choose(outcome); });
    }
    open = dialog;
    return dialog;
}

StorePurchaseDialog* StorePurchaseDialog::Current() { return open; }

void StorePurchaseDialog::Choose(Store::Outcome outcome) {
    if (!answer) return;
    // Emptying the member first makes a second press return early and keeps OnDestroy from adding
    // a Cancel after the chosen outcome.
    Answer done = std::move(answer);
    answer = nullptr;
    // Cleared before `done` runs, so a panel that `done` opens through Show stays the current one.
    if (open == this) open = nullptr;
    Destroy(gameObject());
    done(outcome);
}

void StorePurchaseDialog::OnDestroy() {
    if (open == this) open = nullptr;
    if (answer) {
        Answer done = std::move(answer);
        answer = nullptr;
        done(Store::Outcome::Cancel);
    }
}

}  // namespace platform
