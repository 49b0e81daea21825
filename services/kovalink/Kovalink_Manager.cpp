/*
 * Drives the reward-point exchanges through one queue. Enqueue adds a job and starts a coroutine,
 * SendFront builds the request of the front job, and OnReply removes that job, passes it to its
 * Finish method and starts the next. Set-up runs in a chain: sign-in gives the player's ID, then
 * comes the daily login, then the lookup, which supplies the account number and key that posts
 * need. Awake has to load the endpoints before a request is built. Screens and the save are
 * reached through hooks, which are tested before each call.
 */
#include "services/kovalink/Kovalink_Manager.h"

#include <utility>

#include "core/crypto/AES.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/util/Debug.h"
#include "platform/net/HttpClient.h"
#include "platform/object/Application.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/time/WaitFor.h"
#include "services/gameservice/GPGS_Manager.h"
#include "services/kovalink/KovalinkPackets.h"
#include "services/kovalink/KovalinkResultMessage.h"
#include "services/kovalink/Kovalink_Icon.h"

namespace {
constexpr const char* KovalinkPackage = "com.velmora.kovalink";
constexpr const char* ManagerObjectName = "Kovalink_Manager";
}  // namespace

// The shared box holds a plain pointer to this object. The sign-in callback keeps a weak reference
// to the box, so it can tell whether the client still exists without prolonging its life.
Kovalink_Manager::Kovalink_Manager() : self(std::make_shared<Kovalink_Manager*>(this)) {}
Kovalink_Manager::~Kovalink_Manager() {
    *self = nullptr;
    // Tested first, so that destroying another instance does not clear the pointer to the cached
    // one.
    if (cached == this) cached = nullptr;
}

// A failed search is not remembered: the scene is searched again on the next call, and the result
// may be null.
Kovalink_Manager* Kovalink_Manager::Instance() {
    if (cached) return cached;
    if (platform::GameObject* o = platform::Scene::Current().Find(ManagerObjectName))
        cached = o->GetComponent<Kovalink_Manager>();
    return cached;
}

void Kovalink_Manager::Awake() {
    endpoints = KovalinkEndpoints::FromSettings();
    _isLive = endpoints.live;
    // The listener reports pausing, the handler expects focus, hence the negation. It holds a
    // plain `this`, so OnDestroy has to remove it.
    pauseListener = platform::Application::AddPauseListener([this](bool paused) { OnApplicationFocus(!paused); });
}

void Kovalink_Manager::OnDestroy() {
    platform::Application::RemovePauseListener(pauseListener);
    // The reply callback given to http uses a plain `this` and takes jobs.front(), so http goes
    // before the queue is emptied.
    http.reset();
    jobs.clear();
    if (cached == this) cached = nullptr;
}

// May be null, so callers test it; the daily login then relies on the stored preferences alone.
GameData* Kovalink_Manager::Save() const { return hooks.gameData ? hooks.gameData() : nullptr; }

void Kovalink_Manager::Notice(const std::string& text) {
    if (hooks.notice) hooks.notice(text, nullptr, nullptr);
}

// ---- Set-up and sign-in -----------------------------------------------------------------------------------------

void Kovalink_Manager::initialize() {
    if (_isDisable) {
        DisableKovalink();
        return;
    }
    // Set-up runs once; later calls must not reset the login state or sign in again.
    if (_isInit) return;
    SetButtonState(false);
    SetMakerState(false);
    _isGPGSLogin = false;
    _isInit = true;
    _isLogin = false;
    SetKLIconState(true);
    // The callback runs after the daily login exchange has ended, so the lookup is queued behind
    // it and not beside it.
    KL_GPGSLogin([this](bool success) {
        if (!success) return;
        Debug::Log("[Kovalink]SocialLogin Success!");
        RequestGetAccountSN([this](bool ok) { SetButtonState(ok); });
    });
}

void Kovalink_Manager::DisableKovalink() {
    for (Kovalink_Icon* icon : {_WorldMap_Icon, _GameResult_Icon})
        if (icon) icon->Destroy();
    for (platform::GameObject* o : _KLIcons)
        if (o) o->SetActive(false);
    // The lookup, daily login and post requests test this flag first and return without running
    // their callbacks.
    _isDisable = true;
}

