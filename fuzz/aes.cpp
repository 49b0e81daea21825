// The AES-256 text cipher on untrusted text: decrypting anything fails cleanly or gives text; any text
// enciphers and deciphers to itself, and the cipher text survives white space and either plus sign.
#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/crypto/AES.h"

namespace {
constexpr std::string_view kKey = "0123456789abcdef0123456789ABCDEF";  // 32 bytes
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    (void)AES::AESDecrypt256(text, kKey);
    FUZZ_CHECK(!AES::AESDecrypt256(text, kKey.substr(1)));

    const std::optional<std::string> cipher = AES::AESEncrypt256(text, kKey);
    FUZZ_CHECK(cipher && cipher->find('+') == std::string::npos);
    const std::optional<std::string> back = AES::AESDecrypt256(*cipher, kKey);
    FUZZ_CHECK(back && *back == text);
    std::string loose = *cipher;
    std::replace(loose.begin(), loose.end(), '@', '+');
    loose.insert(loose.size() / 2, "\r\n ");
    const std::optional<std::string> again = AES::AESDecrypt256(loose, kKey);
    FUZZ_CHECK(again && *again == text);
    return 0;
}
