/*
 * Keeps callbacks under increasing tokens and calls them in the order they were added; removing an
 * unknown token does nothing.
 */
#include "services/tcp/NetworkEvent.h"

#include <algorithm>

namespace TCPCLIENT {

int NetworkEvent::Add(Callback callback) {
    std::lock_guard lock(mutex);
    subscribers.emplace_back(nextToken, std::move(callback));
    return nextToken++;
}

void NetworkEvent::Remove(int token) {
    std::lock_guard lock(mutex);
    std::erase_if(subscribers, [token](const auto& s) { return s.first == token; });
}

void NetworkEvent::Raise() {
    std::vector<std::pair<int, Callback>> copy;
    {
        std::lock_guard lock(mutex);
        copy = subscribers;
    }
    // Runs outside the lock, since a callback using Add or Remove would lock the mutex again; one
    // removed meanwhile still runs this round.
    for (auto& [token, callback] : copy) {
        if (callback) callback();
    }
}

}  // namespace TCPCLIENT
