// Packed text of untrusted origin: Base64 of gzip back to text. Any text packs and unpacks to itself
// (a leading byte-order mark aside).
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/crypto/Compression.h"
#include "platform/crypto/Gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (const std::optional<std::string> plain = Compression::UnZipTest(text))
        FUZZ_CHECK(plain->size() <= platform::crypto::kGzipMaxInflated);

    std::string_view expected = text;
    if (expected.substr(0, 3) == "\xEF\xBB\xBF") expected.remove_prefix(3);
    const std::optional<std::string> back = Compression::UnZipTest(Compression::ZipTest(text));
    FUZZ_CHECK(back && *back == expected);
    return 0;
}
