/*
 * Recycles coroutine frames through per-thread free lists, one per 64-byte size class. Release
 * must get the same byte count as Allocate, since that picks the list.
 */
#include "platform/time/RoutineFrames.h"

#include <array>
#include <new>

namespace platform {
namespace {

// Frames are kept by size in steps of kGrain bytes up to kLargest; larger ones go to the heap directly.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kLargest = 4096;
constexpr std::size_t kClasses = kLargest / kGrain;

// The link is written into the freed block itself, so the lists need no extra memory.
struct FreeFrame {
    FreeFrame* next;
};

struct Lists {
    std::array<FreeFrame*, kClasses> heads{};
    ~Lists() {
        for (FreeFrame*& head : heads) {
            while (head) {
                FreeFrame* next = head->next;
                ::operator delete(static_cast<void*>(head));
                head = next;
            }
        }
    }
};

thread_local Lists lists;

// Rounds up: 1 to 64 bytes give class 0, 65 gives 1 and 4096 gives 63. Zero would wrap around, so
// callers filter it out.
std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

}  // namespace

void* RoutineFrames::Allocate(std::size_t bytes) {
    if (bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    const std::size_t c = ClassOf(bytes);
    if (FreeFrame* f = lists.heads[c]) {
        lists.heads[c] = f->next;
        return f;
    }
    // Allocated at the full class size so that any later frame of the class fits.
    return ::operator new((c + 1) * kGrain);
}

void RoutineFrames::Release(void* frame, std::size_t bytes) noexcept {
    if (!frame) return;
    if (bytes == 0 || bytes > kLargest) {
        ::operator delete(frame);
        return;
    }
    const std::size_t c = ClassOf(bytes);
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = lists.heads[c];
    lists.heads[c] = f;
}

}  // namespace platform