void Kovalink_Manager::KL_GPGSLogin(std::function<void(bool)> done) {
    // One sign-in at a time: a call made while another is pending is dropped together with its
    // callback.
    if (_isGPGSLogin) return;
    _isGPGSLogin = true;
    // The sign-in may answer after the client is gone (a scene torn down meanwhile).
    GPGS_Manager::LoginGPGS([alive = std::weak_ptr<Kovalink_Manager*>(self), done = std::move(done)](
                                bool success, const std::string& error) {
        // The lock fails once the client has released the box; a box still held but emptied by the
        // destructor is caught by the second test.
        const auto me = alive.lock();
        if (!me || !*me) return;
        (*me)->SignedIn(success, error, done);
    });
}

void Kovalink_Manager::SignedIn(bool success, const std::string& error, const std::function<void(bool)>& done) {
    // Cleared before either outcome is handled, so that a later attempt can start.
    _isGPGSLogin = false;
    if (!success) {
        // With the ID empty, the next RequestGetAccountSN signs in again instead of queueing a
        // lookup at once.
        _gameAccountTypeID.clear();
        Notice(KovalinkResultMessage::CancelGpgsLogin);
        Debug::LogError("[KL]GPGS_LOGIN_ERR: " + error);
        return;
    }
    _gameAccountTypeID = GPGS_Manager::GetIDGPGS();
    Debug::Log("[KL]KL_GPGSLogin: Request Daily Login");
    // The result of the daily login is ignored on purpose of the chain: `done` reports the
    // sign-in, so a failed daily login does not hold back the lookup.
    Request_DailyLoginReward([done](bool) {
        if (done) done(true);
    });
}

void Kovalink_Manager::RequestGetAccountSN(std::function<void(bool)> done) {
    if (_isDisable) return;
    // A known ID is enough to queue the lookup. Without one the sign-in runs first, and brings its
    // own daily login before the lookup.
    if (!_gameAccountTypeID.empty()) {
        Enqueue({ExchangeKind::Lookup, 0, std::move(done), nullptr});
        return;
    }
    KL_GPGSLogin([this, done = std::move(done)](bool success) {
        if (success) Enqueue({ExchangeKind::Lookup, 0, done, nullptr});
    });
}

void Kovalink_Manager::Request_DailyLoginReward(std::function<void(bool)> done) {
    if (_isDisable) return;
    GameData* save = Save();
    const int day = hooks.networkDayOfMonth ? hooks.networkDayOfMonth() : 0;
    // The save's copy wins when there is a save; otherwise the preferences answer, with day 0 and
    // unchecked as defaults.
    const int storedDay = save ? save->DailyDay : SecurityPlayerPrefs::GetInt(DailyDayKey, 0);
    bool checked = save ? save->DailyDayCheck : SecurityPlayerPrefs::GetBool(DailyCheckKey, false);
    // A different day of the month opens a new daily login. With 14 stored and checked, day 15
    // writes 15 and false to both stores and goes on to send. Both are written so that they agree
    // whichever is read next time.
    if (day != storedDay) {
        SecurityPlayerPrefs::SetInt(DailyDayKey, day);
        SecurityPlayerPrefs::SetBool(DailyCheckKey, false);
        SecurityPlayerPrefs::Save();
        if (save) {
            save->DailyDay = day;
            save->DailyDayCheck = false;
        }
        checked = false;
        Debug::Log("[KL]Request_DailyLoginReward: Already");
    }
    // Already done for this day: the callback runs at once, inside this call, and nothing is
    // queued.
    if (checked) {
        if (done) done(true);
        return;
    }
    Debug::Log("[KL]Request_DailyLoginReward: Requesting");
    Enqueue({ExchangeKind::DailyLogin, 0, std::move(done), nullptr});
}

void Kovalink_Manager::OnApplicationFocus(bool focus) {
    // Coming back during a sign-in or an advert starts no lookup; the sign-in has its own
    // follow-up.
    if (!focus || _isDisable || _isGPGSLogin) return;
    if (hooks.advertPlaying && hooks.advertPlaying()) return;
    RequestGetAccountSN([this](bool ok) { SetButtonState(ok); });
}

