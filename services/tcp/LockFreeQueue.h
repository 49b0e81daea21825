#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace TCPCLIENT {

// A bounded queue of owned elements for several producers and one consumer, without locks. Producers claim a
// slot by advancing the tail; the consumer takes a slot by exchanging it with empty and then advances the head.
template <class T>
class LockFreeQueue {
public:
    explicit LockFreeQueue(int capacityPower)
        : mElements(static_cast<size_t>(PowerOfTwo(capacityPower))),
          mQueueMaxSize(PowerOfTwo(capacityPower)),
          mQueueSizeMask(mQueueMaxSize - 1) {}
    ~LockFreeQueue() {
        for (auto& slot : mElements) delete slot.load(std::memory_order_acquire);
    }
    LockFreeQueue(const LockFreeQueue&) = delete;
    LockFreeQueue& operator=(const LockFreeQueue&) = delete;

    // Any thread. Refuses (returns false, the element stays with the caller) when the queue is full, so an
    // entry not yet taken is never overwritten.
    bool Push(std::unique_ptr<T>&& element) {
        int64_t tail = mTailPos.load(std::memory_order_relaxed);
        do {
            if (tail - mHeadPos.load(std::memory_order_acquire) >= mQueueMaxSize) return false;
        } while (!mTailPos.compare_exchange_weak(tail, tail + 1, std::memory_order_acq_rel, std::memory_order_relaxed));
        mElements[static_cast<size_t>(tail & mQueueSizeMask)].store(element.release(), std::memory_order_release);
        return true;
    }
    // Consumer only. The oldest element, or nothing when the queue is empty or its oldest slot is claimed but not
    // filled yet (a later pop returns it).
    std::unique_ptr<T> Pop() {
        const int64_t head = mHeadPos.load(std::memory_order_relaxed);
        T* element = mElements[static_cast<size_t>(head & mQueueSizeMask)].exchange(nullptr, std::memory_order_acq_rel);
        if (!element) return nullptr;
        mHeadPos.store(head + 1, std::memory_order_release);
        return std::unique_ptr<T>(element);
    }
    // Claimed slots not yet taken (may count a slot whose element is still on its way).
    int64_t getSize() const {
        return mTailPos.load(std::memory_order_acquire) - mHeadPos.load(std::memory_order_acquire);
    }
    int64_t Capacity() const { return mQueueMaxSize; }

    static int64_t PowerOfTwo(int e) { return int64_t{1} << e; }

private:
    std::atomic<int64_t> mHeadPos{0};
    std::atomic<int64_t> mTailPos{0};
    std::vector<std::atomic<T*>> mElements;
    int64_t mQueueMaxSize;
    int64_t mQueueSizeMask;
};

}  // namespace TCPCLIENT
