#pragma once
#include <string>
#include <vector>

namespace platform {

// The store SDK as far as the start-up reaches it: purchases left waiting from an earlier run. The local provider
// answers from its configuration and records every call.
class Commerce {
public:
    // True when a purchase was paid for and not yet granted.
    static bool RemainPendingPurchase();
    // Asks the store to deliver the waiting purchases again.
    static void CheckPendingPurchases();

    // ---- Local provider ----
    static void SetPendingPurchase(bool pending);
    // Every call so far ("CheckPendingPurchases"), oldest first.
    static const std::vector<std::string>& Calls();
    static void Reset();
};

}  // namespace platform
