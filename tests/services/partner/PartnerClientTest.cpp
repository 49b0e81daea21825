/*
 * Runs the partner client against a real service on loopback and compares both ends: the requests
 * the service recorded, and the gold, save, stored id and notices left in the game. Most tests
 * send a call through Run, which steps frames until the completion has come and no call is
 * pending, then a few more to catch a second completion. Script queues replies that the service
 * uses up in request order, so a test that needs a failure at a later request must queue ordinary
 * replies before it.
 */
#include <limits>
#include <string>
#include <vector>

#include "PartnerFixture.h"
#include "core/crypto/Encrypt.h"
#include "core/crypto/PellCrypt.h"
#include "core/data/DataManager.h"
#include "http_server/TestAuthority.h"
#include "platform/crypto/Base64.h"
#include "platform/net/HttpClient.h"
#include "platform/object/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInputField.h"
#include "services/partner/PartnerReply.h"
#include "ui/partner/PartnerCheatPanel.h"

namespace {

using Partner = PartnerFixture;

// Depends on the current dataFolder and on a stored id, so a test that moves the folder must read
// the first device's id beforehand.
std::string DeviceId() { return Native_Brige::GetUUID(); }

}  // namespace

// A letter outside the 16-bit range takes two units: "a😀한" gives 1 + 2 + 1 = 4, though its UTF-8
// text has 1 + 4 + 3 = 8 bytes.
TEST(PartnerForm, Utf16LengthCountsCodeUnits) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"", 0}, {"abc", 3}, {"한국어다섯", 5}, {"é", 1}, {"😀", 2}, {"a😀한", 4},
    };
    for (const auto& [text, units] : cases) EXPECT_EQ(PellTamselRest::Utf16Length(text), units) << text;
}

// In these cases notify follows the transport and ok follows the content: a status 200 reply is
// announced even when its body is empty or unreadable, while a timeout or a status 500 is not,
// even with a good body. The text then carries the error, or stays empty when the body could not
// be read.
TEST(PartnerForm, ReplyRules) {
    const std::string pass = "tq4Lm8Zr2W";
    platform::HttpReply good{true, 200, PellUtil::PellCrypt::AESEncrypt256(R"({"success":true})", pass, 32), ""};
    platform::HttpReply tampered = good;
    // Picking 'B' when the letter is already 'A' makes sure the body really changes, and it stays
    // within the Base64 alphabet, so this case differs from the "not base64 at all" one.
    tampered.body[3] = tampered.body[3] == 'A' ? 'B' : 'A';
    const struct {
        platform::HttpReply reply;
        bool ok, notify;
        std::string text;
    } cases[] = {
        {good, true, true, R"({"success":true})"},
        {{true, 200, "", ""}, false, true, PellTamselRest::ErrorEmptyReply},
        {tampered, false, true, ""},
        {{true, 500, good.body, ""}, false, false, "HTTP status 500"},
        {{false, 0, "", "timed out"}, false, false, "timed out"},
        {{true, 200, "not base64 at all", ""}, false, true, ""},
    };
    for (const auto& c : cases) {
        const PartnerReply o = PartnerReply::Read(c.reply, pass);
        EXPECT_EQ(o.ok, c.ok) << c.text;
        EXPECT_EQ(o.notify, c.notify) << c.text;
        EXPECT_EQ(o.text, c.text);
    }
    // The zero bytes that filled the last block are gone; the text has no zero byte of its own.
    EXPECT_EQ(PartnerReply::Read(good, pass).text.find('\0'), std::string::npos);
}

