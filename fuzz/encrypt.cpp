// The AES-128 byte cipher of the player-data backup on untrusted bytes: decrypting anything fails cleanly or
// gives an array as long as the input; any bytes encipher and decipher to themselves followed by zeros.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "core/crypto/Encrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzz::Quiet(), true);
    (void)ready;
    const std::vector<uint8_t> bytes(data, data + size);
    if (const auto plain = Encrypt::DecryptByteArray(bytes)) FUZZ_CHECK(plain->size() == bytes.size());

    const auto cipher = Encrypt::EncryptByteArray(bytes);
    FUZZ_CHECK(cipher.has_value() == !bytes.empty());
    if (!cipher) return 0;
    FUZZ_CHECK(cipher->size() % 16 == 0 && cipher->size() > bytes.size());
    const auto back = Encrypt::DecryptByteArray(*cipher);
    FUZZ_CHECK(back && back->size() == cipher->size());
    FUZZ_CHECK(std::equal(bytes.begin(), bytes.end(), back->begin()));
    FUZZ_CHECK(std::all_of(back->begin() + static_cast<std::ptrdiff_t>(bytes.size()), back->end(),
                           [](uint8_t b) { return b == 0; }));
    return 0;
}
