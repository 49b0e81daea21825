#pragma once
#include <string>

#include "platform/sdk/StoreTypes.h"

namespace platform {

class StoreController;
class StoreExtensionProvider;

// The game's side of the store purchasing library. Every callback arrives on the main thread, on a frame after
// the call that caused it.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A paid purchase: Complete once it is granted, Pending to keep it unconfirmed for a later grant.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& description) = 0;
    virtual void OnInitialized(StoreController* controller, StoreExtensionProvider* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
};

}  // namespace platform
