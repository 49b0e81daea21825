// The network time client's reply reader: any datagram is either refused with a reason or read as the server's
// transmit time, and then only when it is a whole synchronised server reply; the time is the reply's own.
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/net/SntpClient.h"

namespace {
constexpr size_t kTransmitOffset = 40;

uint64_t BigEndian32(const uint8_t* p) {
    return (uint64_t{p[0]} << 24) | (uint64_t{p[1]} << 16) | (uint64_t{p[2]} << 8) | uint64_t{p[3]};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const platform::SntpAnswer answer = platform::SntpClient::ReadReply(data, size);
    FUZZ_CHECK(answer.ok != !answer.failure.empty());
    if (!answer.ok) return 0;
    FUZZ_CHECK(size >= platform::SntpClient::PacketSize);
    FUZZ_CHECK((data[0] & 7) == 4);                 // from a server
    FUZZ_CHECK(data[1] >= 1 && data[1] <= 15);      // synchronised
    const uint64_t seconds = BigEndian32(data + kTransmitOffset);
    const uint64_t fraction = BigEndian32(data + kTransmitOffset + 4);
    FUZZ_CHECK(seconds != 0 || fraction != 0);
    const int64_t sinceEpoch = answer.unixMillis + platform::SntpClient::EpochOffsetSeconds * 1000;
    FUZZ_CHECK(sinceEpoch / 1000 == static_cast<int64_t>(seconds));
    FUZZ_CHECK(sinceEpoch % 1000 == static_cast<int64_t>((fraction * 1000) >> 32));
    return 0;
}
