#pragma once
#include <functional>

namespace platform {

// Where answers of outside services reach the game: posted from any thread, run on the main thread in frame
// step 1 (after input), oldest first, never inside the call that posted them.
class Mailbox {
public:
    // Queues fn for the next pump. Thread-safe.
    static void Post(std::function<void()> fn);
    // Runs every answer queued before the call (answers posted meanwhile wait for the next pump). Main thread.
    static void Pump();
    // Answers waiting.
    static int Count();
    // Drops every waiting answer (world teardown).
    static void Clear();
};

}  // namespace platform