TEST_F(Partner, FormBodyIsExactWithTheUtf16LengthAndBase64Unencoded) {
    const std::string id = DeviceId();
    // The id is pasted into the expected JSON below, so an unusable one would make every later
    // mismatch misleading.
    ASSERT_TRUE(Native_Brige::IsUsableUuid(id));
    // Coupons until one payload's Base64 holds a "+" (about one in five does not).
    bool sawPlus = false;
    // If one payload in five lacks a "+", twenty in a row without one have a chance of about 1 in
    // 10^14, so the limit ends the loop without making the test flaky.
    for (int i = 0; i < 20 && !sawPlus; ++i) {
        const Completion c = Run([&](NetWorkManager::Done d) { client->Req_confirmCoupon("쿠폰코드다", d); });
        EXPECT_EQ(c.count, 1);
        const PartnerService::Seen s = service->Exchanges().back();
        // The record writer escapes the letters, so the JSON text is ASCII and its length its size.
        const std::string json = R"({"coupon":"\uCFE0\uD3F0\uCF54\uB4DC\uB2E4","userId":")" + id + R"("})";
        // Each of the five letters becomes a six-character escape, 30 ASCII characters in all,
        // which is why the size in bytes can stand for the UTF-16 length here.
        EXPECT_EQ(s.plain, json);
        EXPECT_EQ(s.contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(s.length, std::to_string(json.size()));
        const std::string data = PartnerService::Fields(s.body)["data"];
        // Rebuilding the whole body from its parts leaves no room for another field, another order
        // or a percent-encoded "+".
        EXPECT_EQ(s.body, "serviceName=quillmoss&function=confirmCoupon&data=" + data + "&length=" + s.length);
        sawPlus = data.find('+') != std::string::npos;
    }
    EXPECT_TRUE(sawPlus) << "a '+' of the Base64 text reached the service as it stands";
}

TEST_F(Partner, KoreanJsonTextIsCountedInUtf16Units) {
    // A JSON text of 5 Korean letters (15 UTF-8 bytes) goes out with length 5.
    int done = 0;
    // Goes straight to the transport, because the client's record writer would escape the letters.
    // Bytes and UTF-16 units would then be equal in number and the test could not tell which one
    // is sent.
    PellTamselRest::Instance()->HttpsPost(3, "confirmCoupon", "한국어다섯", [&](bool, const std::string&) { ++done; });
    WaitUntil([&] { return done > 0; });
    ASSERT_EQ(service->Exchanges().size(), 1u);
    EXPECT_EQ(service->Exchanges()[0].length, "5");
    EXPECT_EQ(service->Exchanges()[0].plain, "한국어다섯");
    EXPECT_EQ(done, 1);
}

TEST_F(Partner, EachCallSendsItsRecord) {
    const std::string id = DeviceId();
    // Run waits for each call to finish before the next starts, so the recorded order is the order
    // here. No mail was added, so the list call sends no deletes of its own and exactly four
    // exchanges remain.
    Run([&](NetWorkManager::Done d) { client->requestGetMailList(d); });
    Run([&](NetWorkManager::Done d) { client->requestSendMail(d); });
    Run([&](NetWorkManager::Done d) { client->requestDeleteMail("m-9", d); });
    Run([&](NetWorkManager::Done d) { client->Req_userDataRestore("dev-1", d); });
    const std::vector<PartnerService::Seen> seen = service->Exchanges();
    ASSERT_EQ(seen.size(), 4u);
    // The item of sendMail is itself a JSON text held in a string, hence its escaped inner quotes.
    // Field order counts too, as the plain texts are compared letter by letter.
    const std::pair<const char*, std::string> want[] = {
        {"getMailList", R"({"userId":")" + id + R"(","listCount":10,"page":1})"},
        {"sendMail", R"({"senderName":"user2","reciverId":"user1","message":"send mail test!!!!",)"
                     R"("item":"{\"type\":3,\"grade\":0,\"value\":100000}"})"},
        {"deleteMail", R"({"mailId":"m-9"})"},
        {"userDataRestore", R"({"uid":"dev-1"})"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[i].function, want[i].first);
        EXPECT_EQ(seen[i].plain, want[i].second);
    }
    // The requested id is kept on the client although this test stored no backup under it.
    EXPECT_EQ(client->_uuid, "dev-1");
}

TEST_F(Partner, MailListDeletesEachMailInOrderAndAddsItsGold) {
    const std::string id = DeviceId();
    service->AddMail(id, {"m1", "hi", "ops", "100"});
    service->AddMail(id, {"m2", "hi", "ops", "200"});
    service->AddMail(id, {"m3", "hi", "ops", "300"});
    // One list call starts the whole chain: the completion comes once, after the last delete, not
    // after the list reply.
    const Completion c = Run([&](NetWorkManager::Done d) { client->requestGetMailList(d); });
    EXPECT_EQ(c.count, 1);
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(service->DeletedMails(), (std::vector<std::string>{"m1", "m2", "m3"}));
    std::vector<std::string> functions;
    for (const auto& s : service->Exchanges()) functions.push_back(s.function);
    EXPECT_EQ(functions, (std::vector<std::string>{"getMailList", "deleteMail", "deleteMail", "deleteMail"}));
    // The fixture starts the gold at 50, so 50 + 100 + 200 + 300 = 650. The next line checks that
    // the saved value agrees with the one in memory.
    EXPECT_EQ(gm->m_GameData->MyGold, 650);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 650);
    EXPECT_FALSE(loading->m_isShow);
}

