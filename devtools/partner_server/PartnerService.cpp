/*
 * Answers enciphered form posts with mail, coupon and backup replies held in memory. Start
 * launches an HttpTestServer whose callback runs Answer, which splits the form, deciphers its
 * data, records the exchange and takes the next scripted step. Unless the step supplies its own
 * outcome, Handle works on the deciphered JSON, and the result goes back enciphered with the same
 * pass phrase. One mutex guards the mailboxes, coupons, backups, script and records, so tests may
 * change them while requests run. Before Start, Port gives 0 and Wait returns at once.
 */
#include "partner_server/PartnerService.h"

#include <nlohmann/json.hpp>

#include "core/crypto/PellCrypt.h"

namespace {
using Json = nlohmann::ordered_json;
// Deciphering and enciphering both take this value, so requests and replies must change together.
constexpr int IvSize = 32;

std::string Ok(bool success) { return Json{{"success", success}}.dump(); }
}  // namespace

PartnerService::PartnerService(Options o) : options(std::move(o)) {}
PartnerService::~PartnerService() = default;

bool PartnerService::Start() {
    HttpTestServer::Options o;
    o.lifetimeSeconds = options.lifetimeSeconds;
    o.port = options.port;
    o.certificateFile = options.certificateFile;
    o.keyFile = options.keyFile;
    // The callback keeps a pointer to this object, so the service must stay in place while the
    // server exists. The server is the last member declared and is therefore destroyed first,
    // before the state that Answer uses.
    server = std::make_unique<HttpTestServer>(o, [this](const HttpTestServer::Request& r) { return Answer(r); });
    return server->Start() != 0;
}

uint16_t PartnerService::Port() const { return server ? server->Port() : 0; }

std::string PartnerService::Url() const {
    // One of the two files alone still gives an http address.
    const bool tls = !options.certificateFile.empty() && !options.keyFile.empty();
    return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(Port()) + "/quillmoss";
}

void PartnerService::Wait() {
    if (server) server->Wait();
}

void PartnerService::AddMail(const std::string& userId, Mail mail) {
    std::lock_guard<std::mutex> g(lock);
    mailboxes[userId].push_back(std::move(mail));
}

void PartnerService::AddCoupon(const std::string& coupon, int detail, const std::string& item) {
    std::lock_guard<std::mutex> g(lock);
    coupons[coupon] = {detail, item};
}

void PartnerService::SetBackup(const std::string& uid, const std::string& data) {
    std::lock_guard<std::mutex> g(lock);
    backups[uid] = data;
}

std::optional<std::string> PartnerService::Backup(const std::string& uid) const {
    std::lock_guard<std::mutex> g(lock);
    const auto it = backups.find(uid);
    if (it == backups.end()) return std::nullopt;
    return it->second;
}

// Steps are used first in, first out, one per request; a request that is then refused uses one up
// too.
void PartnerService::Script(Next next) {
    std::lock_guard<std::mutex> g(lock);
    script.push_back(std::move(next));
}

std::vector<PartnerService::Seen> PartnerService::Exchanges() const {
    std::lock_guard<std::mutex> g(lock);
    return seen;
}

std::vector<std::string> PartnerService::DeletedMails() const {
    std::lock_guard<std::mutex> g(lock);
    return deleted;
}

// Pieces without "=" are dropped and a repeated name keeps its last value. Splitting at the first
// "=" keeps Base64 padding: "data=ab==" gives "ab==".
std::map<std::string, std::string> PartnerService::Fields(const std::string& body) {
    std::map<std::string, std::string> out;
    std::size_t at = 0;
    // The last piece ends at body.size(), which moves the position one past it and ends the loop.
    // An empty body makes one pass and adds nothing.
    while (at <= body.size()) {
        const std::size_t end = std::min(body.find('&', at), body.size());
        const std::string pair = body.substr(at, end - at);
        const std::size_t eq = pair.find('=');
        if (eq != std::string::npos) out[pair.substr(0, eq)] = pair.substr(eq + 1);
        at = end + 1;
    }
    return out;
}

