#pragma once
#include <cstddef>

namespace platform {

// Storage of routine frames. Most routines of a frame end within their first run, so their frames are kept on a
// free list per size and handed out again instead of going back to the heap; the lists never hold more than the
// most frames alive at one time. Used by the game's thread only (each thread has its own lists).
class RoutineFrames {
public:
    static void* Allocate(std::size_t bytes);
    static void Release(void* frame, std::size_t bytes) noexcept;
};

}  // namespace platform
