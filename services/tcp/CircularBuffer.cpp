/*
 * Keeps bytes in a ring whose capacity is a power of two. Write moves mHead, Read and Remove move
 * mTail, and Peek copies without moving either. Equal positions mean empty, so one byte has to
 * stay free.
 */
#include "services/tcp/CircularBuffer.h"

#include <algorithm>
#include <cstring>

namespace TCPCLIENT {

CircularBuffer::CircularBuffer(int capacityPower)
    : mBuffer(static_cast<size_t>(PowerOfTwo(capacityPower))),
      mCapacity(PowerOfTwo(capacityPower)),
      mCapacityMask(mCapacity - 1) {}

int CircularBuffer::GetStoredSize() const {
    if (mHead > mTail) return mHead - mTail;
    // The data wraps: with capacity 8, mHead 3 and mTail 6, 3 + 8 - 6 = 5 bytes are stored.
    if (mHead < mTail) return mHead + mCapacity - mTail;
    return 0;
}

bool CircularBuffer::Write(const uint8_t* data, int offset, int n) {
    // Capacity 8 holds at most 7 bytes: with 5 stored, 2 more fit and 3 are refused whole.
    if (n < 0 || GetStoredSize() + n >= mCapacity) return false;
    // With capacity 8 and mHead 6, 5 bytes split into 2 at the end and 3 at the start, and mHead
    // becomes 11 & 7 = 3.
    const int first = std::min(n, mCapacity - mHead);
    std::memcpy(mBuffer.data() + mHead, data + offset, static_cast<size_t>(first));
    std::memcpy(mBuffer.data(), data + offset + first, static_cast<size_t>(n - first));
    mHead = (mHead + n) & mCapacityMask;
    return true;
}

bool CircularBuffer::Peek(uint8_t* dest, int n) const {
    if (n < 0 || GetStoredSize() < n) return false;
    const int first = std::min(n, mCapacity - mTail);
    std::memcpy(dest, mBuffer.data() + mTail, static_cast<size_t>(first));
    std::memcpy(dest + first, mBuffer.data(), static_cast<size_t>(n - first));
    return true;
}

bool CircularBuffer::Read(uint8_t* dest, int n) {
    if (!Peek(dest, n)) return false;
    mTail = (mTail + n) & mCapacityMask;
    return true;
}

bool CircularBuffer::Remove(int n) {
    if (n < 0 || GetStoredSize() < n) return false;
    mTail = (mTail + n) & mCapacityMask;
    return true;
}

void CircularBuffer::Clear() {
    mHead = 0;
    mTail = 0;
}

}  // namespace TCPCLIENT
