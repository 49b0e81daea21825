#pragma once
#include <functional>
#include <string>

#include "platform/object/Component.h"

// The partner platform's six calls and what their replies do: mail with gold (each mail deleted in turn and its
// gold added), coupons, and the server copy of the save (backup and restore). Nothing in the game calls them; the
// developer panel of the world map offers them. A call that needs the device id is skipped when there is none.
// `done`, when given, runs once when the call and everything its reply does have ended (true: all went through).
class NetWorkManager : public platform::Component {
public:
    using Done = std::function<void(bool ok)>;
    enum Call { GetMailList = 0, SendMail = 1, DeleteMail = 2, ConfirmCoupon = 3, UserDataBackup = 4, UserDataRestore = 5 };
    // The notice texts and the suffixes of a refused backup or restore.
    static constexpr int TextBackupDone = 122, TextBackupFailed = 123, TextRestoreDone = 125, TextRestoreFailed = 126;
    static constexpr const char* BackupFailedCode = "1013";
    static constexpr const char* RestoreFailedCode = "1023";

    static inline NetWorkManager* instance = nullptr;
    // The device id given to the last restore call.
    std::string _uuid;

    void requestGetMailList(Done done = {});
    void requestSendMail(Done done = {});
    void requestDeleteMail(const std::string& mailId, Done done = {});
    void Req_confirmCoupon(const std::string& coupon, Done done = {});
    // `data`: the text to keep on the server (the save's JSON form).
    void Req_userDataBackup(const std::string& data, Done done = {});
    void Req_userDataRestore(const std::string& uuid, Done done = {});
    // Handles the reply of call `id`; `done` runs once when its handling has ended.
    void Ack_Result(int id, const std::string& resJson, Done done);
    void GameQuit();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Send(int id, const char* function, const std::string& json, Done done);
    void DeleteMailsFrom(std::shared_ptr<struct MailRun> run);
    void AckBackup(const std::string& resJson, Done done);
    void AckRestore(const std::string& resJson, Done done);
};
