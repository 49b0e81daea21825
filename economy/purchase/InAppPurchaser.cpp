/*
 * Connects the game to the platform store: it registers the product ids, starts purchases and
 * turns completed ones into gold, packages or the removal of adverts. Deliveries arrive in
 * ProcessPurchase, which grants them at once, holds them in earlyDeliveries until the player's
 * data are loaded, or holds loyalty products in pendingPurchases for RunPendingPass. These paths
 * share the granted list in SecurityPlayerPrefs, which keeps a recorded transaction from being
 * paid again. A held purchase is answered Pending and is confirmed with the store later, once its
 * grant is saved or already on record.
 */
#include "economy/purchase/InAppPurchaser.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "core/util/Saturating.h"
#include "economy/ads/AdManager.h"
#include "economy/shop/ShopPop.h"
#include "economy/shop/SpecialItemPop.h"
#include "platform/object/Application.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Store.h"
#include "platform/sdk/StoreController.h"
#include "platform/store/Settings.h"
#include "platform/time/WaitFor.h"
#include "services/gameservice/GPGS_Manager.h"
#include "ui/GameManager.h"
#include "ui/TutorialManager.h"
#include "ui/flow/Loading.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/Popup_Manager.h"

namespace {
constexpr const char* PurchaseTokenKey = "attribution.purchaseToken";
constexpr const char* DefaultPurchaseToken = "pu8k4n";

struct LoyaltyGrant {
    int gold;
    const char* notice;
};

// The catalogue in registration order, with the settings key of each id.
struct CatalogueEntry {
    // Appended to "store.products." to form the settings key.
    const char* key;
    // Points at the static id itself, so LoadProductIds can replace the id through the entry.
    std::string* id;
};

// Built anew on each call, but the pointers lead to the same static strings, so
// InitializePurchasing registers the ids as LoadProductIds left them.
std::vector<CatalogueEntry> Catalogue() {
    using P = InAppPurchaser;
    return {{"gold_1", &P::kProductIDConsumable_1},      {"gold_2", &P::kProductIDConsumable_2},
            {"gold_3", &P::kProductIDConsumable_3},      {"gold_4", &P::kProductIDConsumable_4},
            {"gold_5", &P::kProductIDConsumable_5},      {"gold_6", &P::kProductIDConsumable_6},
            {"free_ads", &P::kProductIDConsumable_free}, {"package_1", &P::kProductIDConsumable_p1},
            {"package_2", &P::kProductIDConsumable_p2},  {"package_3", &P::kProductIDConsumable_p3},
            {"package_4", &P::kProductIDConsumable_p4},  {"gpp_1", &P::kProductIDConsumable_gpp1},
            {"gpp_2", &P::kProductIDConsumable_gpp2},    {"gpp_3", &P::kProductIDConsumable_gpp3},
            {"gpp_4", &P::kProductIDConsumable_gpp4}};
}

// The gold-pack row of an id, or -1.
int GoldRow(const std::string& id) {
    // Pointers rather than literals, so ids replaced from the settings still match. The position
    // doubles as the shop table row: the fourth id gives 3, which BuyOK uses to index m_ShopList.
    const std::string* ids[] = {&InAppPurchaser::kProductIDConsumable_1, &InAppPurchaser::kProductIDConsumable_2,
                                &InAppPurchaser::kProductIDConsumable_3, &InAppPurchaser::kProductIDConsumable_4,
                                &InAppPurchaser::kProductIDConsumable_5, &InAppPurchaser::kProductIDConsumable_6};
    for (int i = 0; i < 6; ++i)
        if (*ids[i] == id) return i;
    return -1;
}

// The package row of an id, or -1.
int PackageRow(const std::string& id) {
    // The order fixes which package is granted: the id of package_3 gives 2, and that row goes to
    // BuyResult or GrantPackage.
    const std::string* ids[] = {&InAppPurchaser::kProductIDConsumable_p1, &InAppPurchaser::kProductIDConsumable_p2,
                                &InAppPurchaser::kProductIDConsumable_p3, &InAppPurchaser::kProductIDConsumable_p4};
    for (int i = 0; i < 4; ++i)
        if (*ids[i] == id) return i;
    return -1;
}

// Gold and notice text of a loyalty id; another id gets 0 gold and an empty text. The amount
// stands both as a number and inside the text, so the two must be changed together.
LoyaltyGrant LoyaltyOf(const std::string& id) {
    if (id == InAppPurchaser::kProductIDConsumable_gpp1) return {4000, "Use Google Play Point : 1300\nGet Coin : 4000"};
    if (id == InAppPurchaser::kProductIDConsumable_gpp2) return {6000, "Use Google Play Point : 2000\nGet Coin : 6000"};
    if (id == InAppPurchaser::kProductIDConsumable_gpp3)
        return {10000, "Use Google Play Point : 2800\nGet Coin : 10000"};
    if (id == InAppPurchaser::kProductIDConsumable_gpp4)
        return {20000, "Use Google Play Point : 5500\nGet Coin : 20000"};
    return {0, ""};
}

// The list is stored as one string with an id on each line, oldest first. Empty lines are dropped,
// so an empty string gives an empty list.
std::vector<std::string> GrantedList() {
    std::vector<std::string> ids;
    std::istringstream in(SecurityPlayerPrefs::GetString(InAppPurchaser::GrantedKey));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) ids.push_back(line);
    return ids;
}

