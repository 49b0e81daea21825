/*
 * Keeps one gate function for the whole program and asks it afresh at each check; none set means
 * allowed.
 */
#include "platform/widgets/UIEvents.h"

#include <utility>

namespace platform {
namespace {
std::function<bool()>& Gate() {
    static std::function<bool()> gate;
    return gate;
}
}  // namespace

void UIEvents::SetTouchGate(std::function<bool()> gate) { Gate() = std::move(gate); }
bool UIEvents::TouchAllowed() { return !Gate() || Gate()(); }

}  // namespace platform
