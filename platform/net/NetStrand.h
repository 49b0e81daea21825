#pragma once
#include <functional>

namespace platform {

// A serial executor: functions posted to it run one at a time, in posting order, on a socket thread.
class NetStrand {
public:
    virtual ~NetStrand() = default;
    // Queues fn; it never runs inside this call. Safe from any thread.
    virtual void Post(std::function<void()> fn) = 0;
};

}  // namespace platform