// Null without a popup manager, so callers need another way to deliver the goods.
ShopPop* Shop() {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    return pm ? pm->SlotComponent<ShopPop>(Popup_Manager::SlotShop) : nullptr;
}

// Gold granted with no shop to count it: the world map counts it up, or it is added and stored.
void GrantGoldElsewhere(int gold) {
    // The hook takes the whole amount; the balance below is touched only when no hook is set.
    if (Popup_Manager::services.addMapGold) return Popup_Manager::services.addMapGold(gold);
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->m_GameData) return;
    // The addition saturates, so a balance near the integer limit stops there instead of wrapping
    // to a negative number.
    SaturatingAddTo(gm->m_GameData->MyGold, gold);
    SecurityPlayerPrefs::SetInt("MyGold", gm->m_GameData->MyGold);
}
}  // namespace

// Awake runs this before Start leads to registration, so the store, the id lookups and the grants
// agree on the same ids. The present id is passed as the fallback, so a product without a setting
// keeps its default.
void InAppPurchaser::LoadProductIds() {
    for (const CatalogueEntry& e : Catalogue())
        *e.id = platform::Settings::GetString(std::string("store.products.") + e.key, *e.id);
}

void InAppPurchaser::Awake() {
    Instance = this;
    LoadProductIds();
    // Both callbacks go through Instance and test it instead of capturing this, so they do nothing
    // after OnDestroy has cleared it.
    Popup_Manager::services.pendingPurchase = [] { return Instance && Instance->RemainPendingPurchase(); };
    // Only the return from the background starts a pass over held purchases. The listener's number
    // is kept so that OnDestroy can remove it.
    pauseListener = platform::Application::AddPauseListener([](bool paused) {
        if (!paused && Instance) Instance->StartCoroutine(Instance->Co_ResumePass());
    });
}

void InAppPurchaser::Start() { StartCoroutine(Co_Init()); }

void InAppPurchaser::OnDestroy() {
    platform::Application::RemovePauseListener(pauseListener);
    platform::Store::Detach(this);
    // An object that is no longer the current Instance gives up its own listener and store
    // attachment above, but must leave the shared pointers and the hook to the one that replaced
    // it.
    if (Instance != this) return;
    Instance = nullptr;
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
    Popup_Manager::services.pendingPurchase = nullptr;
}

platform::Routine InAppPurchaser::Co_Init() {
    co_await platform::WaitFrame();
    // The controller is static, so one that is already set is kept and the products are not
    // registered a second time.
    if (!m_StoreController) InitializePurchasing();
}

void InAppPurchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<platform::ProductDefinition> products;
    // Even free_ads is registered as a consumable, so the lasting record that adverts are off is
    // the game's own "addfreechk" value, written in BuyOK.
    for (const CatalogueEntry& e : Catalogue()) products.push_back({*e.id, platform::StoreProductType::Consumable});
    platform::Store::Initialize(this, products);
}

