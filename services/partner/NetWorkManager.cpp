/*
 * Sends the partner calls and applies their replies to the game. A request method fills a record,
 * serializes it and gives it to Send, which posts it through PellTamselRest. A successful exchange
 * comes back to Ack_Result, which picks the handling by the call's id alone, so the id and the
 * function name given to Send have to belong together. A failed exchange goes straight to the
 * caller's completion. A mail list reply starts a chain in which the completion of one delete
 * starts the next.
 */
#include "services/partner/NetWorkManager.h"

#include <charconv>
#include <memory>
#include <utility>
#include <vector>

#include "core/crypto/Encrypt.h"
#include "core/data/DataManager.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "core/util/Saturating.h"
#include "platform/crypto/Base64.h"
#include "platform/log/Log.h"
#include "services/ServiceScreens.h"
#include "services/bridge/Native_Brige.h"
#include "services/partner/PartnerRecords.h"
#include "services/partner/PellTamselRest.h"

// The state of one pass over a mail list. It is shared because each delete's completion still
// needs it after the function that sent the delete has returned. The index moves on only after the
// current mail's delete has succeeded.
struct MailRun {
    std::vector<Rev_Mail> mails;
    std::size_t next = 0;
    NetWorkManager::Done done;
};

namespace {

// The completion is optional, and calling an empty std::function would throw, hence the test.
void Finish(const NetWorkManager::Done& done, bool ok) {
    if (done) done(ok);
}

void HideLoading() {
    ServiceScreens::Get().HideLoading();
}

// The device id, or empty (logged) when there is none to send.
std::string DeviceId(const char* call) {
    const std::string id = Native_Brige::GetUUID();
    if (Native_Brige::IsUsableUuid(id)) return id;
    platform::Log::Warning(std::string("partner call ") + call + " skipped: no device id");
    return {};
}

// The whole text has to be one number that fits an int: "300" gives 300, while "300g" stops before
// the end and fails, as do an empty text and a number out of range.
bool WholeInt(const std::string& text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

}  // namespace

void NetWorkManager::Awake() { instance = this; }

void NetWorkManager::OnDestroy() {
    // Clears the pointer only if it is still this object's, so destroying an older manager does
    // not unset a newer one.
    if (instance == this) instance = nullptr;
}

void NetWorkManager::Send(int id, const char* function, const std::string& json, Done done) {
    PellTamselRest::Instance()->HttpsPost(id, function, json, [this, id, done = std::move(done)](bool ok, const std::string& text) {
        if (!ok) {
            Finish(done, false);
            return;
        }
        Ack_Result(id, text, done);
    });
}

void NetWorkManager::requestGetMailList(Done done) {
    const std::string uid = DeviceId("getMailList");
    if (uid.empty()) return Finish(done, false);
    // Asks for page 1 with a list count of 10. The run that follows the reply does not ask for
    // another page.
    Send(GetMailList, "getMailList", DataManager::Serialize(MailList{uid, 10, 1}), std::move(done));
}

void NetWorkManager::requestSendMail(Done done) {
    Send_MailList mail;
    mail.senderName = "user2";
    mail.reciverId = "user1";
    mail.message = "send mail test!!!!";
    // The item is serialized on its own first, so it travels as JSON text inside a string field
    // and not as a nested object.
    mail.item = DataManager::Serialize(Item_info{3, 0, 100000});
    Send(SendMail, "sendMail", DataManager::Serialize(mail), std::move(done));
}

void NetWorkManager::requestDeleteMail(const std::string& mailId, Done done) {
    Send(DeleteMail, "deleteMail", DataManager::Serialize(Del_Mail{mailId}), std::move(done));
}

void NetWorkManager::Req_confirmCoupon(const std::string& coupon, Done done) {
    const std::string uid = DeviceId("confirmCoupon");
    if (uid.empty()) return Finish(done, false);
    Send(ConfirmCoupon, "confirmCoupon", DataManager::Serialize(Req_Coupon{coupon, uid}), std::move(done));
}

void NetWorkManager::Req_userDataBackup(const std::string& data, Done done) {
    const std::string uid = DeviceId("userDataBackup");
    if (uid.empty()) return Finish(done, false);
    // The cipher output is raw bytes, which a JSON string cannot carry as they are, hence Base64
    // on top. AckRestore undoes the two steps in reverse order, so a change here has to be matched
    // there.
    const auto cipher = Encrypt::EncryptByteArray(std::vector<uint8_t>(data.begin(), data.end()));
    if (!cipher) return Finish(done, false);
    Send(UserDataBackup, "userDataBackup", DataManager::Serialize(Req_DataBackup{uid, platform::crypto::Base64Encode(*cipher)}),
         std::move(done));
}

void NetWorkManager::Req_userDataRestore(const std::string& uuid, Done done) {
    if (!Native_Brige::IsUsableUuid(uuid)) {
        platform::Log::Warning("partner call userDataRestore skipped: no device id");
        return Finish(done, false);
    }
    // Kept for AckRestore, which makes it the device id once the restored save has been read.
    _uuid = uuid;
    Send(UserDataRestore, "userDataRestore", DataManager::Serialize(Req_DataRestore{uuid}), std::move(done));
}

void NetWorkManager::Ack_Result(int id, const std::string& resJson, Done done) {
    switch (id) {
        case GetMailList: {
            std::optional<Rev_mailList> list = DataManager::Deserialize<Rev_mailList>(resJson);
            if (!list) return Finish(done, false);
            auto run = std::make_shared<MailRun>();
            run->mails = std::move(list->result);
            run->done = std::move(done);
            return DeleteMailsFrom(run);
        }
        case SendMail: return Finish(done, DataManager::Deserialize<Rev_sendMail>(resJson).has_value());
        case DeleteMail: {
            const std::optional<Rev_delMail> del = DataManager::Deserialize<Rev_delMail>(resJson);
            return Finish(done, del && del->success);
        }
        case ConfirmCoupon: return Finish(done, true);
        case UserDataBackup: return AckBackup(resJson, std::move(done));
        case UserDataRestore: return AckRestore(resJson, std::move(done));
        default: return Finish(done, false);
    }
}

// One mail at a time: its delete goes through, then its gold is added and stored; a mail whose item is not a
// number or whose delete fails ends the run there (the mails before it keep their gold).
void NetWorkManager::DeleteMailsFrom(std::shared_ptr<MailRun> run) {
    // Reached after the last mail, and at once for an empty list, which therefore counts as a
    // success.
    if (run->next >= run->mails.size()) return Finish(run->done, true);
    const Rev_Mail& mail = run->mails[run->next];
    int gold = 0;
    // The amount is checked before the delete is sent, so a mail that cannot be credited stays on
    // the server. With items "100", "abc" and "50", the first is deleted and credited, the second
    // ends the run with false, and the third is not touched.
    if (!WholeInt(mail.item, gold)) {
        platform::Log::Warning("partner mail " + mail.mailId + ": its item is not a gold amount");
        HideLoading();
        return Finish(run->done, false);
    }
    requestDeleteMail(mail.mailId, [this, run, gold](bool ok) {
        if (!ok) {
            HideLoading();
            return Finish(run->done, false);
        }
        if (GameData* save = ServiceScreens::Get().Save()) {
            SaturatingAddTo(save->MyGold, gold);
            SecurityPlayerPrefs::SetInt("MyGold", save->MyGold);
        }
        ++run->next;
        DeleteMailsFrom(run);
    });
}

void NetWorkManager::AckBackup(const std::string& resJson, Done done) {
    HideLoading();
    const std::optional<Ack_DataBackup> ack = DataManager::Deserialize<Ack_DataBackup>(resJson);
    if (!ack) return Finish(done, false);
    // Over the shop offer the notice is left out, but the completion still gets the result.
    if (!ServiceScreens::Get().OverShopOffer()) {
        if (ack->success) ServiceScreens::Get().ShowNotice(TableDataManager::GetLocalizeText(TextBackupDone));
        else ServiceScreens::Get().ShowNotice(TableDataManager::GetLocalizeText(TextBackupFailed) + BackupFailedCode);
    }
    Finish(done, ack->success);
}

void NetWorkManager::AckRestore(const std::string& resJson, Done done) {
    HideLoading();
    const std::optional<Ack_DataRestore> ack = DataManager::Deserialize<Ack_DataRestore>(resJson);
    if (!ack) return Finish(done, false);
    std::optional<GameData> restored;
    // The save passes through Base64, decryption and JSON reading in turn. A step that fails
    // leaves `restored` empty, which the check below treats as a refused restore.
    if (ack->success && !ack->detail.empty()) {
        const auto cipher = platform::crypto::Base64Decode(ack->detail);
        const auto plain = cipher ? Encrypt::DecryptByteArray(*cipher) : std::nullopt;
        if (plain) {
            // Trailing zero bytes are not part of the JSON text and are cut before it is parsed.
            std::string text(plain->begin(), plain->end());
            while (!text.empty() && text.back() == '\0') text.pop_back();
            std::string error;
            restored = DataManager::Deserialize<GameData>(text, &error);
            if (!restored) platform::Log::Warning("partner restore: the save does not read: " + error);
        }
    }
    // The failures of the steps above and the case of no running game meet here, ahead of SetUUID
    // and ReplaceSave, so neither the device id nor the save has been changed yet.
    if (!restored || !ServiceScreens::Get().HasGame()) {
        // The save stays as it was.
        ServiceScreens::Get().ShowNotice(TableDataManager::GetLocalizeText(TextRestoreFailed) + RestoreFailedCode);
        return Finish(done, false);
    }
    Native_Brige::SetUUID(_uuid);
    ServiceScreens::Get().ReplaceSave(std::move(*restored), false);
    ServiceScreens::Get().ShowNotice(TableDataManager::GetLocalizeText(TextRestoreDone));
    Finish(done, true);
}

void NetWorkManager::GameQuit() { Native_Brige::Application_Quit(); }