// ---- Points -----------------------------------------------------------------------------------------------------

void Kovalink_Manager::PostKL(int point, std::function<void(bool, int)> done) {
    if (_isDisable) return;
    if (_isLogin) {
        Enqueue({ExchangeKind::Post, point, nullptr, std::move(done)});
        return;
    }
    // FinishPost shares this flag for ResultNoLinkedAccount, so whichever of the two comes first
    // uses up the one reset.
    if (!_isNotFoundAccountID_PostKL) {
        _isNotFoundAccountID_PostKL = true;
        if (hooks.resetPopup) hooks.resetPopup();
    }
    SetButtonState(false);
}

// ---- Exchanges, one at a time -----------------------------------------------------------------------------------

void Kovalink_Manager::Enqueue(Job job) {
    // A new lookup stands for the account until its reply: posts asked meanwhile find the player logged out.
    if (job.kind == ExchangeKind::Lookup) _isLogin = false;
    jobs.push_back(std::move(job));
    // `sending` stays true from the first job until the queue runs dry, which keeps a second
    // coroutine from sending the same front job.
    if (!sending) {
        sending = true;
        StartCoroutine(Co_SendNext());
    }
}

platform::Routine Kovalink_Manager::Co_SendNext() {
    // An exchange goes out at the end of the frame that asked for it (or that answered the one before).
    co_await platform::WaitEndOfFrame();
    SendFront();
}

void Kovalink_Manager::SendFront() {
    if (jobs.empty()) {
        sending = false;
        return;
    }
    // Made on the first exchange: a device that never uses the service starts no worker.
    if (!http) http = std::make_unique<platform::HttpClient>(endpoints.caFile);
    // The job stays in the queue while its request is out, so PendingExchanges still counts it;
    // OnReply removes it.
    const Job& job = jobs.front();
    platform::HttpRequest request;
    request.contentType = "application/json";
    // Lookups and posts wait up to 10 seconds; the daily login lowers this to 3, since the lookup
    // of the sign-in chain waits behind it.
    request.timeout = std::chrono::milliseconds(LookupTimeoutMillis);
    switch (job.kind) {
        case ExchangeKind::DailyLogin: {
            Debug::Log("[KL]Send_Request_DailyLoginReward");
            const GameGetDAccountReq req{endpoints.cSN, endpoints.gSN, _gameAccountType, _gameAccountTypeID};
            request.url = endpoints.dailyLoginUrl;
            // This body is the plain record, with neither encryption nor the PacketReq wrapper
            // that the other two kinds use.
            request.body = req.ToPlainJson();
            request.timeout = std::chrono::milliseconds(DailyLoginTimeoutMillis);
            break;
        }
        case ExchangeKind::Lookup: {
            const GameGetDAccountReq req{endpoints.cSN, endpoints.gSN, _gameAccountType, _gameAccountTypeID};
            // The lookup uses the configured sign key because it is the exchange that brings
            // _AuthKey. The encrypted record becomes the data text of an outer object whose id is
            // gSN.
            const auto sealed = AES::AESEncrypt256(req.ToJson(), endpoints.signKey);
            // FailUnsent removes the front job, which leaves `job` dangling, so nothing may touch
            // it after this call.
            if (!sealed) return FailUnsent("the sign key is not 32 bytes");
            request.url = endpoints.lookupUrl;
            request.body = PacketReq{endpoints.gSN, *sealed}.ToJson();
            break;
        }
        case ExchangeKind::Post: {
            const GameKLUPDReq req{endpoints.cSN, endpoints.gSN,     _gameAccountType,
                                   _gameAccountTypeID, job.point, _dAccountSN};
            const auto sealed = AES::AESEncrypt256(req.ToJson(), _AuthKey);
            if (!sealed) return FailUnsent("the key the service handed out is not 32 bytes");
            request.url = endpoints.postUrl;
            // The outer id is the account number here, not gSN as in a lookup.
            request.body = PacketReq{_dAccountSN, *sealed}.ToJson();
            break;
        }
    }
    http->Send(std::move(request), [this](const platform::HttpReply& reply) { OnReply(reply); });
}