// IsInitialized turns true here, given two non-null pointers. Before that, BuyProductID returns
// without effect and LocalePrice answers NullPrice.
void InAppPurchaser::OnInitialized(platform::StoreController* controller, platform::StoreExtensionProvider* extensions) {
    m_StoreController = controller;
    m_StoreExtensionProvider = extensions;
}

// Neither form of failure sets the pointers, so buying and price queries go on behaving as they do
// before initialisation.
void InAppPurchaser::OnInitializeFailed(platform::InitializationFailureReason) {}
void InAppPurchaser::OnInitializeFailed(platform::InitializationFailureReason, const std::string&) {}

// ---- buying ---------------------------------------------------------------------------------------------------------

std::string InAppPurchaser::GetProductId(ProductKind kind) {
    // Loyalty products have no kind and cannot be reached from here. A value outside the
    // enumeration falls through to the empty id, which BuyProductID rejects.
    switch (kind) {
        case ProductKind::gold_1: return kProductIDConsumable_1;
        case ProductKind::gold_2: return kProductIDConsumable_2;
        case ProductKind::gold_3: return kProductIDConsumable_3;
        case ProductKind::gold_4: return kProductIDConsumable_4;
        case ProductKind::gold_5: return kProductIDConsumable_5;
        case ProductKind::gold_6: return kProductIDConsumable_6;
        case ProductKind::free_ads: return kProductIDConsumable_free;
        case ProductKind::package_1: return kProductIDConsumable_p1;
        case ProductKind::package_2: return kProductIDConsumable_p2;
        case ProductKind::package_3: return kProductIDConsumable_p3;
        case ProductKind::package_4: return kProductIDConsumable_p4;
    }
    return {};
}

ProductKind InAppPurchaser::GetProductKind(const std::string& id) {
    // gold_1 is missing from the list because it is the fallback. With the default ids,
    // "gold_28000" gives gold_3, while "gold_4000_gpp" matches nothing and gives gold_1, so that
    // answer alone does not prove a match.
    for (ProductKind kind : {ProductKind::gold_2, ProductKind::gold_3, ProductKind::gold_4, ProductKind::gold_5,
                             ProductKind::gold_6, ProductKind::free_ads, ProductKind::package_1,
                             ProductKind::package_2, ProductKind::package_3, ProductKind::package_4})
        if (GetProductId(kind) == id) return kind;
    return ProductKind::gold_1;
}

void InAppPurchaser::BuyProduct(ProductKind kind) { BuyProductID(GetProductId(kind)); }

void InAppPurchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized() || productId.empty()) return;
    const platform::StoreProduct* product = m_StoreController->WithID(productId);
    if (!product || !product->availableToPurchase) return;
    // This only starts the purchase. The result comes back through ProcessPurchase or
    // OnPurchaseFailed, so nothing may be granted here.
    m_StoreController->InitiatePurchase(productId);
}

// A missing price is answered with the text NullPrice, not with an empty string, so callers have
// to compare against it before they display the result.
std::string InAppPurchaser::LocalePrice(ProductKind kind) const {
    if (!IsInitialized()) return NullPrice;
    const platform::StoreProduct* product = m_StoreController->WithID(GetProductId(kind));
    if (!product || !product->availableToPurchase) return NullPrice;
    return product->metadata.localizedPriceString;
}

void InAppPurchaser::RestorePurchases() {
#if defined(__APPLE__)
    if (IsInitialized()) m_StoreExtensionProvider->RestoreTransactions([](bool) {});
#endif
}

// ---- completed purchases ----------------------------------------------------------------------------------------------

bool InAppPurchaser::IsLoyaltyProduct(const std::string& id) {
    return id == kProductIDConsumable_gpp1 || id == kProductIDConsumable_gpp2 || id == kProductIDConsumable_gpp3 ||
           id == kProductIDConsumable_gpp4;
}

bool InAppPurchaser::WasGranted(const std::string& transactionId) {
    // An empty id identifies no transaction: it never counts as granted, and RememberGranted does
    // not store it.
    if (transactionId.empty()) return false;
    const std::vector<std::string> ids = GrantedList();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void InAppPurchaser::RememberGranted(const std::string& transactionId) {
    if (transactionId.empty()) return;
    std::vector<std::string> ids = GrantedList();
    // No test for duplicates is made here; the callers reach this only after WasGranted has
    // answered false.
    ids.push_back(transactionId);
    // The oldest ids go first: when a 65th is added, end minus 64 is the second element, so
    // exactly one id is erased from the front.
    if (ids.size() > GrantedKept) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(GrantedKept));
    std::string text;
    for (const std::string& id : ids) text += id + "\n";
    SecurityPlayerPrefs::SetString(GrantedKey, text);
}

