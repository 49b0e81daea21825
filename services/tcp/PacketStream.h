#pragma once
#include <cstdint>
#include <vector>

namespace TCPCLIENT {

// One frame as received or to be sent: its bytes (header included), a read/write position, its size, and the
// id and hash of its header.
class PacketStream {
public:
    // Takes the first `bytes` of buffer; position 0.
    PacketStream(std::vector<uint8_t> buffer, int bytes, int id, int hash);
    // A zeroed buffer of `bytes`; position, size, id and hash 0.
    explicit PacketStream(int bytes);

    const std::vector<uint8_t>& Buffer() const { return mBuffer; }
    int Position() const { return mPosition; }
    void Position(int position) { mPosition = position; }
    int Size() const { return mSize; }
    int Id() const { return mId; }
    int Hash() const { return mHash; }

private:
    std::vector<uint8_t> mBuffer;
    int mPosition = 0;
    int mSize = 0;
    int mId = 0;
    int mHash = 0;
};

}  // namespace TCPCLIENT