HttpTestServer::Reply PartnerService::Answer(const HttpTestServer::Request& request) {
    auto fields = Fields(request.body);
    Seen s;
    s.body = request.body;
    // A field that was not sent reads as an empty string here, since operator[] creates it.
    s.function = fields["function"];
    s.length = fields["length"];
    const auto type = request.headers.find("content-type");
    if (type != request.headers.end()) s.contentType = type->second;
    s.plain = PellUtil::PellCrypt::AESDecrypt256(fields["data"], options.passPhrase, IvSize);
    while (!s.plain.empty() && s.plain.back() == '\0') s.plain.pop_back();

    Next next;
    {
        // The lock must be released before Handle is called, because Handle takes the same
        // non-recursive mutex.
        std::lock_guard<std::mutex> g(lock);
        seen.push_back(s);
        if (!script.empty()) {
            next = script.front();
            script.pop_front();
        }
    }
    HttpTestServer::Reply reply;
    reply.contentType = "text/plain";
    reply.status = next.httpStatus;
    reply.stallMillis = next.stallMillis;
    // Comes before the field check, so a scripted empty body keeps its scripted status even for a
    // bad request.
    if (next.emptyBody) return reply;
    // The 400 replaces the scripted status. A payload that did not decipher ends here as well.
    if (fields["serviceName"] != "quillmoss" || s.plain.empty()) {
        reply.status = 400;
        return reply;
    }
    // A scripted text bypasses Handle, so the request changes no mailbox or backup.
    const std::string plain = next.plain ? *next.plain : Handle(s.function, s.plain);
    reply.body = PellUtil::PellCrypt::AESEncrypt256(plain, options.passPhrase, IvSize);
    if (next.badCheck && !reply.body.empty()) {
        // Flip one character of the Base64 text's first block: the digest no longer matches.
        reply.body[0] = reply.body[0] == 'A' ? 'B' : 'A';
    }
    return reply;
}

std::string PartnerService::Handle(const std::string& function, const std::string& plain) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and is answered as a failure.
    const Json in = Json::parse(plain, nullptr, false);
    if (!in.is_object()) return Ok(false);
    // A key that is missing or not a string reads as "".
    auto text = [&](const char* key) { return in.contains(key) && in[key].is_string() ? in[key].get<std::string>() : std::string(); };
    std::lock_guard<std::mutex> g(lock);
    if (function == "getMailList") {
        Json list = Json::array();
        const std::string user = text("userId");
        // The flag outlives the mail, so a deleted welcome mail does not come back. With
        // welcomeGold 500, user "u1" gets mail "welcome-u1" with item "500".
        if (options.welcomeGold > 0 && !greeted[user]) {
            greeted[user] = true;
            mailboxes[user].push_back({"welcome-" + user, "Welcome!", "Tessaloom", std::to_string(options.welcomeGold)});
        }
        for (const Mail& m : mailboxes[text("userId")])
            list.push_back({{"mailId", m.mailId}, {"message", m.message}, {"sender", m.sender}, {"confirmation", "N"}, {"item", m.item}});
        return Json{{"result", list}}.dump();
    }
    // Only checks that a recipient is given; no mail is stored. The key must be spelled as it is
    // here.
    if (function == "sendMail") return Ok(!text("reciverId").empty());
    if (function == "deleteMail") {
        const std::string id = text("mailId");
        // The request's user is not consulted: all mailboxes are searched and the first match is
        // removed. Returning right after the erase avoids using the invalidated iterator.
        for (auto& [user, box] : mailboxes)
            for (auto it = box.begin(); it != box.end(); ++it)
                if (it->mailId == id) {
                    box.erase(it);
                    deleted.push_back(id);
                    return Ok(true);
                }
        return Ok(false);
    }
    if (function == "confirmCoupon") {
        // Looking a coupon up does not use it up, so it can be confirmed again.
        const auto it = coupons.find(text("coupon"));
        if (it == coupons.end()) return Json{{"success", false}, {"detail", 0}, {"item", ""}}.dump();
        return Json{{"success", true}, {"detail", it->second.first}, {"item", it->second.second}}.dump();
    }
    if (function == "userDataBackup") {
        const std::string uid = text("uid"), data = text("data");
        if (uid.empty() || data.empty()) return Json{{"success", false}, {"info", 1}, {"detail", "missing"}}.dump();
        // A later backup replaces the earlier one for the same uid.
        backups[uid] = data;
        return Json{{"success", true}, {"info", 0}, {"detail", ""}}.dump();
    }
    if (function == "userDataRestore") {
        const auto it = backups.find(text("uid"));
        if (it == backups.end()) return Json{{"success", false}, {"info", 2}, {"detail", ""}}.dump();
        return Json{{"success", true}, {"info", 0}, {"detail", it->second}}.dump();
    }
    return Ok(false);
}