platform::PurchaseProcessingResult InAppPurchaser::ProcessPurchase(const platform::PurchaseEvent& e) {
    const platform::StoreProduct& product = e.purchasedProduct;
    const std::string& id = product.definition.id;
    // Delivered again after its grant (the store had not heard the answer): it is not paid twice.
    if (WasGranted(product.transactionID)) return platform::PurchaseProcessingResult::Complete;
    // Loyalty purchases are held even when the game is ready; RunPendingPass grants them after
    // CheckPendingPurchases or a return from the background. This test must stay ahead of
    // GameReady: an entry in earlyDeliveries is granted through BuyOK, which has no branch for
    // loyalty ids.
    if (IsLoyaltyProduct(id)) {
        Hold(pendingPurchases, e);
        return platform::PurchaseProcessingResult::Pending;
    }
    // Delivered before the player's data are loaded (an earlier run's purchase at start-up): a grant now would be
    // written over the stored goods, so it waits for the game to be ready.
    if (!GameReady()) {
        Hold(earlyDeliveries, e);
        // One coroutine drains the whole list, so a further early delivery just joins the list
        // while it runs.
        if (!grantingEarly) StartCoroutine(Co_GrantEarly());
        return platform::PurchaseProcessingResult::Pending;
    }
    // A grant that did not reach the disk keeps the purchase with the store: the next start delivers it again and
    // the saved record of the transaction tells whether the grant was kept after all.
    return Grant(e) ? platform::PurchaseProcessingResult::Complete : platform::PurchaseProcessingResult::Pending;
}

bool InAppPurchaser::GameReady() {
    const GameManager* gm = GameManager::Instance();
    // isInit alone is not enough, because BuyOK and GrantGoldElsewhere skip their writes to
    // m_GameData when it is null.
    return gm && gm->isInit && gm->m_GameData;
}

void InAppPurchaser::Hold(std::vector<platform::PurchaseEvent>& list, const platform::PurchaseEvent& e) {
    const std::string& transaction = e.purchasedProduct.transactionID;
    // The store may deliver a transaction again while it waits. Matching on the transaction id
    // keeps one entry for it, while two purchases of the same product with different transactions
    // both stay.
    const bool held = std::any_of(list.begin(), list.end(),
                                  [&](const auto& p) { return p.purchasedProduct.transactionID == transaction; });
    if (!held) list.push_back(e);
}

bool InAppPurchaser::Grant(const platform::PurchaseEvent& e) {
    const platform::StoreProduct& product = e.purchasedProduct;
    GetProductKind(product.definition.id);
    // The transaction's record and the goods reach the disk in the same save of the secure store, before the
    // store hears the answer and forgets the purchase.
    RememberGranted(product.transactionID);
    BuyOK(product.definition.id);
    platform::Attribution::TrackRevenue({platform::Settings::GetString(PurchaseTokenKey, DefaultPurchaseToken),
                                         product.metadata.localizedPrice, product.metadata.isoCurrencyCode,
                                         product.transactionID});
    // BuyOK returns nothing and leaves the result of its save in this member. The next BuyOK
    // overwrites it, so it has to be read before another grant.
    return savedAfterGrant;
}

platform::Routine InAppPurchaser::Co_GrantEarly() {
    grantingEarly = true;
    co_await platform::WaitUntil([] { return GameReady(); });
    // The list is tested afresh on each turn, so purchases that arrived during the wait are
    // handled in the same run, in order of delivery.
    while (!earlyDeliveries.empty()) {
        // A copy is taken because the erase below would leave a reference to the front element
        // pointing at the wrong purchase or at none.
        const platform::PurchaseEvent e = earlyDeliveries.front();
        earlyDeliveries.erase(earlyDeliveries.begin());
        // A transaction already on record skips the grant but still counts as kept, so it is
        // confirmed without being paid again.
        const bool kept = WasGranted(e.purchasedProduct.transactionID) || Grant(e);
        if (kept && m_StoreController) m_StoreController->ConfirmPendingPurchase(e.purchasedProduct);
    }
    grantingEarly = false;
}

