#pragma once
#include <cstdint>
#include <vector>

namespace TCPCLIENT {

// A byte ring of 2^capacityPower bytes. It stores at most capacity - 1 bytes, so a full ring never reads as
// empty. Not thread-safe.
class CircularBuffer {
public:
    explicit CircularBuffer(int capacityPower);

    int GetStoredSize() const;
    // Appends n bytes of data from offset; refused (false, nothing written) when they do not fit.
    bool Write(const uint8_t* data, int offset, int n);
    // Copies the n oldest bytes into dest and keeps them; false when fewer are stored.
    bool Peek(uint8_t* dest, int n) const;
    // Peek, then drops the bytes copied.
    bool Read(uint8_t* dest, int n);
    // Drops the n oldest bytes; false (nothing dropped) when fewer are stored.
    bool Remove(int n);
    void Clear();
    const std::vector<uint8_t>& GetBuffer() const { return mBuffer; }
    int Capacity() const { return mCapacity; }

    static int PowerOfTwo(int e) { return 1 << e; }

private:
    std::vector<uint8_t> mBuffer;
    int mCapacity;
    int mCapacityMask;
    int mHead = 0;
    int mTail = 0;
};

}  // namespace TCPCLIENT
