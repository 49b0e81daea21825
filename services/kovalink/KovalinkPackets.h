#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The reward-point service's wire records. Every record travels as a JSON object whose keys are the member names
// below. Requests derive from the envelope, so their JSON also carries the envelope's members ("id": 0 and
// "data": null) after their own; the daily login sends the account request's own members only.

struct PacketReq {
    int64_t id = 0;
    std::string data;
    // {"id":..,"data":".."}
    std::string ToJson() const;
};

struct PacketRes {
    int32_t result = 0;
    std::string data;  // empty when the reply carries none (null or missing)
    // None when the text is not a JSON object of this shape.
    static std::optional<PacketRes> FromJson(std::string_view text);
};

struct GameGetDAccountReq {
    int64_t cSN = 0;
    int64_t gSN = 0;
    uint8_t gameAccountType = 0;
    std::string gameAccountTypeID;
    // Own members, then the envelope's "id": 0 and "data": null.
    std::string ToJson() const;
    // Own members only, in declaration order (the daily login's body).
    std::string ToPlainJson() const;
};

struct GameGetDAccountRes {
    int64_t dAccountSN = 0;
    std::string auk;
    static std::optional<GameGetDAccountRes> FromJson(std::string_view text);
};

struct GameKLUPDReq {
    int64_t cSN = 0;
    int64_t GSN = 0;
    uint8_t gameAccountType = 0;
    std::string gameAccountTypeID;
    int32_t kl = 0;
    int64_t dAccountSN = 0;
    std::string ToJson() const;
};

struct GameKLUPDRes {
    int32_t kl = 0;
    int32_t overUserKL = 0;
    int32_t overGameKL = 0;
    std::string auk;
    static std::optional<GameKLUPDRes> FromJson(std::string_view text);
};
