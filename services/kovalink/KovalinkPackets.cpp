/*
 * Turns the reward-point records into JSON text and back. Requests are written member by member
 * into an order-keeping JSON type, so the text follows the order of the assignments. Replies go
 * through ParseObject and then the typed readers, which fill a default-made record; one member of
 * a wrong type or range rejects the whole reply.
 */
#include "services/kovalink/KovalinkPackets.h"

#include <limits>

#include <nlohmann/json.hpp>


namespace {

using Json = nlohmann::ordered_json;

// The parsed object, or none when the text is not a JSON object.
std::optional<Json> ParseObject(std::string_view text) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value for the
    // test below.
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// Reads an optional integer member into `out`; false when it is there with another type or out of range.
template <class T>
bool ReadInt(const Json& j, const char* key, T& out) {
    const auto it = j.find(key);
    // An absent or null member counts as success and leaves `out` at its default.
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_number_integer()) return false;
    // Non-negative numbers parse as unsigned and are compared as such: 3000000000 for an int32_t
    // exceeds 2147483647 and fails before the cast could change it.
    if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    const auto v = it->get<int64_t>();
    if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) || v > static_cast<int64_t>(std::numeric_limits<T>::max()))
        return false;
    out = static_cast<T>(v);
    return true;
}

bool ReadText(const Json& j, const char* key, std::string& out) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

void AddEnvelope(Json& j) {
    j["id"] = 0;
    j["data"] = nullptr;
}

}  // namespace

std::string PacketReq::ToJson() const {
    Json j;
    j["id"] = id;
    j["data"] = data;
    return j.dump();
}

std::optional<PacketRes> PacketRes::FromJson(std::string_view text) {
    const auto j = ParseObject(text);
    if (!j) return std::nullopt;
    PacketRes r;
    // ReadInt accepts an absent member, so the required result needs its own contains test; data
    // may be absent.
    if (!j->contains("result") || !ReadInt(*j, "result", r.result) || !ReadText(*j, "data", r.data))
        return std::nullopt;
    return r;
}

std::string GameGetDAccountReq::ToPlainJson() const {
    Json j;
    j["cSN"] = cSN;
    j["gSN"] = gSN;
    j["gameAccountType"] = gameAccountType;
    j["gameAccountTypeID"] = gameAccountTypeID;
    return j.dump();
}

std::string GameGetDAccountReq::ToJson() const {
    // Parsing back into the ordered type keeps the plain members in their order, with the envelope
    // after them.
    Json j = Json::parse(ToPlainJson());
    AddEnvelope(j);
    return j.dump();
}

std::optional<GameGetDAccountRes> GameGetDAccountRes::FromJson(std::string_view text) {
    const auto j = ParseObject(text);
    if (!j) return std::nullopt;
    GameGetDAccountRes r;
    if (!ReadInt(*j, "dAccountSN", r.dAccountSN) || !ReadText(*j, "auk", r.auk)) return std::nullopt;
    return r;
}

std::string GameKLUPDReq::ToJson() const {
    Json j;
    j["cSN"] = cSN;
    j["GSN"] = GSN;
    j["gameAccountType"] = gameAccountType;
    j["gameAccountTypeID"] = gameAccountTypeID;
    j["kl"] = kl;
    j["dAccountSN"] = dAccountSN;
    AddEnvelope(j);
    return j.dump();
}

std::optional<GameKLUPDRes> GameKLUPDRes::FromJson(std::string_view text) {
    const auto j = ParseObject(text);
    if (!j) return std::nullopt;
    GameKLUPDRes r;
    if (!ReadInt(*j, "kl", r.kl) || !ReadInt(*j, "overUserKL", r.overUserKL) ||
        !ReadInt(*j, "overGameKL", r.overGameKL) || !ReadText(*j, "auk", r.auk))
        return std::nullopt;
    return r;
}
