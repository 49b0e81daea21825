/*
 * Sells products locally and keeps each paid purchase in a ledger until the game has taken it.
 * Initialize prices the products and prepares the controller; Purchase gets an outcome from the
 * configuration, the settings or the purchase panel, and Answered turns it into a ledger entry or
 * a failure. Listener calls pass through the Mailbox by way of Answer, and Deliver hands over the
 * paid entries. Initialize must have been answered before Purchase can find a product. All steps
 * share one State.
 */
#include "platform/sdk/Store.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/object/World.h"
#include "platform/render/Backend.h"
#include "platform/sdk/Mailbox.h"
#include "platform/sdk/StoreController.h"
#include "platform/sdk/StoreLedger.h"
#include "platform/sdk/StorePurchaseDialog.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"

namespace platform {

namespace {
using Entry = StoreLedger::Entry;

struct State {
    Store::Config config;
    StoreListener* listener = nullptr;
    // Null until the first successful Initialize is answered; until then every purchase fails as
    // unavailable.
    std::unique_ptr<StoreController> controller;
    std::unique_ptr<StoreExtensionProvider> extensions;
    StoreLedger ledger;
    bool ledgerOpen = false;
    std::vector<std::string> calls;
};

State& S() {
    static State s;
    return s;
}

// The ledger of the current data folder; one read from its file settles the payments that were still waiting
// when the game closed.
StoreLedger& Ledger() {
    State& s = S();
    // The folder is compared on each use, so switching the data folder opens that folder's ledger
    // instead of writing to the old one.
    if (s.ledgerOpen && s.ledger.Folder() == PlayerPrefs::Folder()) return s.ledger;
    s.ledger.Open(PlayerPrefs::Folder());
    s.ledgerOpen = true;
    if (s.ledger.LoadedFromFile()) {
        // A copy, because SetState changes the ledger while the loop runs.
        const std::vector<Entry> entries = s.ledger.Entries();
        for (const Entry& e : entries)
            if (e.state == StoreLedger::State::Waiting) s.ledger.SetState(e.transactionId, StoreLedger::State::Paid);
    }
    return s.ledger;
}

// 128 bits of the system's secure random source: unique across runs and across copies of a data folder.
std::string NewTransaction() { return crypto::ToHex(crypto::SecureRandomBytes(16)); }

// A price for `id`, or a negative value when the provider does not sell it.
double PriceOf(const std::string& id) {
    const State& s = S();
    // Being listed as unavailable wins over a configured price, and a configured price wins over
    // the settings.
    if (s.config.unavailable.count(id)) return -1;
    if (auto it = s.config.prices.find(id); it != s.config.prices.end()) return it->second;
    return Settings::GetFloat("store.localPrices." + id, -1);
}

StoreProduct ProductOf(const ProductDefinition& def) {
    StoreProduct p;
    p.definition = def;
    const double price = PriceOf(def.id);
    // A price of 0 counts as for sale; only a negative one means it is not sold.
    p.availableToPurchase = price >= 0;
    if (p.availableToPurchase) {
        p.metadata.localizedPrice = price;
        p.metadata.localizedPriceString = Store::FormatPrice(price);
        p.metadata.isoCurrencyCode = S().config.currencyCode;
    }
    return p;
}

// Hands a paid purchase to the listener; a Complete answer (the game has granted and saved it) takes it off the
// ledger.
void Deliver(const Entry& paid) {
    State& s = S();
    // The same purchase can be queued twice, once when it is paid and once by the replay in
    // Initialize. If the first delivery was completed, the ledger no longer holds the id and the
    // second stops here.
    if (!s.listener || !s.controller || !Ledger().Holds(paid.transactionId)) return;
    const StoreProduct* known = s.controller->WithID(paid.productId);
    PurchaseEvent e;
    // A product missing from the current catalogue is still delivered, as a consumable, so the
    // payment is not lost.
    e.purchasedProduct = known ? *known : ProductOf({paid.productId, StoreProductType::Consumable});
    e.purchasedProduct.transactionID = paid.transactionId;
    e.purchasedProduct.receipt = "{\"Store\":\"Local\",\"TransactionID\":\"" + paid.transactionId + "\"}";
    // With any other answer the entry stays in the ledger until Confirm removes it, and the next
    // Initialize delivers it again.
    if (s.listener->ProcessPurchase(e) == PurchaseProcessingResult::Complete) Ledger().Remove(paid.transactionId);
}

// Posts `fn` to run only while `listener` is still the one listening.
template <class Fn>
void Answer(StoreListener* listener, Fn fn) {
    Mailbox::Post([listener, fn] {
        // Checked when the answer runs: a listener detached or replaced in the meantime is never
        // called, and a null one gets nothing.
        if (S().listener == listener && listener) fn(listener);
    });
}

void Fail(const std::string& id, PurchaseFailureReason reason, const char* message) {
    State& s = S();
    const StoreProduct* product = s.controller ? s.controller->WithID(id) : nullptr;
    // Copied into the answer, since the controller may be replaced before the Mailbox is pumped.
    // `message` is kept as a bare pointer, so it must be a string literal or live as long.
    StoreProduct failed = product ? *product : ProductOf({id, StoreProductType::Consumable});
    Answer(s.listener, [failed, reason, message](StoreListener* l) {
        l->OnPurchaseFailed(failed, PurchaseFailureDescription{failed.definition.id, reason, message});
    });
}

bool InWindow() {
    // Without a backend, or with one that does not run in real time, no panel is shown and the
    // settings answer instead.
    const Backend* backend = World::GetBackend();
    return backend && backend->RealTime();
}
}  // namespace

void Store::Record(std::string call) { S().calls.push_back(std::move(call)); }

void Store::Initialize(StoreListener* listener, const std::vector<ProductDefinition>& products) {
    State& s = S();
    Record("Initialize");
    // Set before any answer is posted, because Answer compares against it. Answers still queued
    // for a different listener are dropped from here on.
    s.listener = listener;
    if (!s.config.initialises) {
        // Both overloads are called, so one failed start reaches the listener twice. A controller
        // from an earlier start stays in place.
        Answer(listener, [](StoreListener* l) {
            l->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            l->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "purchasing is switched off");
        });
        return;
    }
    // Opened now so that payments left waiting in the file are settled before the replay below
    // reads them.
    Ledger();
    // std::function needs a copyable closure and a unique_ptr cannot be copied, so the controller
    // travels inside a shared_ptr and is moved out when the answer runs.
    auto controller = std::make_shared<std::unique_ptr<StoreController>>(std::make_unique<StoreController>());
    for (const ProductDefinition& def : products) (*controller)->products.push_back(ProductOf(def));
    Answer(listener, [controller](StoreListener* l) {
        State& st = S();
        st.controller = std::move(*controller);
        st.extensions = std::make_unique<StoreExtensionProvider>();
        // Comes before the replay, so the listener has its controller when the first old purchase
        // arrives.
        l->OnInitialized(st.controller.get(), st.extensions.get());
        // Purchases left unconfirmed, in this run or an earlier one, are delivered again, oldest first.
        const std::vector<Entry> waiting = Ledger().Entries();
        for (const Entry& paid : waiting)
            if (paid.state == StoreLedger::State::Paid) Deliver(paid);
    });
}