// At most one branch runs, chosen by id: adverts, then package, then gold. An id that matches none
// of them grants nothing, yet the save at the end still takes place, so the record made by Grant
// is written too.
void InAppPurchaser::BuyOK(const std::string& itemid) {
    GameManager* gm = GameManager::Instance();
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    const int goldRow = GoldRow(itemid);
    const int packageRow = PackageRow(itemid);
    if (itemid == kProductIDConsumable_free) {
        // The flag is set in the live data for this run and in the prefs for later runs.
        if (gm && gm->m_GameData) gm->m_GameData->AdsFreeChk = true;
        SecurityPlayerPrefs::SetBool("addfreechk", true);
        AdManager::DestroyBanner();
        if (WorldMapUI* map = WorldMapUI::instance) map->AdsEnableCheck();
        if (ShopPop* shop = Shop()) shop->RestoreSetting();
        if (pm && pm->IsOpen(Popup_Manager::SlotAdFree)) pm->Popup_Pop();
    } else if (packageRow >= 0) {
        // An existing package popup handles the result itself; without one, the static
        // GrantPackage delivers the same row, so the grant does not depend on the popup.
        SpecialItemPop* packages = pm ? pm->SlotComponent<SpecialItemPop>(SpecialItemPop::Slot) : nullptr;
        if (packages) packages->BuyResult(packageRow);
        else SpecialItemPop::GrantPackage(packageRow);
    } else if (goldRow >= 0) {
        TableDataManager& tables = *TableDataManager::Instance();
        // A purchase can be delivered before anything has loaded the shop table, so it is loaded
        // here on demand.
        if (TableDataManager::m_ShopList.empty()) tables.Load_Shop();
        const auto& rows = TableDataManager::m_ShopList;
        if (goldRow < static_cast<int>(rows.size())) {
            const ShopList& row = rows[static_cast<size_t>(goldRow)];
            // The amount is settled at delivery, not when the purchase was started. With the
            // default ids, "gold_28000" is row 2, so the player gets the third row's salegold
            // during hot time and its gold otherwise.
            const int gold = gm && gm->checkHotTime() ? row.salegold : row.gold;
            ShopPop* shop = Shop();
            // A pack delivered while the shop is closed (an earlier run's purchase) is counted on the map.
            if (pm && pm->shoppopchk && shop) shop->GoldSetting(gold);
            else GrantGoldElsewhere(gold);
        }
    }
    savedAfterGrant = SaveAll();
}

bool InAppPurchaser::SaveAll() {
    const bool saved = SecurityPlayerPrefs::Save();
    // The cloud save is requested after the local one and has no part in the answer: callers
    // confirm a purchase on the strength of the local save alone.
    GPGS_Manager::OpenSavedGame(SavedGameName, GPGS_Manager::SavedGameOperation::Save, false, LoadingType::Icon);
    return saved;
}

void InAppPurchaser::HideLoading() {
    if (Loading* overlay = Loading::Instance()) overlay->SetShow(false, LoadingType::Circle);
}

// A failed purchase has granted nothing, so both overloads have only the circle overlay to take
// down.
void InAppPurchaser::OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason) { HideLoading(); }
void InAppPurchaser::OnPurchaseFailed(const platform::StoreProduct&, const platform::PurchaseFailureDescription&) {
    HideLoading();
}

// ---- held loyalty-point purchases -------------------------------------------------------------------------------------

void InAppPurchaser::CheckPendingPurchases() { StartCoroutine(Co_FirstPass()); }

platform::Routine InAppPurchaser::Co_FirstPass() {
    co_await platform::WaitUntil([] {
        const GameManager* gm = GameManager::Instance();
        return gm && gm->isInit;
    });
    co_await platform::WaitSeconds(PendingPassDelay);
    RunPendingPass();
}

platform::Routine InAppPurchaser::Co_ResumePass() {
    // There is no wait for isInit here. If the game is not initialised after the delay,
    // RunPendingPass returns at its own test and the purchases stay held for a later pass.
    co_await platform::WaitSeconds(PendingPassDelay);
    RunPendingPass();
}

