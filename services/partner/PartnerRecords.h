/*
 * Defines the request and reply records that NetWorkManager serializes and reads back. Each record
 * names its fields once, in a JsonFields template that hands key and member pairs to a visitor,
 * and the record type is deduced, so const and non-const records can both be visited. The key
 * strings form the wire format: a new member does not travel until it is added to JsonFields.
 * Several requests are filled by position, which makes the order of their members matter too.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The partner platform's wire records: JSON objects whose keys are the member names below.

struct MailList {
    std::string userId;
    int listCount = 0;
    int page = 0;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) { v("userId", s.userId), v("listCount", s.listCount), v("page", s.page); }
};

struct Send_MailList {
    std::string senderName;
    std::string reciverId;
    std::string message;
    std::optional<std::string> confirmation;  // not set: left out of the JSON text
    std::string item;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) {
        v("senderName", s.senderName), v("reciverId", s.reciverId), v("message", s.message);
        v("confirmation", s.confirmation), v("item", s.item);
    }
};

// Sent as JSON text inside Send_MailList::item. It is filled by position: Item_info{3, 0, 100000}
// means type 3, grade 0, value 100000.
struct Item_info {
    int type = 0;
    int grade = 0;
    int value = 0;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) { v("type", s.type), v("grade", s.grade), v("value", s.value); }
};

struct Del_Mail {
    std::string mailId;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) { v("mailId", s.mailId); }
};

// Filled by position as {coupon, uid}. Both members are strings, so swapping them would still
// compile and send each value under the other's key.
struct Req_Coupon {
    std::string coupon;
    std::string userId;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) { v("coupon", s.coupon), v("userId", s.userId); }
};

// The device id goes under "uid" here and in the restore request, but under "userId" in the mail
// list and coupon requests. `data` carries the encrypted save as Base64 text.
struct Req_DataBackup {
    std::string uid;
    std::string data;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) { v("uid", s.uid), v("data", s.data); }
};

struct Req_DataRestore {
    std::string uid;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) { v("uid", s.uid); }
};

struct Rev_Mail {
    std::string mailId;
    std::string message;
    std::string sender;
    std::string confirmation;
    // Read as a whole decimal number, the gold the mail gives; other text ends the mail run.
    std::string item;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) {
        v("mailId", s.mailId), v("message", s.message), v("sender", s.sender);
        v("confirmation", s.confirmation), v("item", s.item);
    }
};

struct Rev_mailList {
    std::vector<Rev_Mail> result;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) { v("result", s.result); }
};

struct Rev_sendMail {
    bool success = false;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) { v("success", s.success); }
};

// `success` starts as false, so a record that was not filled in reads as a refusal.
struct Rev_delMail {
    bool success = false;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) { v("success", s.success); }
};

struct Ack_Coupon {
    bool success = false;
    int detail = 0;
    std::string item;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) { v("success", s.success), v("detail", s.detail), v("item", s.item); }
};

struct Ack_DataBackup {
    bool success = false;
    int info = 0;
    std::string detail;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) { v("success", s.success), v("info", s.info), v("detail", s.detail); }
};

struct Ack_DataRestore {
    bool success = false;
    int info = 0;
    // The encrypted save as Base64 text. If it is empty, the restore counts as failed even when
    // `success` is true.
    std::string detail;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) { v("success", s.success), v("info", s.info), v("detail", s.detail); }
};

// Nothing uses it.
struct CurrenTime {
    int64_t currentTime = 0;
    template <class S, class V>
    static void JsonFields(S& s, V&& v) { v("currentTime", s.currentTime); }
};
