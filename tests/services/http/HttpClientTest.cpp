/*
 * Tests the HTTP client against a small local server whose scripted replies can be slow, huge, cut
 * short or garbage. Send queues a request and returns at once; the answer is delivered through a
 * callback while frames are stepped. A typical test starts a server with a script, posts through
 * Ask, and checks the reply's ok flag, status, body or failure text. Certificates are made just
 * for the TLS test, and MakeAuthority must run before the server starts with them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>
#include <unistd.h>

#include "http_server/HttpTestServer.h"
#include "http_server/TestAuthority.h"
#include "platform/net/HttpClient.h"
#include "support/FrameDriver.h"

namespace {

using platform::HttpClient;
using platform::HttpReply;
using platform::HttpRequest;
using Reply = HttpTestServer::Reply;
using Request = HttpTestServer::Request;
using namespace std::chrono_literals;

// Far more than any answer needs; the loops below end long before on a working client.
constexpr auto WallLimit = 8s;

// Holds one server at a time and the optional certificate folder. Clients are created by the tests
// themselves, since their lifetime and their trusted roots are part of what is tested.
class HttpClientTest : public FrameDriver {
protected:
    // Starts a plain server answering every request by `script`.
    uint16_t Serve(HttpTestServer::Script script, bool tls = false) {
        HttpTestServer::Options o;
        // Bounds the server's life, so a hung test does not leave it running for good.
        o.lifetimeSeconds = 60;
        if (tls) {
            o.certificateFile = authority.certificateFile;
            o.keyFile = authority.keyFile;
        }
        // Starting again replaces the previous server, which lets one test serve a new reply per
        // case.
        server.emplace(o, std::move(script));
        const uint16_t port = server->Start();
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        EXPECT_NE(port, 0);
        return port;
    }
    // The default timeout of 3 s is well under the 8 s wall limit, so a silent server ends as a
    // failed reply and not as no reply.
    static HttpRequest Post(const std::string& url, std::string body, std::chrono::milliseconds timeout = 3s) {
        HttpRequest r;
        r.url = url;
        r.contentType = "application/json";
        r.body = std::move(body);
        r.timeout = timeout;
        return r;
    }
    // Sends and steps frames (with a short sleep each) until the answer arrives; counts the frames that ran.
    std::optional<HttpReply> Ask(HttpClient& client, HttpRequest request, int* frames = nullptr) {
        std::optional<HttpReply> got;
        client.Send(std::move(request), [&](const HttpReply& r) { got = r; });
        // The callback must never run inside Send: callers may still be setting up their own state
        // at that point.
        EXPECT_FALSE(got) << "answered inside the call";
        StepUntilAnswered([&] { return got.has_value(); }, WallLimit, frames, 2ms);
        // Empty if the wall limit passed without an answer, so callers assert on it before reading
        // the reply.
        return got;
    }
    void MakeAuthority() {
        folder = std::filesystem::temp_directory_path() / ("tl-http-ca-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(authority.Make(folder.string()));
    }
    void TearDown() override {
        // The server goes first, as it may be using the certificate files that are deleted next.
        // The folder name is empty unless MakeAuthority ran.
        server.reset();
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    std::optional<HttpTestServer> server;
    TestAuthority authority;
    std::filesystem::path folder;
};

std::string Url(uint16_t port, const std::string& path, const char* scheme = "http") {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + path;
}

TEST_F(HttpClientTest, APostCarriesItsBodyAndTheReplyComesBackThroughTheFrameLoop) {
    const uint16_t port = Serve([](const Request& r) {
        Reply reply;
        reply.body = "echo:" + r.body;
        return reply;
    });
    HttpClient client;
    const auto reply = Ask(client, Post(Url(port, "/GameGetDAccountQzcry"), R"({"id":7,"data":"x@y"})"));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ok) << reply->failure;
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, R"(echo:{"id":7,"data":"x@y"})");
    // An answered request no longer counts as pending.
    EXPECT_EQ(client.Pending(), 0);
    const auto seen = server->Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].target, "/GameGetDAccountQzcry");
    EXPECT_EQ(seen[0].headers.at("content-type"), "application/json");
}

TEST_F(HttpClientTest, RequestsGoOutOneAtATimeAndAnswerInOrder) {
    const uint16_t port = Serve([](const Request& r) {
        Reply reply;
        reply.body = r.body;
        // The first is slow: a client running two at once would answer the second first.
        if (r.body == "first") reply.stallMillis = 300;
        return reply;
    });
    HttpClient client;
    std::vector<std::string> answers;
    for (const char* body : {"first", "second", "third"})
        client.Send(Post(Url(port, "/"), body), [&](const HttpReply& r) { answers.push_back(r.body); });
    // Counts the running request as well as those still waiting in the queue.
    EXPECT_EQ(client.Pending(), 3);
    StepUntilAnswered([&] { return answers.size() == 3; }, WallLimit);
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(client.Pending(), 0);
}

// Here ok means that a whole, permitted reply arrived; it does not judge the status. That is why a
// 500 counts as ok while a redirect does not.
TEST_F(HttpClientTest, RepliesThatAreNotWholeOrNotAllowedFail) {
    struct Case {
        const char* name;
        Reply reply;
        bool ok;
        const char* failureContains;
    };
    Reply status500;
    status500.status = 500;
    status500.body = "oops";
    Reply redirect;
    redirect.status = 302;
    // Points at a port where no server of this test listens; the client has to report the redirect
    // instead of following it.
    redirect.headers = {{"Location", "http://127.0.0.1:1/elsewhere"}};
    Reply huge;
    huge.body.assign(10u << 20, 'a');
    Reply justOver;
    // This and the next reply sit on either side of the limit: exactly MaxReplyBytes passes and
    // one byte more fails.
    justOver.body.assign(HttpClient::MaxReplyBytes + 1, 'b');
    Reply exactlyMax;
    exactlyMax.body.assign(HttpClient::MaxReplyBytes, 'c');
    Reply truncated;
    truncated.body = R"({"result":1,"data":"abcdef"})";
    truncated.truncateAfter = 5;
    Reply garbage;
    garbage.garbage = true;
    const Case cases[] = {
        {"HTTP 500 is a whole reply", status500, true, ""},
        {"a redirect is refused", redirect, false, "redirect"},
        {"10 MB is too large", huge, false, "larger"},
        {"one byte over the cap", justOver, false, "larger"},
        {"exactly the cap is fine", exactlyMax, true, ""},
        {"a reply cut short", truncated, false, ""},
        {"bytes that are not HTTP", garbage, false, ""},
    };
    // One client goes through all the cases, so a broken exchange must not spoil the request after
    // it.
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The script refers to the loop's case without copying it, which works because Ask
        // finishes the exchange before the loop moves on.
        const uint16_t port = Serve([&c](const Request&) { return c.reply; });
        const auto reply = Ask(client, Post(Url(port, "/"), "{}"));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->ok, c.ok) << reply->failure;
        if (c.ok) {
            EXPECT_EQ(reply->status, c.reply.status);
            EXPECT_EQ(reply->body.size(), c.reply.body.size());
        } else {
            EXPECT_FALSE(reply->failure.empty());
            // An empty expected text is found in any string, so for those cases this line accepts
            // whatever reason is given.
            EXPECT_NE(reply->failure.find(c.failureContains), std::string::npos) << reply->failure;
        }
    }
}

TEST_F(HttpClientTest, AStalledServerTimesOutWhileFramesKeepRunning) {
    const uint16_t port = Serve([](const Request&) {
        Reply reply;
        // The server stays silent for 5 s while the client allows 400 ms. An answer in under 4 s
        // can therefore come only from the client's own timeout.
        reply.stallMillis = 5000;
        return reply;
    });
    HttpClient client;
    // At 2 ms of sleep per frame, 400 ms leaves room for up to about 200 frames; asking for more
    // than 20 leaves a wide margin for slow machines.
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto reply = Ask(client, Post(Url(port, "/"), "{}", 400ms), &frames);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_LT(took, 4s);
    // Each frame sleeps 2 ms: a client that blocked the frame would have let only a handful run.
    EXPECT_GT(frames, 20);
}

TEST_F(HttpClientTest, OnlyHttpAddressesAreSent) {
    HttpClient client;
    // Local files, other protocols and an empty address are refused. The refusal takes the same
    // path as any reply, on a later frame, since Ask fails if it comes inside the call.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", ""}) {
        SCOPED_TRACE(url);
        const auto reply = Ask(client, Post(url, "{}"));
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->ok);
    }
}

TEST_F(HttpClientTest, ATlsPeerIsVerifiedAgainstTheGivenRoots) {
    MakeAuthority();
    const uint16_t port = Serve([](const Request&) {
        Reply reply;
        reply.body = "secure";
        return reply;
    }, true);
    {
        // This client trusts the root that signed the server's certificate, so the connection is
        // accepted.
        HttpClient trusting(authority.caFile);
        const auto reply = Ask(trusting, Post(Url(port, "/", "https"), "{}"));
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->ok) << reply->failure;
        EXPECT_EQ(reply->body, "secure");
        // Verified by name too: the certificate names 127.0.0.1 and localhost only.
        const auto byName = Ask(trusting, Post("https://localhost:" + std::to_string(port) + "/", "{}"));
        ASSERT_TRUE(byName);
        EXPECT_TRUE(byName->ok) << byName->failure;
    }
    // Neither of these root sets contains the authority that was made for this test, so the same
    // server must be refused.
    for (const std::string& roots : {authority.strangerCaFile, std::string()}) {
        SCOPED_TRACE(roots.empty() ? "system roots" : "an unrelated root");
        HttpClient client(roots);
        const auto reply = Ask(client, Post(Url(port, "/", "https"), "{}"));
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->ok);
    }
}

TEST_F(HttpClientTest, AnswersOfAClientThatIsGoneAreDropped) {
    const uint16_t port = Serve([](const Request&) {
        Reply reply;
        reply.stallMillis = 3000;
        return reply;
    });
    bool called = false;
    const auto start = std::chrono::steady_clock::now();
    {
        HttpClient client;
        // The client's 5 s timeout is longer than the server's 3 s stall, so the timeout cannot be
        // what ends the exchange early. The second request is still queued when the client goes
        // away.
        client.Send(Post(Url(port, "/"), "{}", 5s), [&](const HttpReply&) { called = true; });
        client.Send(Post(Url(port, "/"), "{}", 5s), [&](const HttpReply&) { called = true; });
        // Gives the first request time to get under way, so the destructor meets a running
        // exchange and not just a queue.
        std::this_thread::sleep_for(50ms);
    }
    // Going away stops the running exchange instead of waiting for the stalled server.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);
    // An answer that was queued in spite of the client's end would be delivered during these
    // frames and set the flag.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_FALSE(called);
}

}  // namespace
