// gzip input of untrusted origin: inflating anything fails cleanly or stays within the output cap, and any
// bytes deflate and inflate to themselves, alone or as two members of one stream.
#include <algorithm>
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

    // Two members read as one stream; a stray byte after the last member fails it.
    crypto::Bytes twice = packed;
    twice.insert(twice.end(), packed.begin(), packed.end());
    const std::optional<crypto::Bytes> both = crypto::GzipDecompress(twice);
    FUZZ_CHECK(both && both->size() == 2 * size && std::equal(data, data + size, both->begin()) &&
               std::equal(data, data + size, both->begin() + static_cast<std::ptrdiff_t>(size)));
    twice.push_back(size > 0 ? data[0] : 0);
    FUZZ_CHECK(!crypto::GzipDecompress(twice));
    return 0;
}
