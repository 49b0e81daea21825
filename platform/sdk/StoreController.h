#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/StoreTypes.h"

namespace platform {

// The initialised store: its products and the purchases it is asked to start or to confirm.
class StoreController {
public:
    std::vector<StoreProduct> products;

    // The product of `id`, or null when the store does not sell it.
    const StoreProduct* WithID(const std::string& id) const;
    // Starts the purchase of `id`; its outcome reaches the listener on a later frame.
    void InitiatePurchase(const std::string& id);
    // Confirms a purchase the listener answered Pending: the store forgets it.
    void ConfirmPendingPurchase(const StoreProduct& product);
};

// The platform extensions of the store (only the Apple one restores transactions).
class StoreExtensionProvider {
public:
    // Asks the Apple store to deliver earlier purchases again; `done` gets the result on a later frame.
    void RestoreTransactions(std::function<void(bool)> done);
};

}  // namespace platform
