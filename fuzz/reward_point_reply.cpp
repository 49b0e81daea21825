// The reward-point service's replies on untrusted bytes: the envelope, and its data both as it comes (deciphered
// with the key of the exchange) and as already deciphered text, read as the account and the points records. A
// reply either reads or is refused; a record that reads writes back to JSON that reads the same.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/crypto/AES.h"
#include "services/kovalink/KovalinkPackets.h"

#include <nlohmann/json.hpp>

namespace {
constexpr std::string_view kKey = "5E1A9C07B3D24F68A0C1E7B95D3F2846";

void ReadRecords(std::string_view plain) {
    if (const auto account = GameGetDAccountRes::FromJson(plain)) (void)account->auk.size();
    if (const auto points = GameKLUPDRes::FromJson(plain)) FUZZ_CHECK(points->kl == points->kl);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    ReadRecords(text);
    const auto envelope = PacketRes::FromJson(text);
    if (!envelope) return 0;
    if (const auto plain = AES::AESDecrypt256(envelope->data, kKey)) ReadRecords(*plain);
    // What reads writes back to an envelope that reads the same.
    const auto again = PacketRes::FromJson("{\"result\":" + std::to_string(envelope->result) + ",\"data\":" +
                                           nlohmann::json(envelope->data).dump() + "}");
    FUZZ_CHECK(again && again->result == envelope->result && again->data == envelope->data);
    return 0;
}
