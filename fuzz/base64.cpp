// Strict Base64 decoding of untrusted text: what decodes encodes to text that decodes the same, and any
// bytes encode to text that decodes to them.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/crypto/Base64.h"

namespace crypto = platform::crypto;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (const std::optional<crypto::Bytes> bytes = crypto::Base64Decode(text)) {
        FUZZ_CHECK(bytes->size() <= text.size() / 4 * 3);
        const std::string canonical = crypto::Base64Encode(*bytes);
        FUZZ_CHECK(canonical.size() == text.size());
        FUZZ_CHECK(crypto::Base64Decode(canonical) == bytes);
    }
    const std::string encoded = crypto::Base64Encode(data, size);
    FUZZ_CHECK(encoded.size() % 4 == 0);
    const std::optional<crypto::Bytes> back = crypto::Base64Decode(encoded);
    FUZZ_CHECK(back && *back == crypto::Bytes(data, data + size));
    return 0;
}
