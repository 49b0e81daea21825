// The packaged more-games list of the cross-promotion panel: any text reads as a list or is refused, and a list
// that reads, written out again with its own members, reads back to the same games in the same order.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "services/crosspromo/OtherGame.h"

namespace {

std::string Written(const Quorvane::OtherGameWrapper& list) {
    nlohmann::json games = nlohmann::json::array();
    for (const Quorvane::OtherGame& g : list.games)
        games.push_back({{"index", g.index}, {"en", g.en}, {"kr", g.kr}, {"package", g.package}});
    // Texts that are not UTF-8 are written as they came, byte for byte.
    return nlohmann::json{{"android", list.android}, {"ios", list.ios}, {"games", games}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::ignore);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Quorvane::OtherGameWrapper> list = Quorvane::OtherGameWrapper::FromJson(fuzz::Text(data, size));
    if (!list) return 0;
    const std::string text = Written(*list);
    const std::optional<Quorvane::OtherGameWrapper> back = Quorvane::OtherGameWrapper::FromJson(text);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(back->games.size() == list->games.size());
    FUZZ_CHECK(Written(*back) == text);
    return 0;
}
