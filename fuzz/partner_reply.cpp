// The partner platform's replies on untrusted bytes: the body as it comes (checked and deciphered with the pass
// phrase) and as already deciphered text, read as every reply record. A body either reads or is refused, never
// with a zero byte left at its end; a text enciphered by the client's own cipher reads back as itself.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/crypto/PellCrypt.h"
#include "core/data/DataManager.h"
#include "services/partner/PartnerRecords.h"
#include "services/partner/PartnerReply.h"

namespace {
constexpr std::string_view kPass = "tq4Lm8Zr2W";

template <class T>
void ReadsAndWritesBack(std::string_view plain) {
    const std::optional<T> record = DataManager::Deserialize<T>(plain);
    if (!record) return;
    FUZZ_CHECK(DataManager::Deserialize<T>(DataManager::Serialize(*record)).has_value());
}

void ReadRecords(std::string_view plain) {
    ReadsAndWritesBack<Rev_mailList>(plain);
    ReadsAndWritesBack<Rev_sendMail>(plain);
    ReadsAndWritesBack<Rev_delMail>(plain);
    ReadsAndWritesBack<Ack_Coupon>(plain);
    ReadsAndWritesBack<Ack_DataBackup>(plain);
    ReadsAndWritesBack<Ack_DataRestore>(plain);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    ReadRecords(text);
    const PartnerReply reply = PartnerReply::ReadBody(text, kPass);
    FUZZ_CHECK(reply.notify);
    if (reply.ok) {
        FUZZ_CHECK(reply.text.empty() || reply.text.back() != '\0');
        ReadRecords(reply.text);
    }
    // What the client's cipher writes, the reply reader reads back (less the zero bytes at its end).
    std::string plain(text.substr(0, 256));
    while (!plain.empty() && plain.back() == '\0') plain.pop_back();
    if (!plain.empty()) {
        const PartnerReply back = PartnerReply::ReadBody(PellUtil::PellCrypt::AESEncrypt256(plain, kPass, 32), kPass);
        FUZZ_CHECK(back.ok && back.text == plain);
    }
    return 0;
}
