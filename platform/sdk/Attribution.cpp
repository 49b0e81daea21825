#include "platform/sdk/Attribution.h"

namespace platform {

namespace {
std::vector<std::string>& Tracked() {
    static std::vector<std::string> events;
    return events;
}
}  // namespace

void Attribution::TrackEvent(const std::string& token) { Tracked().push_back(token); }

const std::vector<std::string>& Attribution::TrackedEvents() { return Tracked(); }

void Attribution::Clear() { Tracked().clear(); }

}  // namespace platform