// Mail gold is the server's figure: near the largest count the gold stops there instead of wrapping.
TEST_F(Partner, MailGoldNearTheLargestCountStopsThere) {
    constexpr int Most = std::numeric_limits<int>::max();
    const std::string id = DeviceId();
    service->AddMail(id, {"m1", "", "", "100"});
    service->AddMail(id, {"m2", "", "", std::to_string(Most)});
    // The first mail brings the gold to Most - 50. The second alone is worth Most, so a plain int
    // sum would overflow; the gold ends at Most, and both mails still count as collected.
    gm->m_GameData->MyGold = Most - 150;
    const Completion c = Run([&](NetWorkManager::Done d) { client->requestGetMailList(d); });
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(service->DeletedMails(), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(gm->m_GameData->MyGold, Most);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), Most);
}

TEST_F(Partner, AMailThatIsNotGoldEndsTheRunAndTheEarlierOnesKeepTheirs) {
    const std::string id = DeviceId();
    service->AddMail(id, {"m1", "", "", "100"});
    service->AddMail(id, {"m2", "", "", "a lot"});
    service->AddMail(id, {"m3", "", "", "300"});
    const Completion c = Run([&](NetWorkManager::Done d) { client->requestGetMailList(d); });
    EXPECT_EQ(c.count, 1);
    EXPECT_FALSE(c.ok);
    // m2 is absent, so its amount is found unreadable before any delete is sent for it and the
    // mail stays on the server. m3 is not tried, and the gold is 50 + 100 = 150.
    EXPECT_EQ(service->DeletedMails(), (std::vector<std::string>{"m1"}));
    EXPECT_EQ(gm->m_GameData->MyGold, 150);
    EXPECT_FALSE(loading->m_isShow);
}

TEST_F(Partner, AFailedDeleteKeepsItsGoldBack) {
    const std::string id = DeviceId();
    service->AddMail(id, {"m1", "", "", "100"});
    service->AddMail(id, {"m2", "", "", "200"});
    // The replies are used in request order, so the two ordinary ones must be queued first to let
    // the status 500 fall on the delete of m2.
    PartnerService::Next list, firstDelete, secondDelete;
    secondDelete.httpStatus = 500;
    service->Script(list);
    service->Script(firstDelete);
    service->Script(secondDelete);
    const Completion c = Run([&](NetWorkManager::Done d) { client->requestGetMailList(d); });
    EXPECT_EQ(c.count, 1);
    EXPECT_FALSE(c.ok);
    // Gold is added only once its delete has succeeded: m1 gives 50 + 100 = 150 and the 200 of m2
    // is held back. Adding it earlier would let the same mail pay again on the next list call.
    EXPECT_EQ(gm->m_GameData->MyGold, 150) << "the mail that is still on the server gives nothing yet";
}