void Kovalink_Manager::FailUnsent(std::string why) {
    // A request that cannot be sealed is not sent: it ends as a failed exchange, and the next one takes its turn.
    platform::HttpReply reply;
    reply.failure = std::move(why);
    // Taking the normal reply path keeps the queue moving; the job's callbacks then run inside
    // SendFront, without waiting for the network.
    OnReply(reply);
}

void Kovalink_Manager::OnReply(const platform::HttpReply& reply) {
    // Moved out before the pop destroys it, and popped before its callbacks run, so that a
    // callback can queue new work behind the remaining jobs.
    Job job = std::move(jobs.front());
    jobs.pop_front();
    switch (job.kind) {
        case ExchangeKind::Lookup: FinishLookup(reply, job); break;
        case ExchangeKind::Post: FinishPost(reply, job); break;
        case ExchangeKind::DailyLogin: FinishDailyLogin(reply, job); break;
    }
    // `sending` is still true while the callbacks run. When the daily login's callback queues a
    // lookup, Enqueue therefore only appends it, and the coroutine is started here, once.
    if (jobs.empty()) sending = false;
    else StartCoroutine(Co_SendNext());
}

namespace {

// The reply envelope, or a line naming why it is unusable.
std::optional<PacketRes> ReadEnvelope(const platform::HttpReply& reply, std::string& why) {
    if (!reply.ok) {
        why = reply.failure;
        return std::nullopt;
    }
    // The service's own verdict is the result member in the body, so a reply with status 200 can
    // still be a refusal, such as 10300.
    if (reply.status != 200) {
        why = "HTTP " + std::to_string(reply.status);
        return std::nullopt;
    }
    auto res = PacketRes::FromJson(reply.body);
    if (!res) why = "the reply is not a result envelope";
    return res;
}

}  // namespace

// Reads the envelope, then the encrypted account, then the result code. Enqueue has already set
// _isLogin to false, so each failing path leaves the player logged out and only has to report
// false.
void Kovalink_Manager::FinishLookup(const platform::HttpReply& reply, const Job& job) {
    auto fail = [&](const std::string& why) {
        Debug::LogError("[KL]CO_RequestGetAccountSN_Exception: " + why);
        if (job.done) job.done(false);
    };
    std::string why;
    const auto res = ReadEnvelope(reply, why);
    if (!res) return fail(why);
    std::optional<GameGetDAccountRes> account;
    // Data is decoded before the result is looked at, so a refusal that carries data also replaces
    // the key.
    if (!res->data.empty()) {
        const auto plain = AES::AESDecrypt256(res->data, endpoints.signKey);
        account = plain ? GameGetDAccountRes::FromJson(*plain) : std::nullopt;
        if (!account) return fail("the reply's data does not decode");
        _AuthKey = account->auk;
    }
    if (res->result == ResultOk) {
        // A result of 1 with null or absent data reaches this point without an account and counts
        // as a failure.
        if (!account) return fail("the reply carries no account");
        _dAccountSN = account->dAccountSN;
        _isLogin = true;
        Debug::Log("[KL]AccountSN: " + std::to_string(_dAccountSN));
        if (job.done) job.done(true);
        return;
    }
    if (res->result == ResultAccountNotFound) {
        // During a stage the notice is held back, but the popup is still reset.
        if (!(hooks.inStage && hooks.inStage())) Notice(KovalinkResultMessage::NotFoundAccount);
        if (hooks.resetPopup) hooks.resetPopup();
    } else {
        Debug::LogError("[KL]CO_RequestGetAccountSN_ERR: " + std::to_string(res->result));
    }
    if (job.done) job.done(false);
}

