/*
 * Packs text as gzip inside Base64 and unpacks it again, reporting which stage failed. The
 * overload without a fault shares the same path and discards the reason.
 */
#include "core/crypto/Compression.h"

#include "core/crypto/CipherText.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Gzip.h"

namespace crypto = platform::crypto;

std::string Compression::ZipTest(std::string_view Text) {
    return crypto::Base64Encode(crypto::GzipCompress(reinterpret_cast<const uint8_t*>(Text.data()), Text.size()));
}

std::optional<std::string> Compression::UnZipTest(std::string_view Text) {
    Fault ignored;
    return UnZipTest(Text, ignored);
}

std::optional<std::string> Compression::UnZipTest(std::string_view Text, Fault& fault) {
    // Set ahead of the decoding so that the early return already carries the right reason.
    fault = Fault::NotBase64;
    auto packed = crypto::Base64Decode(CipherText::WithoutWhiteSpace(Text));
    if (!packed) return std::nullopt;
    crypto::GzipFault gzip = crypto::GzipFault::None;
    // The cap bounds the inflated size, since a small input can expand enormously.
    auto plain = crypto::GzipDecompress(*packed, crypto::kGzipMaxInflated, &gzip);
    if (!plain) {
        fault = gzip == crypto::GzipFault::TooLarge ? Fault::TooLarge : Fault::NotGzip;
        return std::nullopt;
    }
    fault = Fault::None;
    size_t start = 0;
    // The size test guards the three reads; bytes EF BB BF 41 come back as "A".
    if (plain->size() >= 3 && (*plain)[0] == 0xEF && (*plain)[1] == 0xBB && (*plain)[2] == 0xBF) start = 3;
    return std::string(plain->begin() + static_cast<std::ptrdiff_t>(start), plain->end());
}