TEST_F(Partner, BackupThenRestoreReplacesTheSave) {
    // A save of its own, apart from the running game with its 50 gold, so the values found after
    // the restore can only have come from the service.
    GameData kept;
    kept.MyGold = 4321;
    kept.MyStar = 17;
    kept.CurrentStage = 9;
    const Completion backup = Run([&](NetWorkManager::Done d) { client->Req_userDataBackup(DataManager::Serialize(kept), d); });
    EXPECT_EQ(backup.count, 1);
    EXPECT_TRUE(backup.ok);
    EXPECT_EQ(NoticeText(), TableDataManager::GetLocalizeText(NetWorkManager::TextBackupDone));
    ASSERT_TRUE(service->Backup(DeviceId()).has_value());

    // On another device: the restore by the first device's id.
    const std::string firstId = DeviceId();
    platform::DesktopBridge::dataFolder = (folder / "second").string();
    // Kept only to compare addresses. The restore replaces the model, so this pointer must not be
    // followed afterwards.
    GameData* before = gm->m_GameData.get();
    const Completion restore = Run([&](NetWorkManager::Done d) { client->Req_userDataRestore(firstId, d); });
    EXPECT_EQ(restore.count, 1);
    EXPECT_TRUE(restore.ok);
    ASSERT_NE(gm->m_GameData.get(), before) << "the save model was replaced";
    EXPECT_EQ(gm->m_GameData->MyGold, 4321);
    EXPECT_EQ(gm->m_GameData->MyStar, 17);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 4321);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", 0), 9);
    // The second device takes over the first one's id, and GetUUID then returns it even though
    // dataFolder points elsewhere.
    EXPECT_EQ(SecurityPlayerPrefs::GetString(Native_Brige::UuidKey, "null"), firstId);
    EXPECT_EQ(Native_Brige::GetUUID(), firstId);
    EXPECT_EQ(NoticeText(), TableDataManager::GetLocalizeText(NetWorkManager::TextRestoreDone));
    EXPECT_FALSE(loading->m_isShow);
}

TEST_F(Partner, ARestoreThatDoesNotReadLeavesTheSave) {
    // Each case gets one stage further than the one before: the first fails as Base64, the second
    // decodes to 16 bytes that were never encrypted, and the third decrypts properly to a JSON
    // array that is never closed.
    const struct {
        const char* what;
        std::string field;
    } cases[] = {
        {"not Base64", "%%%"},
        {"not the cipher", platform::crypto::Base64Encode(std::string_view("sixteen bytes!!!"))},
        {"not a save", [] {
             const std::string junk = "[1,2,3";
             return platform::crypto::Base64Encode(*Encrypt::EncryptByteArray(std::vector<uint8_t>(junk.begin(), junk.end())));
         }()},
    };
    for (const auto& c : cases) {
        service->SetBackup("dev-7", c.field);
        GameData* before = gm->m_GameData.get();
        const Completion r = Run([&](NetWorkManager::Done d) { client->Req_userDataRestore("dev-7", d); });
        EXPECT_EQ(r.count, 1) << c.what;
        EXPECT_FALSE(r.ok) << c.what;
        // The same model with the same 50 gold shows that nothing is replaced until the backup has
        // been read in full. The id must wait as well: storing it early would tie this device to a
        // save it never received.
        EXPECT_EQ(gm->m_GameData.get(), before) << c.what;
        EXPECT_EQ(gm->m_GameData->MyGold, 50) << c.what;
        EXPECT_EQ(SecurityPlayerPrefs::GetString(Native_Brige::UuidKey, "null"), "null") << c.what;
        EXPECT_EQ(NoticeText(), TableDataManager::GetLocalizeText(NetWorkManager::TextRestoreFailed) + "1023") << c.what;
    }
}