void Store::Detach(StoreListener* listener) {
    State& s = S();
    // A late Detach from a listener that was already replaced must not silence the new one.
    if (s.listener != listener) return;
    s.listener = nullptr;
    // The controller handed to the listener stays valid until the next Initialize or Reset.
}

void Store::Purchase(const std::string& id) {
    State& s = S();
    Record("InitiatePurchase " + id);
    const StoreProduct* product = s.controller ? s.controller->WithID(id) : nullptr;
    if (!product || !product->availableToPurchase)
        return Fail(id, PurchaseFailureReason::ProductUnavailable, "not for sale");
    // A configured outcome comes first and skips both the settings and the panel.
    if (s.config.outcome != Outcome::Ask) return Answered(id, s.config.outcome);
    if (!InWindow()) return Answered(id, AnswerFromSettings());
    // Only one panel at a time: a second purchase fails at once and leaves the open one alone.
    if (StorePurchaseDialog::Current())
        return Fail(id, PurchaseFailureReason::ExistingPurchasePending, "another purchase is being paid");
    if (!StorePurchaseDialog::Show(id, product->metadata.localizedPriceString,
                                   [id](Outcome outcome) { Answered(id, outcome); }))
        Fail(id, PurchaseFailureReason::PurchasingUnavailable, "the purchase panel does not open");
}

