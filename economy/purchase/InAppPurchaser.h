#pragma once
#include <set>
#include <string>
#include <vector>

#include "economy/purchase/ProductKind.h"
#include "platform/object/Component.h"
#include "platform/sdk/StoreListener.h"
#include "platform/time/Routine.h"

// The game's one purchase listener: registers the catalogue with the store, starts purchases by kind, answers
// the shop's localised prices and grants what completed purchases buy. Loyalty-point gold packs are held until
// the game is ready and then granted with a notice. Every grant is saved at once; a transaction is granted once
// even when the store delivers it again.
class InAppPurchaser : public platform::Component, public platform::StoreListener {
public:
    static inline InAppPurchaser* Instance = nullptr;
    static inline platform::StoreController* m_StoreController = nullptr;
    static inline platform::StoreExtensionProvider* m_StoreExtensionProvider = nullptr;

    // The catalogue's product ids (settings "store.products.<kind>", these are the defaults).
    static inline std::string kProductIDConsumable_1 = "gold_2000";
    static inline std::string kProductIDConsumable_2 = "gold_10000";
    static inline std::string kProductIDConsumable_3 = "gold_28000";
    static inline std::string kProductIDConsumable_4 = "gold_60000";
    static inline std::string kProductIDConsumable_5 = "gold_160000";
    static inline std::string kProductIDConsumable_6 = "gold_400000";
    static inline std::string kProductIDConsumable_free = "ads_2200";
    static inline std::string kProductIDConsumable_p1 = "package_2200";
    static inline std::string kProductIDConsumable_p2 = "package2_11000";
    static inline std::string kProductIDConsumable_p3 = "package3_33000";
    static inline std::string kProductIDConsumable_p4 = "package4_110000";
    static inline std::string kProductIDConsumable_gpp1 = "gold_4000_gpp";
    static inline std::string kProductIDConsumable_gpp2 = "gold_6000_gpp";
    static inline std::string kProductIDConsumable_gpp3 = "gold_10000_gpp";
    static inline std::string kProductIDConsumable_gpp4 = "gold_20000_gpp";
    static constexpr const char* NullPrice = "null";
    static constexpr const char* SavedGameName = "tl_sd";
    static constexpr float PendingPassDelay = 0.5f;
    // Transactions already granted, kept in the secure store (newest last, at most GrantedKept).
    static constexpr const char* GrantedKey = "GrantedPurchases";
    static constexpr size_t GrantedKept = 64;

    // Loyalty-point purchases held until the game can grant them.
    std::vector<platform::PurchaseEvent> pendingPurchases;
    bool isProcessing = false;

    // Reads the product ids from the settings (defaults above).
    static void LoadProductIds();
    // Starts the store purchase of the kind's product when the store is initialised and sells it; else nothing.
    void BuyProduct(ProductKind kind);
    void BuyProductID(const std::string& productId);
    // The store's localised price of the kind's product; "null" before initialisation or for an unsold product.
    std::string LocalePrice(ProductKind kind) const;
    // The catalogue id of a kind; empty for a value outside the enumeration.
    static std::string GetProductId(ProductKind kind);
    // The kind of an id; ids without a kind of their own answer gold_1.
    static ProductKind GetProductKind(const std::string& id);
    // Starts the first pass over held purchases once the game manager is initialised.
    void CheckPendingPurchases();
    bool RemainPendingPurchase() const { return !pendingPurchases.empty(); }
    // Grants an immediate purchase by product id and saves.
    void BuyOK(const std::string& itemid);
    // Apple platforms only: asks the store to restore earlier transactions.
    void RestorePurchases();
    static bool IsInitialized() { return m_StoreController && m_StoreExtensionProvider; }
    // True when the transaction was granted before (this run or an earlier one).
    static bool WasGranted(const std::string& transactionId);

    // ---- store listener ----
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEvent& e) override;
    void OnPurchaseFailed(const platform::StoreProduct& product,
                          const platform::PurchaseFailureDescription& description) override;
    void OnInitialized(platform::StoreController* controller, platform::StoreExtensionProvider* extensions) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitializePurchasing();
    static bool IsLoyaltyProduct(const std::string& id);
    // Grants a held loyalty-point purchase: its gold and the notice.
    void GrantPurchasedItem(const platform::PurchaseEvent& e);
    void RunPendingPass();
    // True once the player's data are loaded and the game can grant.
    static bool GameReady();
    static void Hold(std::vector<platform::PurchaseEvent>& list, const platform::PurchaseEvent& e);
    // Grants an immediate purchase: the transaction's record, the goods, the save and the revenue event; false
    // when the save failed.
    bool Grant(const platform::PurchaseEvent& e);
    platform::Routine Co_GrantEarly();
    static void RememberGranted(const std::string& transactionId);
    // Saves the secure store and the cloud copy; false when the secure store did not reach the disk.
    static bool SaveAll();
    void HideLoading();
    platform::Routine Co_Init();
    platform::Routine Co_FirstPass();
    platform::Routine Co_ResumePass();
    platform::Routine Co_ShowNotices();
    int pauseListener = -1;
    std::vector<std::string> noticeQueue;
    // Immediate purchases delivered before the game was ready, answered Pending until granted.
    std::vector<platform::PurchaseEvent> earlyDeliveries;
    bool grantingEarly = false;
    bool savedAfterGrant = true;  // the last BuyOK's save reached the disk
    bool showingNotices = false;
};