void Kovalink_Manager::FinishPost(const platform::HttpReply& reply, const Job& job) {
    auto fail = [&] {
        if (job.posted) job.posted(false, 0);
    };
    std::string why;
    const auto res = ReadEnvelope(reply, why);
    if (!res) {
        Debug::LogError("[KL]CO_PostKL_ERR: " + why);
        return fail();
    }
    std::optional<GameKLUPDRes> points;
    if (!res->data.empty()) {
        // One exchange runs at a time, so _AuthKey is still the key that encrypted this request.
        const auto plain = AES::AESDecrypt256(res->data, _AuthKey);
        points = plain ? GameKLUPDRes::FromJson(*plain) : std::nullopt;
        if (!points) {
            Debug::LogError("[KL]CO_PostKL_ERR: the reply's data does not decode");
            return fail();
        }
        // Stored before the result is checked: the next post must use the new key even when this
        // one was refused.
        _AuthKey = points->auk;
    }
    if (res->result == ResultOk) {
        if (!points) {
            Debug::LogError("[KL]CO_PostKL_ERR: the reply carries no points");
            return fail();
        }
        Debug::Log("[KL]CO_PostKL_point: " + std::to_string(points->kl));
        // An accepted post re-arms both limit notices. Results 10201, 10201, 1, 10201 show the
        // game limit notice twice: for the first refusal and for the one after the success.
        _isOverMaxGameKL = false;
        _isOverMaxUserKL = false;
        // The amount shown and reported is the one in the reply, not the point value that was
        // asked for.
        ActiveKLToss(points->kl);
        if (job.posted) job.posted(true, points->kl);
        return;
    }
    Debug::Log("[KL]CO_PostKL_result: " + std::to_string(res->result));
    switch (res->result) {
        case ResultIncorrectParameter: Debug::LogError("[KL]CO_PostKL_IncorrectParameter"); break;
        // No flag guards this notice, so it appears on each such refusal, unlike the limit notices
        // below.
        case ResultBlackUser:
            Debug::LogError("[KL]CO_PostKL_BlackUser");
            ReturnPopup(KovalinkResultMessage::BlackUser);
            break;
        case ResultNoLinkedAccount:
            if (!_isNotFoundAccountID_PostKL) {
                _isNotFoundAccountID_PostKL = true;
                Notice(KovalinkResultMessage::NotFoundAccount);
                if (hooks.resetPopup) hooks.resetPopup();
            }
            // Outside the flag test, so the buttons turn inactive on each such reply, while the
            // notice and reset happen once.
            SetButtonState(false);
            break;
        case ResultOverMaxGameKL:
            if (!_isOverMaxGameKL) {
                ReturnPopup(KovalinkResultMessage::OverMaxGameKL);
                _isOverMaxGameKL = true;
            }
            break;
        case ResultOverMaxUserKL:
            if (!_isOverMaxUserKL) {
                ReturnPopup(KovalinkResultMessage::OverMaxUserKL);
                _isOverMaxUserKL = true;
            }
            break;
        default: break;
    }
    // Refusals of every kind, unknown codes included, end by reporting false and 0 points.
    fail();
}

void Kovalink_Manager::FinishDailyLogin(const platform::HttpReply& reply, const Job& job) {
    // Any whole reply counts, whatever its status; only a transport failure does not.
    if (reply.ok) {
        Debug::Log("[KL]_CO_Request_DailyLoginReward status: " + std::to_string(reply.status));
        Debug::Log("[KL]_CO_Request_DailyLoginReward Post complete! RespLength:" + std::to_string(reply.body.size()));
        Debug::Log("[KL]_CO_Request_DailyLoginReward text:" + reply.body);
        Debug::Log("[KL]_CO_Request_DailyLoginReward DailyCheck");
        // Both stores are marked, matching how Request_DailyLoginReward reads the save first and
        // the preferences otherwise.
        if (GameData* save = Save()) save->DailyDayCheck = true;
        SecurityPlayerPrefs::SetBool(DailyCheckKey, true);
        SecurityPlayerPrefs::Save();
        SetMakerState(true);
    } else {
        Debug::LogWarning("[KL]_CO_Request_DailyLoginReward failed: " + reply.failure);
    }
    // True even after a transport failure, because the sign-in chain waits for this call. The
    // check stays unset in that case, so the next request sends the daily login again.
    if (job.done) job.done(true);
}

// ---- Panels, pages and icons ------------------------------------------------------------------------------------

