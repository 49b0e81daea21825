/*
 * Runs two HTTP test servers, one for account lookups and point posts, the other for daily logins.
 * A lookup is read with the fixed sign key and hands out a fresh key; a post is read with the
 * current key, and its reply hands out the next one. The current key moves on only when the reply
 * can reach the client whole, which keeps both sides in step. Keys, script queues, records and the
 * granted total share one lock, which each request handler holds throughout.
 */
#include "reward_point_server/RewardPointService.h"

#include <openssl/rand.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/crypto/AES.h"

namespace {

using Json = nlohmann::ordered_json;
constexpr int ResultOk = 1;
constexpr int ResultIncorrectParameter = 1001;
constexpr int ResultAccountNotFound = 10300;
// 10 MiB, or 10485760 bytes.
constexpr std::size_t HugeBytes = std::size_t{10} << 20;

// Whether the scripted reply reaches the client whole, with its data readable.
bool Delivers(const RewardPointService::Next& next) {
    // Account replaces the current key only when this holds; otherwise the client could not read
    // the new key and its next post would not decipher. A negative truncateAfter means no cut, and
    // a stall alone does not count against delivery.
    return !next.withoutData && !next.huge && !next.garbage && next.truncateAfter < 0 && next.httpStatus == 200;
}

// Does no locking itself, so callers hold the lock. An empty queue gives nullopt, which they turn
// into a default step.
template <class T>
std::optional<T> PopFront(std::deque<T>& q) {
    if (q.empty()) return std::nullopt;
    T v = std::move(q.front());
    q.pop_front();
    return v;
}

}  // namespace

RewardPointService::RewardPointService(Options o) : options(std::move(o)) {}
RewardPointService::~RewardPointService() = default;

// One options object serves both servers, with only the port changed in between. If the account
// server fails to start, the daily one is not started.
bool RewardPointService::Start() {
    HttpTestServer::Options o;
    o.lifetimeSeconds = options.lifetimeSeconds;
    o.certificateFile = options.certificateFile;
    o.keyFile = options.keyFile;
    o.port = options.accountPort;
    account = std::make_unique<HttpTestServer>(o, [this](const HttpTestServer::Request& r) { return Account(r); });
    o.port = options.dailyLoginPort;
    daily = std::make_unique<HttpTestServer>(o, [this](const HttpTestServer::Request& r) { return Daily(r); });
    return account->Start() != 0 && daily->Start() != 0;
}

uint16_t RewardPointService::AccountPort() const { return account ? account->Port() : 0; }
uint16_t RewardPointService::DailyLoginPort() const { return daily ? daily->Port() : 0; }

void RewardPointService::Wait() {
    if (account) account->Wait();
    if (daily) daily->Wait();
}

// Each endpoint has its own queue, so a scripted post does not affect lookups or daily logins.
void RewardPointService::ScriptLookup(Next next) {
    std::lock_guard guard(lock);
    lookups.push_back(next);
}
void RewardPointService::ScriptPost(Next next) {
    std::lock_guard guard(lock);
    posts.push_back(next);
}
void RewardPointService::ScriptDailyLogin(Next next) {
    std::lock_guard guard(lock);
    dailies.push_back(next);
}

std::vector<RewardPointService::Seen> RewardPointService::Exchanges() const {
    std::lock_guard guard(lock);
    return seen;
}
std::vector<std::string> RewardPointService::DailyLoginBodies() const {
    std::lock_guard guard(lock);
    return dailyBodies;
}
std::string RewardPointService::CurrentKey() const {
    std::lock_guard guard(lock);
    return currentKey;
}
int RewardPointService::GrantedToday() const {
    std::lock_guard guard(lock);
    return granted;
}

std::string RewardPointService::NewKey() {
    // 32 upper-case hexadecimal digits, like the service's keys.
    unsigned char bytes[16];
    // If the random source fails, a running counter fills the bytes instead. The counter is shared
    // state, so the caller must hold the lock.
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(++keyCounter * 37);
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string key;
    for (unsigned char b : bytes) {
        // High half first: byte 0xA7 gives "A" and then "7".
        key += Hex[b >> 4];
        key += Hex[b & 15];
    }
    return key;
}

