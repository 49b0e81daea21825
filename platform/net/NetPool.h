#pragma once
#include <memory>

#include "platform/net/NetStrand.h"
#include "platform/net/StreamSocket.h"

namespace platform {

// The socket threads: a small pool running asynchronous socket completions. Started on first use, stopped at
// exit. Strands and sockets made here must be released before the program ends.
class NetPool {
public:
    static NetPool& Shared();

    virtual ~NetPool() = default;
    virtual std::shared_ptr<NetStrand> NewStrand() = 0;
    // A socket whose operations and completions run on `strand` (made by this pool).
    virtual std::shared_ptr<StreamSocket> NewSocket(const std::shared_ptr<NetStrand>& strand) = 0;
};

}  // namespace platform
