/*
 * Carries each partner call from JSON text to an HTTP form and back. HttpsPost enciphers the
 * payload, raises the pending count and shows the overlay. The client's completion passes the
 * reply through PartnerReply::Read to Finish, which lowers the count, tells the subscribers and
 * then runs the call's own completion. The count decides both when the overlay goes and when the
 * HTTP client may be replaced, so each call sent needs exactly one Finish.
 */
#include "services/partner/PellTamselRest.h"

#include <chrono>
#include <utility>

#include "core/crypto/PellCrypt.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/store/Settings.h"
#include "services/ServiceScreens.h"

namespace {

constexpr const char* ObjectName = "PellTamselRest";

std::string PassPhrase() { return platform::Settings::GetString("partner.passPhrase"); }

void ShowLoading(bool show) {
    if (show) ServiceScreens::Get().ShowLoading(LoadingType::Circle, {});
    else ServiceScreens::Get().HideLoading();
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares HttpClient,
// and unique_ptr needs the complete type to delete it.
PellTamselRest::PellTamselRest() = default;
PellTamselRest::~PellTamselRest() = default;

PellTamselRest* PellTamselRest::Instance() {
    if (_instance) return _instance;
    // A component already in the scene under this name is used first; `container` is set only when
    // a new object is created.
    if (platform::GameObject* o = platform::Scene::Current().Find(ObjectName))
        if (auto* c = o->GetComponent<PellTamselRest>()) return _instance = c;
    container = platform::GameObject::Create(ObjectName);
    platform::Scene::Current().DontDestroyOnLoad(container);
    _instance = container->AddComponent<PellTamselRest>();
    return _instance;
}

void PellTamselRest::Awake() {
    // The first component to wake becomes the instance, and a later one does not replace it.
    if (!_instance) _instance = this;
}

platform::HttpClient& PellTamselRest::Client() {
    // A changed CA file takes effect once the calls of the old one have ended.
    const std::string ca = platform::Settings::GetString("partner.caFile");
    if (!http || (ca != caFile && pending == 0)) {
        http = std::make_unique<platform::HttpClient>(ca);
        caFile = ca;
    }
    return *http;
}

void PellTamselRest::OnDestroy() {
    http.reset();
    // The count is about to be zeroed, so the overlay raised for the pending calls has to come
    // down here.
    if (pending > 0) ShowLoading(false);
    pending = 0;
    if (_instance == this) {
        _instance = nullptr;
        container = nullptr;
    }
}

int PellTamselRest::AddTamselResponse(PellTamselRestDelegate handler) {
    // Numbers grow by one with each subscription and are not handed out again after a removal, so
    // an old number cannot remove a newer handler.
    handlers.emplace_back(nextHandler, std::move(handler));
    return nextHandler++;
}

void PellTamselRest::RemoveTamselResponse(int subscription) {
    std::erase_if(handlers, [subscription](const auto& h) { return h.first == subscription; });
}

platform::HttpRequest PellTamselRest::getRequest() const {
    platform::HttpRequest request;
    request.url = platform::Settings::GetString("partner.url");
    request.method = "POST";
    request.contentType = "application/x-www-form-urlencoded";
    request.timeout = std::chrono::milliseconds(platform::Settings::GetInt("partner.timeoutMillis", DefaultTimeoutMillis));
    return request;
}

std::string PellTamselRest::FormBody(std::string_view funcName, std::string_view data, std::size_t length) {
    std::string body = std::string("serviceName=") + serviceName;
    body += "&function=";
    body += funcName;
    body += "&data=";
    body += data;
    body += "&length=" + std::to_string(length);
    return body;
}

// Counts one unit per lead byte, or two for a four-byte sequence. An ASCII letter, a three-byte
// Hangul syllable and a four-byte emoji take 8 bytes and give 1 + 1 + 2 = 4.
std::size_t PellTamselRest::Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte
        units += c >= 0xF0 ? 2 : 1;        // four-byte sequences are surrogate pairs
    }
    return units;
}

void PellTamselRest::post(int id, const std::string& funcName, const std::string& jsonStr, Done done) {
    HttpsPost(id, funcName, jsonStr, std::move(done));
}

void PellTamselRest::HttpsPost(int id, const std::string& funcName, const std::string& jsonStr, Done done) {
    // Fetched before the count goes up, so this call does not itself hold back a change of the CA
    // file.
    platform::HttpClient& client = Client();
    // The completion keeps this copy, so the reply is deciphered with the phrase its request used
    // even if the setting changes in between.
    const std::string pass = PassPhrase();
    platform::HttpRequest request = getRequest();
    const std::string data = PellUtil::PellCrypt::AESEncrypt256(jsonStr, pass, ivSize);
    // The length is that of the plain JSON, not of the enciphered data.
    request.body = FormBody(funcName, data, Utf16Length(jsonStr));
    ++pending;
    ShowLoading(true);
    client.Send(std::move(request), [this, id, pass, done = std::move(done)](const platform::HttpReply& reply) {
        Finish(id, PartnerReply::Read(reply, pass), done);
    });
}

void PellTamselRest::Finish(int id, const PartnerReply& outcome, const Done& done) {
    // Lowered before the completion runs. If that completion sends the next call, the count goes
    // 1, 0, 1, and the test at the end leaves the overlay up between the two.
    --pending;
    if (!outcome.ok) platform::Log::Warning("partner call " + std::to_string(id) + " failed: " + outcome.text);
    if (outcome.notify) {
        // A copy: a handler may subscribe or unsubscribe while it runs.
        const auto current = handlers;
        for (const auto& [number, handler] : current) handler(id, outcome.text);
    }
    if (done) done(outcome.ok, outcome.text);
    // The overlay goes when nothing more runs (a completion may have sent the next call).
    if (pending == 0) ShowLoading(false);
}
