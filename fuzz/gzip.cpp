// gzip input of untrusted origin: inflating anything fails cleanly or stays within the output cap, and any
// bytes deflate and inflate to themselves.
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/crypto/Gzip.h"

namespace crypto = platform::crypto;

namespace {
constexpr size_t kSmallCap = 4096;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<crypto::Bytes> whole = crypto::GzipDecompress(data, size);
    if (whole) FUZZ_CHECK(whole->size() <= crypto::kGzipMaxInflated);
    const std::optional<crypto::Bytes> capped = crypto::GzipDecompress(data, size, kSmallCap);
    if (capped) FUZZ_CHECK(whole && *capped == *whole && capped->size() <= kSmallCap);
    if (whole && whole->size() <= kSmallCap) FUZZ_CHECK(capped.has_value());

    const crypto::Bytes packed = crypto::GzipCompress(data, size);
    const std::optional<crypto::Bytes> back = crypto::GzipDecompress(packed);
    FUZZ_CHECK(back && *back == crypto::Bytes(data, data + size));
    return 0;
}
