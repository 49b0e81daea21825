/*
 * Forwards purchases and confirmations to the static Store, and answers a restore request with
 * success through the Mailbox.
 */
#include "platform/sdk/StoreController.h"

#include "platform/sdk/Mailbox.h"
#include "platform/sdk/Store.h"

namespace platform {

// The pointer leads into `products`, so changing that vector can leave it dangling.
const StoreProduct* StoreController::WithID(const std::string& id) const {
    for (const StoreProduct& p : products)
        if (p.definition.id == id) return &p;
    return nullptr;
}

void StoreController::InitiatePurchase(const std::string& id) { Store::Purchase(id); }

void StoreController::ConfirmPendingPurchase(const StoreProduct& product) { Store::Confirm(product.transactionID); }

void StoreExtensionProvider::RestoreTransactions(std::function<void(bool)> done) {
    Store::Record("RestoreTransactions");
    if (done) Mailbox::Post([done] { done(true); });
}

}  // namespace platform
