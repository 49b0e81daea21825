#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "http_server/HttpTestServer.h"

// The partner platform as the tests and a developer need it, on loopback: one endpoint that takes the form POST,
// checks its fields, deciphers the payload with the pass phrase and answers each function enciphered the same
// way. It keeps a mailbox per user, the coupons it knows and one backup per user id. What the next replies do
// can be scripted: a stall, an empty body, an HTTP error, a body that fails its check, or a plain text of its own.
class PartnerService {
public:
    struct Options {
        std::string passPhrase;
        int lifetimeSeconds = 600;
        uint16_t port = 0;  // 0 takes a free port
        std::string certificateFile;  // both set: HTTPS
        std::string keyFile;
        int welcomeGold = 0;  // > 0: a user's first mail list holds one mail of this much gold
    };
    struct Mail {
        std::string mailId, message, sender, item;
    };
    struct Next {
        int httpStatus = 200;
        int stallMillis = 0;
        bool emptyBody = false;
        bool badCheck = false;                 // a reply whose digest does not match
        std::optional<std::string> plain;      // answer this text (enciphered) instead of the service's own
    };
    // One request as the service read it.
    struct Seen {
        std::string body;      // the form as sent
        std::string function;
        std::string plain;     // the deciphered payload ("" when it did not decipher)
        std::string length;    // the form's length field
        std::string contentType;
    };

    explicit PartnerService(Options options);
    ~PartnerService();

    bool Start();
    uint16_t Port() const;
    // The endpoint address ("http[s]://127.0.0.1:<port>/quillmoss").
    std::string Url() const;
    void Wait();

    // Service state (any thread).
    void AddMail(const std::string& userId, Mail mail);
    void AddCoupon(const std::string& coupon, int detail, const std::string& item);
    // A backup kept for `uid` as the client's field would carry it (Base64 of the enciphered save).
    void SetBackup(const std::string& uid, const std::string& data);
    std::optional<std::string> Backup(const std::string& uid) const;
    void Script(Next next);
    std::vector<Seen> Exchanges() const;
    std::vector<std::string> DeletedMails() const;

    // The form fields of a body ("a=b&c=d", values as they stand, split at the first "=").
    static std::map<std::string, std::string> Fields(const std::string& body);

private:
    HttpTestServer::Reply Answer(const HttpTestServer::Request& request);
    std::string Handle(const std::string& function, const std::string& plain);

    Options options;
    mutable std::mutex lock;
    std::map<std::string, std::vector<Mail>> mailboxes;
    std::map<std::string, std::pair<int, std::string>> coupons;
    std::map<std::string, std::string> backups;
    std::map<std::string, bool> greeted;
    std::deque<Next> script;
    std::vector<Seen> seen;
    std::vector<std::string> deleted;
    std::unique_ptr<HttpTestServer> server;
};