HttpTestServer::Reply RewardPointService::Answer(const Next& next, int result, const std::string& payload,
                                                 const std::string& key) {
    HttpTestServer::Reply reply;
    reply.status = next.httpStatus;
    reply.stallMillis = next.stallMillis;
    reply.truncateAfter = next.truncateAfter;
    reply.garbage = next.garbage;
    // The oversized body is plain spaces, with no envelope and nothing enciphered.
    if (next.huge) {
        reply.body.assign(HugeBytes, ' ');
        return reply;
    }
    Json envelope;
    // A scripted result takes the place of the one the caller worked out.
    envelope["result"] = next.result.value_or(result);
    if (next.withoutData || payload.empty())
        envelope["data"] = nullptr;
    else
        envelope["data"] = AES::AESEncrypt256(payload, key).value_or("");
    reply.body = envelope.dump();
    return reply;
}

HttpTestServer::Reply RewardPointService::Account(const HttpTestServer::Request& request) {
    // Held to the end, so reading the key, granting points and rolling the key form one step. The
    // helpers called below must not take the lock again.
    std::lock_guard guard(lock);
    const bool lookup = request.target == "/GameGetDAccountQzcry";
    const bool post = request.target == "/GameKLUPDQzcry";
    // An unknown target uses up no scripted step and is not recorded.
    if (!lookup && !post) {
        HttpTestServer::Reply missing;
        missing.status = 404;
        return missing;
    }
    const Next next = PopFront(lookup ? lookups : posts).value_or(Next{});
    // The reply is enciphered with this same key, even after the current key has rolled, because
    // the client learns the new key only from that reply.
    Seen s{request.target, request.body, "", lookup ? options.signKey : currentKey};
    const Json envelope = Json::parse(request.body, nullptr, false);
    if (envelope.is_object() && envelope.contains("data") && envelope["data"].is_string())
        s.plain = AES::AESDecrypt256(envelope["data"].get<std::string>(), s.keyUsed).value_or("");
    seen.push_back(s);
    const Json inner = Json::parse(s.plain, nullptr, false);
    // Data that is missing or does not decipher leaves the plain text empty, which fails to parse
    // and ends here with the key unchanged.
    if (!inner.is_object()) return Answer(next, ResultIncorrectParameter, "", s.keyUsed);

    const std::string rolled = next.handOut.value_or(NewKey());
    if (lookup) {
        // A missing number reads as -1.
        const bool known = inner.value("cSN", int64_t{-1}) == options.cSN && inner.value("gSN", int64_t{-1}) == options.gSN;
        Json account;
        account["dAccountSN"] = options.accountSN;
        account["auk"] = rolled;
        if (!known) return Answer(next, ResultAccountNotFound, "", s.keyUsed);
        if (Delivers(next)) currentKey = rolled;
        return Answer(next, ResultOk, account.dump(), s.keyUsed);
    }
    const int asked = inner.value("kl", 0);
    // Caps the request at what is left of the daily limit and never goes below zero. With a limit
    // of 100 and 80 granted, asking for 50 gives min(50, 20) = 20.
    int grant = std::max(0, std::min(asked, options.dailyLimit - granted));
    const int result = next.result.value_or(ResultOk);
    // A scripted failure grants nothing, but the key still rolls if the reply is delivered.
    if (result != ResultOk) grant = 0;
    // Counted whether or not the reply arrives, so a lost reply still uses up the allowance.
    granted += grant;
    Json points;
    points["kl"] = grant;
    points["overUserKL"] = 0;
    points["overGameKL"] = 0;
    points["auk"] = rolled;
    if (Delivers(next)) currentKey = rolled;
    return Answer(next, result, points.dump(), s.keyUsed);
}

// Records the body as sent and answers in plain JSON without any key. Only the step's status,
// stall and garbage settings take effect here.
HttpTestServer::Reply RewardPointService::Daily(const HttpTestServer::Request& request) {
    std::lock_guard guard(lock);
    dailyBodies.push_back(request.body);
    const Next next = PopFront(dailies).value_or(Next{});
    HttpTestServer::Reply reply;
    reply.status = next.httpStatus;
    reply.stallMillis = next.stallMillis;
    reply.garbage = next.garbage;
    reply.body = R"({"result":1})";
    return reply;
}
