/*
 * Answers from a pending flag that is set by hand, and records only CheckPendingPurchases in its
 * call list; checking does not clear the flag, while Reset clears both.
 */
#include "platform/sdk/Commerce.h"

namespace platform {

namespace {
struct State {
    bool pending = false;
    std::vector<std::string> calls;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool Commerce::RemainPendingPurchase() { return S().pending; }
void Commerce::CheckPendingPurchases() { S().calls.push_back("CheckPendingPurchases"); }
void Commerce::SetPendingPurchase(bool pending) { S().pending = pending; }
const std::vector<std::string>& Commerce::Calls() { return S().calls; }
void Commerce::Reset() { S() = State{}; }

}  // namespace platform