TEST_F(Partner, RefusedBackupNoticeAndNoNoticeOverSomePopups) {
    PartnerService::Next refused;
    refused.plain = R"({"success":false,"info":3,"detail":"full"})";
    service->Script(refused);
    Run([&](NetWorkManager::Done d) { client->Req_userDataBackup("{}", d); });
    EXPECT_EQ(NoticeText(), TableDataManager::GetLocalizeText(NetWorkManager::TextBackupFailed) + "1013");
    // Closes the refusal notice and gives the popups 30 frames to settle before the loop sets
    // popup_index by hand.
    pm->Popup_Pop(-1);
    Step(30);
    for (int index : {2, 35, 7}) {
        pm->popup_index = index;
        NoticePop* notice = pm->SlotComponent<NoticePop>(Popup_Manager::SlotNotice);
        // Cleared before each call, so an empty text afterwards proves that no notice was written.
        // The backup itself still succeeds; only its announcement is left out.
        notice->notice_txt->SetText("");
        const Completion c = Run([&](NetWorkManager::Done d) { client->Req_userDataBackup("{}", d); });
        EXPECT_TRUE(c.ok);
        EXPECT_EQ(NoticeText(), "") << index;
    }
}

TEST_F(Partner, ABadReplyCompletesItsOwnCallOnceAndNeverALaterOne) {
    std::vector<std::pair<int, std::string>> heard;
    const int sub = PellTamselRest::Instance()->AddTamselResponse([&](int id, const std::string& text) { heard.emplace_back(id, text); });
    PartnerService::Next bad, empty;
    bad.badCheck = true;
    empty.emptyBody = true;
    service->Script(bad);
    service->Script(empty);
    int sendDone = 0, deleteDone = 0, listDone = 0;
    bool listOk = false;
    // A success adds 100 and a failure adds 1, so a final value of 1 means exactly one completion,
    // and a failed one. Two failures would show as 2.
    client->requestSendMail([&](bool ok) { sendDone += ok ? 100 : 1; });
    client->requestDeleteMail("m", [&](bool ok) { deleteDone += ok ? 100 : 1; });
    client->requestGetMailList([&](bool ok) { ++listDone, listOk = ok; });
    // The three calls were started without a frame between them, so the first two failures arrive
    // while later calls are outstanding. The extra frames after the wait would expose a completion
    // delivered to the wrong call.
    WaitUntil([&] { return listDone > 0; });
    Step(5);
    EXPECT_EQ(sendDone, 1);
    EXPECT_EQ(deleteDone, 1);
    EXPECT_EQ(listDone, 1);
    EXPECT_TRUE(listOk);
    ASSERT_EQ(heard.size(), 3u);
    // Listeners hear failed calls too, under the id of the call that failed: an unreadable reply
    // comes with an empty text, an empty one with its own error text.
    EXPECT_EQ(heard[0], (std::pair<int, std::string>{NetWorkManager::SendMail, ""}));
    EXPECT_EQ(heard[1], (std::pair<int, std::string>{NetWorkManager::DeleteMail, PellTamselRest::ErrorEmptyReply}));
    EXPECT_EQ(heard[2].first, NetWorkManager::GetMailList);
    // The listener holds a reference to the local list, so it has to go before the test returns.
    PellTamselRest::Instance()->RemoveTamselResponse(sub);
    EXPECT_FALSE(loading->m_isShow);
}

TEST_F(Partner, AStalledServerTimesOutWhileFramesGoOn) {
    // Replaces the fixture's service and reloads the settings, so the client gives up after 300 ms
    // while the server holds its reply for 5000 ms.
    StartService({}, {{"timeoutMillis", 300}});
    PartnerService::Next stall;
    stall.stallMillis = 5000;
    service->Script(stall);
    int done = 0;
    client->requestSendMail([&](bool ok) { done += ok ? 100 : 1; });
    Step(5);
    EXPECT_TRUE(loading->m_isShow) << "the overlay is up while the call runs";
    EXPECT_EQ(done, 0);
    WaitUntil([&] { return done > 0; });
    // A reply accepted after the stall would have added 100, so 1 shows that the call ended by its
    // timeout.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(loading->m_isShow);
}

