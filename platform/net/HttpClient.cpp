/*
 * Runs HTTP exchanges through libcurl, which block, on a worker thread so that Send does not wait
 * for the network. Send wraps the callback and queues it with its request; the worker takes one
 * job at a time, runs Exchange and posts the reply to the Mailbox, where the callback runs if the
 * client still lives. The worker and the posted replies hold the Shared block by shared_ptr, so it
 * can outlast the client. Its lock guards the queue and stopping, while cancelled is atomic
 * because Progress reads it during a transfer.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/sdk/Mailbox.h"

namespace platform {

namespace {

constexpr long FirstRedirectStatus = 300;
// Statuses 300 to 399 make the exchange fail, but a 404 is an ok reply, so callers must look at
// the status too.
constexpr long FirstNonRedirectStatus = 400;

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    std::string body;
    bool tooLarge = false;
    const std::atomic<bool>* cancelled = nullptr;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Exactly 1048576 bytes still pass; with 1048000 held, a chunk of 1000 would make 1049000 and
    // is refused before it is stored.
    if (t->body.size() + n > HttpClient::MaxReplyBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A non-zero result makes curl_easy_perform end with CURLE_ABORTED_BY_CALLBACK, which Exchange
    // reports as cancelled.
    return t->cancelled && t->cancelled->load() ? 1 : 0;
}

HttpReply Fail(std::string why) {
    HttpReply r;
    r.failure = std::move(why);
    return r;
}

}  // namespace

HttpReply HttpClient::Exchange(const HttpRequest& request, const std::string& caFile,
                               const std::atomic<bool>* cancelled) {
    if (request.url.rfind("http://", 0) != 0 && request.url.rfind("https://", 0) != 0)
        return Fail("not an http or https address");
    if (request.method != "POST" && request.method != "GET") return Fail("unsupported method " + request.method);
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) return Fail("the HTTP library could not start a transfer");

    Transfer transfer;
    transfer.cancelled = cancelled;
    char error[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    if (!request.contentType.empty())
        headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
    headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its time-outs, which do not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    // Refuses a reply early when its declared length is too large; Collect catches one that
    // declares no length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxReplyBytes));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps only the pointer, so the body must stay unchanged until curl_easy_perform
        // returns; the explicit size lets it contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    // Tested before the general error, because a stop from Collect would otherwise be reported as
    // a plain write error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return Fail("the reply is larger than " + std::to_string(MaxReplyBytes) + " bytes");
    if (code == CURLE_ABORTED_BY_CALLBACK) return Fail("cancelled");
    if (code != CURLE_OK) return Fail(error[0] ? std::string(error) : std::string(curl_easy_strerror(code)));
    if (status >= FirstRedirectStatus && status < FirstNonRedirectStatus)
        return Fail("redirect refused (HTTP " + std::to_string(status) + ")");
    HttpReply reply;
    reply.ok = true;
    reply.status = status;
    reply.body = std::move(transfer.body);
    return reply;
}

struct HttpClient::Shared {
    std::string caFile;
    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::pair<HttpRequest, Done>> queue;
    bool stopping = false;
    std::atomic<bool> cancelled{false};
    // Read and written on the main thread only: answers of a gone client are dropped.
    bool alive = true;
};

HttpClient::HttpClient(std::string caFile) : shared(std::make_shared<Shared>()) {
    shared->caFile = std::move(caFile);
    worker = std::thread([s = shared] {
        for (;;) {
            std::pair<HttpRequest, Done> job;
            {
                std::unique_lock guard(s->lock);
                s->wake.wait(guard, [&] { return s->stopping || !s->queue.empty(); });
                if (s->stopping) return;
                job = std::move(s->queue.front());
                s->queue.pop_front();
            }
            // The lock is not held here, so Send can queue more while a transfer runs.
            HttpReply reply = Exchange(job.first, s->caFile, &s->cancelled);
            Mailbox::Post([s, done = std::move(job.second), reply = std::move(reply)] {
                if (s->alive && done) done(reply);
            });
        }
    });
}

HttpClient::~HttpClient() {
    shared->alive = false;
    {
        std::lock_guard guard(shared->lock);
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // going to sleep.
        shared->stopping = true;
        shared->queue.clear();
    }
    // Makes Progress stop the running transfer; without it the join could last until the request's
    // time limit.
    shared->cancelled = true;
    shared->wake.notify_all();
    if (worker.joinable()) worker.join();
}

void HttpClient::Send(HttpRequest request, Done done) {
    ++pending;
    Done counted = [this, done = std::move(done)](const HttpReply& reply) {
        // Counted down before the callback runs, so Pending read inside it leaves out the answer
        // being delivered.
        --pending;
        if (done) done(reply);
    };
    {
        std::lock_guard guard(shared->lock);
        shared->queue.emplace_back(std::move(request), std::move(counted));
    }
    shared->wake.notify_one();
}

}  // namespace platform
