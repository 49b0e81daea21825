#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "services/kovalink/KovalinkEndpoints.h"

namespace platform {
class GameObject;
class HttpClient;
struct HttpReply;
}  // namespace platform
class Kovalink_Icon;
struct GameData;

// The reward-point service client, used on Korean-language devices: signs the player in to the games service,
// sends the once-a-day login, looks up the linked service account, posts earned points, opens the service's
// account page or its app, and switches the service icons. Exchanges run off the main thread strictly one at a
// time in the order asked; each request is built when its turn comes, so a post is encrypted with the key the
// previous reply left. Answers arrive through the frame loop; a stalled service never holds a frame.
class Kovalink_Manager : public platform::Component {
public:
    static constexpr uint8_t _gameAccountType = 2;
    static constexpr int _gameMarketType = 1;
    static constexpr const char* _KovalinkApp_URL = "market://details?id=com.velmora.kovalink";
    static constexpr const char* _KovalinkApp_TEST_URL = "market://details?id=com.velmora.kovalink";
    static constexpr int64_t NoAccount = -100;
    static constexpr int ResultOk = 1;
    static constexpr int ResultIncorrectParameter = 1001;
    static constexpr int ResultBlackUser = 1003;
    static constexpr int ResultNoLinkedAccount = 10200;
    static constexpr int ResultOverMaxGameKL = 10201;
    static constexpr int ResultOverMaxUserKL = 10202;
    static constexpr int ResultAccountNotFound = 10300;
    static constexpr int LookupTimeoutMillis = 10000;
    static constexpr int DailyLoginTimeoutMillis = 3000;
    static constexpr const char* DailyDayKey = "DAILYDAY";
    static constexpr const char* DailyCheckKey = "DAILYCHECKDAY";

    // What the client needs of the screens and the save model; the game fills these at start-up. Unset ones do
    // nothing (or answer false / no save).
    struct Hooks {
        std::function<int()> networkDayOfMonth;  // UTC day of month of the network time
        std::function<GameData*()> gameData;
        // The notice popup with a text and its OK and cancel actions (either may be empty).
        std::function<void(const std::string&, std::function<void()>, std::function<void()>)> notice;
        std::function<bool()> inStage;        // the screen state is the stage
        std::function<bool()> resultShowing;  // the stage result popup is open
        std::function<void(bool)> resultNativeAdvertButton;
        std::function<void()> resetPopup;      // the reward-point popup's Reset_KL
        std::function<void()> openPopup;       // opens the reward-point popup
        std::function<void(int)> toss;         // the notice of points received
        std::function<bool()> advertPlaying;
        // Opens an Android package's launch intent; false when the app is missing. Unset: missing.
        std::function<bool(const std::string&)> launchPackage;
    };
    static inline Hooks hooks;

    // The component on the scene object "Kovalink_Manager" (found once, cached while it lives).
    static Kovalink_Manager* Instance();

    Kovalink_Icon* _WorldMap_Icon = nullptr;
    Kovalink_Icon* _GameResult_Icon = nullptr;
    platform::GameObject* _Info = nullptr;
    std::function<void(bool)> _InfoCloseCallback;
    bool _isEditorOn = true;
    bool _isLive = false;
    int64_t _dAccountSN = NoAccount;
    std::string _gameAccountTypeID;
    std::string _AuthKey;  // lives in memory only; never logged
    bool _isInit = false;
    bool _isLogin = false;
    bool _isDisable = false;
    bool _isCheckDaily = false;
    bool _isOverMaxGameKL = false;
    bool _isOverMaxUserKL = false;
    bool _isNotFoundAccountID_PostKL = false;
    bool _isGPGSLogin = false;
    std::vector<platform::GameObject*> _KLIcons;

    // Set-up: icons inactive, then sign-in, daily login and account lookup.
    void initialize();
    // The service is off on this device: hides every icon; every request is ignored from now on.
    void DisableKovalink();
    // Posts `point` earned points. Logged in: `done(success, granted)` when the reply has come. Otherwise the
    // popup is reset once per run and the buttons turn inactive; `done` is not called.
    void PostKL(int point, std::function<void(bool, int)> done);
    void ActiveKLInfo(std::function<void(bool)> done);
    void CloseKLInfo();
    void OnClickKLInfoLogin();
    void OnClick_KovalinkAccount();
    void OnClick_Open_Kovalink();
    void MovePlayStoreKovalink();
    void OnClick_Open_KovalinkPopup();
    void SetButtonState(bool on);
    void SetMakerState(bool on);
    void SetDeActiveMakerState(bool on);
    void SetKLIconState(bool on);
    void ReturnPopup(const std::string& message);
    int64_t GetAccountSN() const { return _dAccountSN; }
    void ActiveKLToss(int kl);
    void KL_GPGSLogin(std::function<void(bool)> done);
    void RequestGetAccountSN(std::function<void(bool)> done);
    void Request_DailyLoginReward(std::function<void(bool)> done);
    // The app came back to the foreground: a fresh account lookup.
    void OnApplicationFocus(bool focus);

    // The account page's address for the current player.
    std::string AccountPageUrl() const;
    const KovalinkEndpoints& Endpoints() const { return endpoints; }
    // Exchanges asked for and not yet answered.
    int PendingExchanges() const { return static_cast<int>(jobs.size()); }

    Kovalink_Manager();
    ~Kovalink_Manager() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class ExchangeKind { Lookup, Post, DailyLogin };
    struct Job {
        ExchangeKind kind;
        int point = 0;
        std::function<void(bool)> done;
        std::function<void(bool, int)> posted;
    };

    void Enqueue(Job job);
    platform::Routine Co_SendNext();
    void SendFront();
    void OnReply(const platform::HttpReply& reply);
    void FailUnsent(std::string why);
    void FinishLookup(const platform::HttpReply& reply, const Job& job);
    void FinishPost(const platform::HttpReply& reply, const Job& job);
    void FinishDailyLogin(const platform::HttpReply& reply, const Job& job);
    void Notice(const std::string& text);
    void SignedIn(bool success, const std::string& error, const std::function<void(bool)>& done);
    GameData* Save() const;

    KovalinkEndpoints endpoints;
    std::unique_ptr<platform::HttpClient> http;
    std::deque<Job> jobs;
    bool sending = false;
    int pauseListener = 0;
    std::shared_ptr<Kovalink_Manager*> self;  // read by answers that may outlive the client
    static inline Kovalink_Manager* cached = nullptr;
};
