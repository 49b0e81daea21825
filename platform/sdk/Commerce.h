#pragma once
#include <string>
#include <vector>

namespace platform {

// The advert and store SDKs as far as the start-up and the screens reach them: the banner, and purchases left
// waiting from an earlier run. The local provider answers from its configuration and records every call.
class Commerce {
public:
    static void ShowBanner(bool show);
    static bool BannerShown();
    // True when a purchase was paid for and not yet granted.
    static bool RemainPendingPurchase();
    // Asks the store to deliver the waiting purchases again.
    static void CheckPendingPurchases();

    // ---- Local provider ----
    static void SetPendingPurchase(bool pending);
    // Every call so far ("ShowBanner false", "CheckPendingPurchases"), oldest first.
    static const std::vector<std::string>& Calls();
    static void Reset();
};

}  // namespace platform