void Kovalink_Manager::ActiveKLInfo(std::function<void(bool)> done) {
    // The panel is for players without a linked login after set-up; in other states the callback
    // is neither kept nor run.
    if (!_isInit || _isLogin) return;
    _InfoCloseCallback = std::move(done);
    if (_Info) _Info->SetActive(true);
}

void Kovalink_Manager::CloseKLInfo() {
    if (_Info) _Info->SetActive(false);
    // The member is emptied before the call, so a callback that opens the panel again can store a
    // new one without losing it.
    auto done = std::move(_InfoCloseCallback);
    _InfoCloseCallback = nullptr;
    if (done) done(true);
}

void Kovalink_Manager::OnClickKLInfoLogin() {
    OnClick_KovalinkAccount();
    // False tells the callback that the player left for the account page; CloseKLInfo passes true.
    if (_InfoCloseCallback) _InfoCloseCallback(false);
    if (_Info) _Info->SetActive(false);
}

std::string Kovalink_Manager::AccountPageUrl() const {
    using platform::UrlOpener;
    // The type ID is free text and the one part that needs escaping. to_string promotes the
    // uint8_t to int, which gives GameAccountType=2 and not a control character.
    return endpoints.pageBase + "?CSN=" + std::to_string(endpoints.cSN) + "&GSN=" + std::to_string(endpoints.gSN) +
           "&GameAccountType=" + std::to_string(_gameAccountType) +
           "&GameAccountTypeID=" + UrlOpener::Escape(_gameAccountTypeID) +
           "&GameMarketType=" + std::to_string(_gameMarketType);
}

void Kovalink_Manager::OnClick_KovalinkAccount() {
    if (_isDisable) return;
    platform::UrlOpener::Open(AccountPageUrl());
}

void Kovalink_Manager::OnClick_Open_Kovalink() {
    if (_isDisable) return;
    SetMakerState(false);
    // An unset hook counts like a missing app, and both lead to the store page.
    if (hooks.launchPackage && hooks.launchPackage(KovalinkPackage)) return;
    Debug::Log("[KL]Not Found kovalink");
    MovePlayStoreKovalink();
}

void Kovalink_Manager::MovePlayStoreKovalink() {
    platform::UrlOpener::Open(_isLive ? _KovalinkApp_URL : _KovalinkApp_TEST_URL);
}

void Kovalink_Manager::OnClick_Open_KovalinkPopup() {
    if (hooks.openPopup) hooks.openPopup();
}

void Kovalink_Manager::SetButtonState(bool on) {
    for (Kovalink_Icon* icon : {_WorldMap_Icon, _GameResult_Icon})
        if (icon) icon->SetButtonState(on);
    // The inactive marker follows the buttons in reverse, so callers need not set it themselves.
    SetDeActiveMakerState(!on);
}

void Kovalink_Manager::SetMakerState(bool on) {
    for (Kovalink_Icon* icon : {_WorldMap_Icon, _GameResult_Icon})
        if (icon) icon->SetMakerState(on);
}

void Kovalink_Manager::SetDeActiveMakerState(bool on) {
    for (Kovalink_Icon* icon : {_WorldMap_Icon, _GameResult_Icon})
        if (icon) icon->SetDeActiveMakerState(on);
}

void Kovalink_Manager::SetKLIconState(bool on) {
    for (platform::GameObject* o : _KLIcons)
        if (o) o->SetActive(on);
}

void Kovalink_Manager::ReturnPopup(const std::string& message) {
    // The advert button is turned off only when the result popup is open under the notice.
    const bool overResult = hooks.resultShowing && hooks.resultShowing();
    if (overResult && hooks.resultNativeAdvertButton) hooks.resultNativeAdvertButton(false);
    // Runs on OK or cancel, perhaps much later, so it asks again whether the result popup is open.
    // It captures nothing and uses only the static hooks, so it does not depend on this object
    // still existing.
    auto back = [] {
        if (hooks.resultShowing && hooks.resultShowing() && hooks.resultNativeAdvertButton)
            hooks.resultNativeAdvertButton(true);
    };
    if (hooks.notice) hooks.notice(message, back, back);
}

void Kovalink_Manager::ActiveKLToss(int kl) {
    if (hooks.toss) hooks.toss(kl);
}
