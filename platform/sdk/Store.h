#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sdk/StoreListener.h"
#include "platform/sdk/StoreTypes.h"

namespace platform {

// The store purchasing library. The local provider of the desktop build and tests sells what its configuration
// prices, answers every call through the Mailbox (never inside it), keeps purchases answered Pending unconfirmed
// across runs of the game (a new Initialize delivers them again), and records every call.
class Store {
public:
    // Initialises purchasing for the products; the listener hears OnInitialized or OnInitializeFailed, then the
    // unconfirmed purchases of earlier runs are delivered to ProcessPurchase.
    static void Initialize(StoreListener* listener, const std::vector<ProductDefinition>& products);
    // Stops answering the listener (it is going away).
    static void Detach(StoreListener* listener);

    // ---- Local provider ----
    enum class Outcome {
        Succeed,  // paid: delivered to ProcessPurchase
        Fail,     // payment declined
        Cancel,   // the player cancelled
        Defer,    // the payment waits (held by the store until SettleDeferred)
    };
    struct Config {
        bool initialises = true;
        Outcome outcome = Outcome::Succeed;
        std::string currencyCode = "USD";
        std::string currencySymbol = "$";
        // Prices by product id; a product without one takes "store.localPrices.<id>" of the settings, and one
        // without either is not for sale.
        std::map<std::string, double> prices;
        std::set<std::string> unavailable;
    };
    static void Configure(Config config);
    static const Config& Settings();
    // Adds a paid purchase of `productId` that the store will deliver at the next Initialize (a purchase of an
    // earlier run, or made outside the game). Answers its transaction id.
    static std::string AddUnconfirmed(const std::string& productId);
    // Transaction ids paid for and not yet granted (answered Complete) or confirmed, oldest first.
    static std::vector<std::string> Unconfirmed();
    // Delivers every deferred payment as paid.
    static void SettleDeferred();
    // Every call so far ("Initialize", "InitiatePurchase gold_2000", "ConfirmPendingPurchase T3",
    // "RestoreTransactions"), oldest first.
    static const std::vector<std::string>& Calls();
    // Default configuration, no purchases, nothing recorded.
    static void Reset();
    // The price text the provider shows for `price` ("$1.99").
    static std::string FormatPrice(double price);

private:
    friend class StoreController;
    friend class StoreExtensionProvider;
    static void Purchase(const std::string& id);
    static void Confirm(const std::string& transactionId);
    static void Record(std::string call);
};

}  // namespace platform