void InAppPurchaser::RunPendingPass() {
    const GameManager* gm = GameManager::Instance();
    // isProcessing keeps a second pass from starting while one is at work on the same list.
    if (pendingPurchases.empty() || !gm || !gm->isInit || isProcessing) return;
    isProcessing = true;
    GPGS_Manager::LoginGPGS();
    // The loop walks a copy because it erases from pendingPurchases as it goes. The references e
    // and transaction point into the copy and stay valid after the erase.
    const std::vector<platform::PurchaseEvent> held = pendingPurchases;
    for (const platform::PurchaseEvent& e : held) {
        const std::string& transaction = e.purchasedProduct.transactionID;
        // Stays true for a transaction already on record, which is then confirmed and removed
        // without a second payment.
        bool kept = true;
        if (!WasGranted(transaction)) {
            // Recorded ahead of the gold so that the SaveAll below writes both together.
            RememberGranted(transaction);
            GrantPurchasedItem(e);
            kept = SaveAll();
        }
        // Unsaved, it stays with the store for the next start (its saved record decides whether it is paid then).
        if (kept && m_StoreController) m_StoreController->ConfirmPendingPurchase(e.purchasedProduct);
        pendingPurchases.erase(std::remove_if(pendingPurchases.begin(), pendingPurchases.end(),
                                              [&](const auto& p) { return p.purchasedProduct.transactionID == transaction; }),
                               pendingPurchases.end());
    }
    isProcessing = false;
}

void InAppPurchaser::GrantPurchasedItem(const platform::PurchaseEvent& e) {
    // The amount comes from the fixed loyalty rows, not from the shop table, so hot time does not
    // change it: the id of gpp_2 gives 6000.
    const LoyaltyGrant grant = LoyaltyOf(e.purchasedProduct.definition.id);
    if (ShopPop* shop = Shop()) shop->GoldSetting(grant.gold);
    else GrantGoldElsewhere(grant.gold);
    const GameManager* gm = GameManager::Instance();
    TutorialManager* tutorial = TutorialManager::Instance;
    // The tutorial is ended only in a match and only while its root is active in the scene; the
    // root reference can be empty, so it is tested before use.
    if (gm && gm->GetGameState() == GAMESTATE::ThreeMatch && tutorial && tutorial->Root.Get() &&
        tutorial->Root.Get()->activeInHierarchy())
        tutorial->TutorialForceQuit();
    // Queued rather than shown at once, because one pass can grant several purchases and all their
    // notices share a single popup slot. A running Co_ShowNotices picks the new text up.
    noticeQueue.push_back(grant.notice);
    if (!showingNotices) StartCoroutine(Co_ShowNotices());
}

// Each notice opens once the one before it has closed (the framework opens a slot once while it is the last pushed).
platform::Routine InAppPurchaser::Co_ShowNotices() {
    showingNotices = true;
    while (!noticeQueue.empty()) {
        Popup_Manager* pm = Popup_Manager::INSTANCE;
        if (!pm) break;
        // The wait also ends when the popup manager is gone, so the coroutine cannot hang on a
        // slot that will never close.
        co_await platform::WaitUntil([] {
            Popup_Manager* p = Popup_Manager::INSTANCE;
            return !p || !p->IsOpen(Popup_Manager::SlotPurchaseNotice);
        });
        // The pointer taken before the wait may be stale by now, so it is fetched and tested
        // again.
        pm = Popup_Manager::INSTANCE;
        if (!pm) break;
        const std::string text = noticeQueue.front();
        noticeQueue.erase(noticeQueue.begin());
        if (auto* notice = pm->SlotComponent<NoticePop>(Popup_Manager::SlotPurchaseNotice))
            notice->notice_setting(text, nullptr, nullptr);
        // Popup_Push takes no slot, so the index has to be set just before it.
        pm->popup_index = Popup_Manager::SlotPurchaseNotice;
        pm->Popup_Push();
        co_await platform::WaitFrame();
    }
    // Texts left in the queue after a break are kept and shown when a later grant starts this
    // coroutine again.
    showingNotices = false;
}
