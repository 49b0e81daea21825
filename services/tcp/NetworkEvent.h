#pragma once
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace TCPCLIENT {

// A list of subscribers without arguments. Adding and removing are safe from any thread; Raise runs on the
// main thread and calls a copy of the list, so a subscriber may add or remove during it.
class NetworkEvent {
public:
    using Callback = std::function<void()>;

    // Returns a token for Remove.
    int Add(Callback callback);
    void Remove(int token);
    void Raise();

private:
    std::mutex mutex;
    std::vector<std::pair<int, Callback>> subscribers;
    int nextToken = 1;
};

}  // namespace TCPCLIENT
