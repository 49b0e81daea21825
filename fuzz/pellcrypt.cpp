// The Rijndael-256 text cipher on untrusted text. Anything fails cleanly or gives text; cipher bytes of any
// length under a valid digest reach the block cipher, which takes whole blocks only; any text enciphers and
// deciphers to itself followed by the zero bytes that filled its last block.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/crypto/PellCrypt.h"
#include "platform/crypto/Base64.h"

namespace {
using PellUtil::PellCrypt;
constexpr std::string_view kKey = "partner key";
constexpr int kBlock = 32;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    (void)PellCrypt::AESDecrypt256(text, kKey, kBlock);
    FUZZ_CHECK(PellCrypt::AESDecrypt256(text, kKey, kBlock - 1).empty());

    // The input's bytes as cipher text, with IV and a correct digest around them.
    if (size >= static_cast<size_t>(kBlock)) {
        std::vector<uint8_t> message(data + kBlock, data + size);
        const std::vector<uint8_t> mac = PellCrypt::GenerateNewHMAC(kKey, message);
        message.insert(message.end(), data, data + kBlock);
        message.insert(message.end(), mac.begin(), mac.end());
        const std::string plain = PellCrypt::AESDecrypt256(platform::crypto::Base64Encode(message), kKey, kBlock);
        const size_t cipherSize = size - static_cast<size_t>(kBlock);
        FUZZ_CHECK(plain.size() == (cipherSize % kBlock == 0 ? cipherSize : 0));
    }

    const std::string cipher = PellCrypt::AESEncrypt256(text, kKey, kBlock);
    FUZZ_CHECK(!cipher.empty());
    const std::string back = PellCrypt::AESDecrypt256(cipher, kKey, kBlock);
    FUZZ_CHECK(back.size() == (size + kBlock - 1) / kBlock * kBlock);
    FUZZ_CHECK(back.substr(0, size) == text);
    FUZZ_CHECK(std::all_of(back.begin() + static_cast<std::ptrdiff_t>(size), back.end(), [](char c) { return c == 0; }));
    return 0;
}