TEST_F(Partner, WithoutADeviceIdTheCallsThatNeedOneAreSkipped) {
    std::ofstream((folder / "blocked").string()) << "x";
    // The data folder is now an ordinary file, so nothing can be created beneath it and no device
    // id can be kept there.
    platform::DesktopBridge::dataFolder = (folder / "blocked").string();
    for (int call = 0; call < 3; ++call) {
        const Completion c = Run([&](NetWorkManager::Done d) {
            if (call == 0) client->requestGetMailList(d);
            if (call == 1) client->Req_confirmCoupon("X", d);
            if (call == 2) client->Req_userDataBackup("{}", d);
        });
        // A skipped call still completes once with false, so a caller waiting for it is not left
        // hanging.
        EXPECT_EQ(c.count, 1);
        EXPECT_FALSE(c.ok);
    }
    // "null" is also the text these tests read back when no id is stored, so it is refused as an
    // id rather than sent.
    EXPECT_FALSE(Run([&](NetWorkManager::Done d) { client->Req_userDataRestore("null", d); }).ok);
    EXPECT_TRUE(service->Exchanges().empty());
}

TEST_F(Partner, OverHttpsTheServerIsVerified) {
    TestAuthority ca;
    ASSERT_TRUE(ca.Make(folder.string()));
    PartnerService::Options tls;
    tls.certificateFile = ca.certificateFile;
    tls.keyFile = ca.keyFile;
    StartService(tls, {{"caFile", ca.caFile}});
    EXPECT_TRUE(Run([&](NetWorkManager::Done d) { client->requestSendMail(d); }).ok);
    // The certificate stays the same and only the authority the client trusts changes, so the
    // refusal comes from verification. The fresh service also starts with no exchanges, which lets
    // the last check speak for this call alone.
    StartService(tls, {{"caFile", ca.strangerCaFile}});
    const Completion refused = Run([&](NetWorkManager::Done d) { client->requestSendMail(d); });
    EXPECT_EQ(refused.count, 1);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(service->Exchanges().empty()) << "nothing reached a server the client does not trust";
}

TEST_F(Partner, TheDeveloperPanelOffersTheSixCalls) {
    platform::GameObject* group = PartnerCheatPanel::Attach(MakeObject("UI_cheat"));
    ASSERT_NE(group, nullptr);
    auto press = [&](const char* name) {
        platform::GameObject* o = group->transform()->Find(name) ? group->transform()->Find(name)->gameObject() : nullptr;
        // Leaves only the lambda, so a missing button is reported by name and the others are still
        // pressed.
        ASSERT_NE(o, nullptr) << name;
        for (auto& f : o->GetComponent<platform::UIButton>()->onClick) f();
        // Waiting until nothing is pending keeps the exchanges in the order of the presses.
        WaitUntil([] { return PellTamselRest::Instance()->Pending() == 0; });
    };
    // One input field serves the panel's buttons; the last check finds this text as the mail id of
    // the delete call.
    group->transform()->Find("partnerInput")->gameObject()->GetComponent<platform::UIInputField>()->SetValue("m-1");
    for (const char* name : {"partnerMail", "partnerSend", "partnerDelete", "partnerCoupon", "partnerBackup", "partnerRestore"})
        press(name);
    std::vector<std::string> functions;
    for (const auto& s : service->Exchanges()) functions.push_back(s.function);
    EXPECT_EQ(functions, (std::vector<std::string>{"getMailList", "sendMail", "deleteMail", "confirmCoupon",
                                                   "userDataBackup", "userDataRestore"}));
    EXPECT_EQ(service->Exchanges()[2].plain, R"({"mailId":"m-1"})");
}
