#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "http_server/HttpTestServer.h"

// The reward-point service as the tests and a developer need it, on loopback: the account lookup and the point
// post on one port, the daily login on another, plain HTTP or HTTPS. Lookups and posts are decrypted and checked
// as the service does; every reply that hands the client its data rolls the post key (one without data, cut short,
// refused or not HTTP leaves the key as it was). What the next replies do can be scripted: a result code, a stall,
// a cut-off, a huge body or bytes that are not HTTP.
class RewardPointService {
public:
    struct Options {
        std::string signKey;  // 32 characters
        int64_t cSN = 0;
        int64_t gSN = 0;
        int64_t accountSN = 7000123;
        int dailyLimit = 100;  // points the service grants per day before it grants fewer
        int lifetimeSeconds = 600;
        uint16_t accountPort = 0;  // 0 takes a free port
        uint16_t dailyLoginPort = 0;
        std::string certificateFile;  // both set: HTTPS
        std::string keyFile;
    };
    // One scripted reply; what is not set behaves as the service would.
    struct Next {
        std::optional<int> result;   // the result code to answer
        bool withoutData = false;    // a reply with "data": null
        int httpStatus = 200;
        int stallMillis = 0;
        long truncateAfter = -1;
        bool huge = false;           // a 10 MB body
        bool garbage = false;
        std::optional<std::string> handOut;  // the key the reply's data hands out instead of a fresh one
    };
    // What the service read in one lookup or post.
    struct Seen {
        std::string path;
        std::string body;       // as sent
        std::string plain;      // the decrypted inner record ("" when it did not decrypt)
        std::string keyUsed;    // the key it decrypted with
    };

    explicit RewardPointService(Options options);
    ~RewardPointService();

    // Starts both servers; false when either could not bind.
    bool Start();
    uint16_t AccountPort() const;
    uint16_t DailyLoginPort() const;
    // Blocks until both servers have stopped (at the end of their lifetime).
    void Wait();

    // Queues how the next lookup, post or daily login answers (any thread).
    void ScriptLookup(Next next);
    void ScriptPost(Next next);
    void ScriptDailyLogin(Next next);

    std::vector<Seen> Exchanges() const;
    std::vector<std::string> DailyLoginBodies() const;
    // The post key the last reply handed out ("" before any).
    std::string CurrentKey() const;
    int GrantedToday() const;

private:
    HttpTestServer::Reply Account(const HttpTestServer::Request& request);
    HttpTestServer::Reply Daily(const HttpTestServer::Request& request);
    HttpTestServer::Reply Answer(const Next& next, int result, const std::string& payload, const std::string& key);
    std::string NewKey();

    Options options;
    mutable std::mutex lock;
    std::deque<Next> lookups, posts, dailies;
    std::vector<Seen> seen;
    std::vector<std::string> dailyBodies;
    std::string currentKey;
    int granted = 0;
    uint64_t keyCounter = 0;
    std::unique_ptr<HttpTestServer> account, daily;
};
