#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sdk/StoreListener.h"
#include "platform/sdk/StoreTypes.h"

namespace platform {

// The store purchasing library. The local provider of the desktop build and tests sells what its configuration
// prices, answers every call through the Mailbox (never inside it) and records every call. Every purchase it takes
// gets a transaction id of 128 random bits and is written to the ledger of the player's data folder (StoreLedger)
// before it is answered; it stays there until the game has granted it (answered Complete) or confirmed it, so a
// new Initialize, in this run or the next, delivers it again. Payments still waiting when the game closed have
// gone through by the next start.
class Store {
public:
    // Initialises purchasing for the products; the listener hears OnInitialized or OnInitializeFailed, then the
    // unconfirmed purchases of earlier runs are delivered to ProcessPurchase.
    static void Initialize(StoreListener* listener, const std::vector<ProductDefinition>& products);
    // Stops answering the listener (it is going away).
    static void Detach(StoreListener* listener);

    // ---- Local provider ----
    enum class Outcome {
        Ask,      // in a window the player chooses in the purchase panel; without one, "store.localAnswer" does
        Succeed,  // paid: delivered to ProcessPurchase
        Fail,     // payment declined
        Cancel,   // the player cancelled
        Defer,    // the payment waits (on the ledger until SettleDeferred or the next start)
    };
    struct Config {
        bool initialises = true;
        Outcome outcome = Outcome::Ask;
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
    // The answer of the settings for a purchase asked without a window: "store.localAnswer" = "buy" (the
    // default), "wait", "fail" or "cancel".
    static Outcome AnswerFromSettings();
    // Delivers every deferred payment as paid.
    static void SettleDeferred();
    // Every call so far ("Initialize", "InitiatePurchase gold_2000", "ConfirmPendingPurchase <id>",
    // "RestoreTransactions"), oldest first.
    static const std::vector<std::string>& Calls();
    // Default configuration, nothing recorded; the ledger is read again from the data folder at the next use.
    static void Reset();
    // The price text the provider shows for `price` ("$1.99").
    static std::string FormatPrice(double price);

private:
    friend class StoreController;
    friend class StoreExtensionProvider;
    static void Purchase(const std::string& id);
    static void Answered(const std::string& id, Outcome outcome);
    static void Confirm(const std::string& transactionId);
    static void Record(std::string call);
};

}  // namespace platform
