#include "platform/sdk/Store.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/sdk/Mailbox.h"
#include "platform/sdk/StoreController.h"
#include "platform/store/Settings.h"

namespace platform {

namespace {
struct Paid {
    std::string productId;
    std::string transactionId;
};

struct State {
    Store::Config config;
    StoreListener* listener = nullptr;
    std::unique_ptr<StoreController> controller;
    std::unique_ptr<StoreExtensionProvider> extensions;
    std::vector<Paid> unconfirmed;  // kept across initialisations, like a real store's
    std::vector<std::string> deferred;
    std::vector<std::string> calls;
    int nextTransaction = 1;
};

State& S() {
    static State s;
    return s;
}

// A price for `id`, or a negative value when the provider does not sell it.
double PriceOf(const std::string& id) {
    const State& s = S();
    if (s.config.unavailable.count(id)) return -1;
    if (auto it = s.config.prices.find(id); it != s.config.prices.end()) return it->second;
    return Settings::GetFloat("store.localPrices." + id, -1);
}

StoreProduct ProductOf(const ProductDefinition& def) {
    StoreProduct p;
    p.definition = def;
    const double price = PriceOf(def.id);
    p.availableToPurchase = price >= 0;
    if (p.availableToPurchase) {
        p.metadata.localizedPrice = price;
        p.metadata.localizedPriceString = Store::FormatPrice(price);
        p.metadata.isoCurrencyCode = S().config.currencyCode;
    }
    return p;
}

// Hands a paid purchase to the listener; a Complete answer makes the store forget it.
void Deliver(const Paid& paid) {
    State& s = S();
    if (!s.listener || !s.controller) return;
    const StoreProduct* known = s.controller->WithID(paid.productId);
    PurchaseEvent e;
    e.purchasedProduct = known ? *known : ProductOf({paid.productId, StoreProductType::Consumable});
    e.purchasedProduct.transactionID = paid.transactionId;
    e.purchasedProduct.receipt = "{\"Store\":\"Local\",\"TransactionID\":\"" + paid.transactionId + "\"}";
    if (s.listener->ProcessPurchase(e) == PurchaseProcessingResult::Complete) {
        auto& list = S().unconfirmed;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Paid& p) { return p.transactionId == paid.transactionId; }),
                   list.end());
    }
}

std::string NewTransaction() { return "T" + std::to_string(S().nextTransaction++); }

// Posts `fn` to run only while `listener` is still the one listening.
template <class Fn>
void Answer(StoreListener* listener, Fn fn) {
    Mailbox::Post([listener, fn] {
        if (S().listener == listener && listener) fn(listener);
    });
}
}  // namespace

void Store::Record(std::string call) { S().calls.push_back(std::move(call)); }

void Store::Initialize(StoreListener* listener, const std::vector<ProductDefinition>& products) {
    State& s = S();
    Record("Initialize");
    s.listener = listener;
    if (!s.config.initialises) {
        Answer(listener, [](StoreListener* l) {
            l->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            l->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "purchasing is switched off");
        });
        return;
    }
    auto controller = std::make_shared<std::unique_ptr<StoreController>>(std::make_unique<StoreController>());
    for (const ProductDefinition& def : products) (*controller)->products.push_back(ProductOf(def));
    Answer(listener, [controller](StoreListener* l) {
        State& st = S();
        st.controller = std::move(*controller);
        st.extensions = std::make_unique<StoreExtensionProvider>();
        l->OnInitialized(st.controller.get(), st.extensions.get());
        // Purchases left unconfirmed are delivered again, oldest first.
        const std::vector<Paid> waiting = st.unconfirmed;
        for (const Paid& paid : waiting) Deliver(paid);
    });
}

void Store::Detach(StoreListener* listener) {
    State& s = S();
    if (s.listener != listener) return;
    s.listener = nullptr;
    // The controller handed to the listener stays valid until the next Initialize or Reset.
}

void Store::Purchase(const std::string& id) {
    State& s = S();
    Record("InitiatePurchase " + id);
    StoreListener* listener = s.listener;
    const StoreProduct* product = s.controller ? s.controller->WithID(id) : nullptr;
    StoreProduct failed = product ? *product : ProductOf({id, StoreProductType::Consumable});
    auto fail = [listener, failed](PurchaseFailureReason reason, const char* message) {
        Answer(listener, [failed, reason, message](StoreListener* l) {
            l->OnPurchaseFailed(failed, PurchaseFailureDescription{failed.definition.id, reason, message});
        });
    };
    if (!product || !product->availableToPurchase) return fail(PurchaseFailureReason::ProductUnavailable, "not for sale");
    switch (s.config.outcome) {
        case Outcome::Succeed: {
            Paid paid{id, NewTransaction()};
            s.unconfirmed.push_back(paid);
            Answer(listener, [paid](StoreListener*) { Deliver(paid); });
            break;
        }
        case Outcome::Fail: fail(PurchaseFailureReason::PaymentDeclined, "payment declined"); break;
        case Outcome::Cancel: fail(PurchaseFailureReason::UserCancelled, "cancelled by the player"); break;
        case Outcome::Defer: s.deferred.push_back(id); break;
    }
}

void Store::Confirm(const std::string& transactionId) {
    Record("ConfirmPendingPurchase " + transactionId);
    auto& list = S().unconfirmed;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Paid& p) { return p.transactionId == transactionId; }),
               list.end());
}

void Store::Configure(Config config) { S().config = std::move(config); }
const Store::Config& Store::Settings() { return S().config; }

std::string Store::AddUnconfirmed(const std::string& productId) {
    Paid paid{productId, NewTransaction()};
    S().unconfirmed.push_back(paid);
    return paid.transactionId;
}

std::vector<std::string> Store::Unconfirmed() {
    std::vector<std::string> ids;
    for (const Paid& p : S().unconfirmed) ids.push_back(p.transactionId);
    return ids;
}

void Store::SettleDeferred() {
    State& s = S();
    const std::vector<std::string> ids = std::move(s.deferred);
    s.deferred.clear();
    for (const std::string& id : ids) {
        Paid paid{id, NewTransaction()};
        s.unconfirmed.push_back(paid);
        Answer(s.listener, [paid](StoreListener*) { Deliver(paid); });
    }
}

const std::vector<std::string>& Store::Calls() { return S().calls; }

void Store::Reset() { S() = State{}; }

std::string Store::FormatPrice(double price) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", price);
    return S().config.currencySymbol + text;
}

}  // namespace platform
