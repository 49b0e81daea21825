#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "services/partner/PartnerReply.h"

namespace platform {
class GameObject;
class HttpClient;
struct HttpReply;
struct HttpRequest;
}  // namespace platform

// The partner platform's transport: one form POST per call to the endpoint of the settings ("partner.url"),
// its JSON payload enciphered with the pass phrase "partner.passPhrase"; the reply checked, deciphered and
// handed to the call's own completion, exactly once, and to the subscribers of OnTamselResponse. Calls run off
// the main thread one at a time in order (TLS peers verified, "partner.caFile" or the system's roots); their
// completions come through the frame loop. The loading overlay is up while a call runs.
class PellTamselRest : public platform::Component {
public:
    using PellTamselRestDelegate = std::function<void(int id, const std::string& resJson)>;
    // ok: the reply passed its check and deciphered; `text` is then its plain JSON text, else why it failed.
    using Done = std::function<void(bool ok, const std::string& text)>;

    static constexpr int ivSize = 32;
    static constexpr const char* serviceName = "quillmoss";
    // The whole exchange's limit unless the settings' "partner.timeoutMillis" says otherwise.
    static constexpr int DefaultTimeoutMillis = 10000;
    static constexpr const char* ErrorEmptyReply = PartnerReply::ErrorEmptyReply;

    static inline PellTamselRest* _instance = nullptr;
    static inline platform::GameObject* container = nullptr;
    // The component in the scene, else a new object "PellTamselRest" kept across scene loads.
    static PellTamselRest* Instance();

    // Subscribes a handler of every reply (the id of its call and its text); the number removes it.
    int AddTamselResponse(PellTamselRestDelegate handler);
    void RemoveTamselResponse(int subscription);

    // A POST to the endpoint with the form content type (no body yet).
    platform::HttpRequest getRequest() const;
    void post(int id, const std::string& funcName, const std::string& jsonStr, Done done = {});
    void HttpsPost(int id, const std::string& funcName, const std::string& jsonStr, Done done = {});
    // Calls sent whose completion has not run yet.
    int Pending() const { return pending; }

    // ---- The wire form (also for the test service) ----
    // "serviceName=quillmoss&function=<name>&data=<data>&length=<length>", the values as they stand.
    static std::string FormBody(std::string_view funcName, std::string_view data, std::size_t length);
    // The length of UTF-8 text in UTF-16 code units.
    static std::size_t Utf16Length(std::string_view utf8);

    PellTamselRest();
    ~PellTamselRest() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Finish(int id, const PartnerReply& outcome, const Done& done);
    platform::HttpClient& Client();
    std::unique_ptr<platform::HttpClient> http;
    std::string caFile;
    std::vector<std::pair<int, PellTamselRestDelegate>> handlers;
    int nextHandler = 1;
    int pending = 0;
};