void Store::Answered(const std::string& id, Outcome outcome) {
    switch (outcome) {
        case Outcome::Ask:  // not an answer; the panel and the settings never give it
        case Outcome::Succeed:
        case Outcome::Defer: {
            // Ask is treated like Succeed, so only Defer leaves the entry waiting.
            const bool paid = outcome != Outcome::Defer;
            const Entry entry{NewTransaction(), id, paid ? StoreLedger::State::Paid : StoreLedger::State::Waiting};
            // Not written down, not taken: the player is not charged for what the game could lose.
            if (!Ledger().Add(entry))
                return Fail(id, PurchaseFailureReason::PurchasingUnavailable, "the purchase could not be recorded");
            // A deferred purchase gets no answer now. It is delivered after SettleDeferred, or
            // after a later start that loads it from the file.
            if (paid) Answer(S().listener, [entry](StoreListener*) { Deliver(entry); });
            break;
        }
        case Outcome::Fail: Fail(id, PurchaseFailureReason::PaymentDeclined, "payment declined"); break;
        case Outcome::Cancel: Fail(id, PurchaseFailureReason::UserCancelled, "cancelled by the player"); break;
    }
}

void Store::Confirm(const std::string& transactionId) {
    Record("ConfirmPendingPurchase " + transactionId);
    // Also serves purchases that ProcessPurchase did not complete; without this they would be
    // delivered again at the next Initialize.
    Ledger().Remove(transactionId);
}

void Store::Configure(Config config) { S().config = std::move(config); }
const Store::Config& Store::Settings() { return S().config; }

Store::Outcome Store::AnswerFromSettings() {
    const std::string answer = platform::Settings::GetString("store.localAnswer", "buy");
    if (answer == "wait") return Outcome::Defer;
    if (answer == "fail") return Outcome::Fail;
    if (answer == "cancel") return Outcome::Cancel;
    // Any other text, including a misspelt one, counts as "buy".
    return Outcome::Succeed;
}

// Posts nothing to the listener; the entry is delivered by the next Initialize.
std::string Store::AddUnconfirmed(const std::string& productId) {
    const Entry entry{NewTransaction(), productId, StoreLedger::State::Paid};
    Ledger().Add(entry);
    return entry.transactionId;
}

std::vector<std::string> Store::Unconfirmed() {
    std::vector<std::string> ids;
    for (const Entry& e : Ledger().Entries())
        if (e.state == StoreLedger::State::Paid) ids.push_back(e.transactionId);
    return ids;
}

void Store::SettleDeferred() {
    const std::vector<Entry> entries = Ledger().Entries();
    // Each entry is a copy, so its state is updated by hand below to match the ledger before it
    // goes into the answer.
    for (Entry e : entries) {
        if (e.state != StoreLedger::State::Waiting) continue;
        // An entry whose change is refused is skipped, so nothing is delivered for it.
        if (!Ledger().SetState(e.transactionId, StoreLedger::State::Paid)) continue;
        e.state = StoreLedger::State::Paid;
        Answer(S().listener, [e](StoreListener*) { Deliver(e); });
    }
}

const std::vector<std::string>& Store::Calls() { return S().calls; }

// Queued answers find no listener afterwards and do nothing. The ledger is opened again on its
// next use.
void Store::Reset() { S() = State{}; }

std::string Store::FormatPrice(double price) {
    char text[32];
    // Two decimals after the configured symbol, so 4.5 becomes "4.50". The buffer cuts the number
    // at 31 characters.
    std::snprintf(text, sizeof text, "%.2f", price);
    return S().config.currencySymbol + text;
}

}  // namespace platform
