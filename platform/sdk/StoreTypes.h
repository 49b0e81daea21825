#pragma once
#include <string>

namespace platform {

// What the store purchasing library hands the game: products with their localised prices, purchase events and
// the reasons of failures.
enum class StoreProductType { Consumable, NonConsumable, Subscription };

enum class PurchaseProcessingResult {
    Complete,  // granted: the store forgets the purchase
    Pending,   // held: the store keeps it unconfirmed and delivers it again at the next start
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid, UserCancelled,
    PaymentDeclined, DuplicateTransaction, Unknown
};

struct ProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceString;  // the price as the store shows it, in the player's currency ("$1.99")
    double localizedPrice = 0;
    std::string isoCurrencyCode;       // "USD"
};

struct StoreProduct {
    ProductDefinition definition;
    bool availableToPurchase = false;
    ProductMetadata metadata;
    std::string transactionID;  // set on a purchased product
    std::string receipt;
};

struct PurchaseEvent {
    StoreProduct purchasedProduct;
};

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

}  // namespace platform
