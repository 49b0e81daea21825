/*
 * Constructs frames either around a byte buffer moved in by the caller or around a new zero-filled
 * one.
 */
#include "services/tcp/PacketStream.h"

#include <cstddef>
#include <utility>

namespace TCPCLIENT {

PacketStream::PacketStream(std::vector<uint8_t> buffer, int bytes, int id, int hash)
    : mBuffer(std::move(buffer)), mSize(bytes), mId(id), mHash(hash) {}

PacketStream::PacketStream(int bytes) : mBuffer(static_cast<std::size_t>(bytes)) {}

}  // namespace TCPCLIENT
