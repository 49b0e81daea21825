/*
 * Turns an HTTP reply into plain text or a reason for failure, and decides whether subscribers
 * hear of it. Read stops failed exchanges and statuses other than 200 with notify false; ReadBody
 * sets notify to true on all its paths.
 */
#include "services/partner/PartnerReply.h"

#include "core/crypto/PellCrypt.h"
#include "platform/net/HttpClient.h"

namespace {
constexpr int IvSize = 32;
}

PartnerReply PartnerReply::Read(const platform::HttpReply& reply, std::string_view passPhrase) {
    if (!reply.ok) return {false, false, reply.failure};
    if (reply.status != 200) return {false, false, "HTTP status " + std::to_string(reply.status)};
    return ReadBody(reply.body, passPhrase);
}

PartnerReply PartnerReply::ReadBody(std::string_view body, std::string_view passPhrase) {
    if (body.empty()) return {false, true, ErrorEmptyReply};
    std::string plain = PellUtil::PellCrypt::AESDecrypt256(body, passPhrase, IvSize);
    // An empty result is taken as a failed decryption.
    if (plain.empty()) return {false, true, ""};
    while (!plain.empty() && plain.back() == '\0') plain.pop_back();
    return {true, true, plain};
}
