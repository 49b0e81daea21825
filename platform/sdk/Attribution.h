#pragma once
#include <string>
#include <vector>

namespace platform {

// The attribution SDK facade: events by token. The local provider records what it was asked.
class Attribution {
public:
    // Sends the event of `token`.
    static void TrackEvent(const std::string& token);
    // Every token tracked since start-up (or the last Clear), oldest first.
    static const std::vector<std::string>& TrackedEvents();
    static void Clear();
};

}  // namespace platform
