/*
 * Turns the list's text into a struct, all or nothing: one entry of the wrong shape rejects the
 * whole list, while a missing member just takes its default.
 */
#include "services/crosspromo/OtherGame.h"

#include <nlohmann/json.hpp>

namespace Quorvane {

std::optional<OtherGameWrapper> OtherGameWrapper::FromJson(std::string_view text) {
    // The final false turns parse exceptions off, so malformed text comes back as a discarded
    // value.
    const nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    OtherGameWrapper w;
    try {
        // value() uses the default for an absent key but throws when the type differs, as with
        // "index": "3".
        w.android = j.value("android", std::string());
        w.ios = j.value("ios", std::string());
        if (const auto it = j.find("games"); it != j.end()) {
            if (!it->is_array()) return std::nullopt;
            for (const nlohmann::json& g : *it) {
                if (!g.is_object()) return std::nullopt;
                w.games.push_back({g.value("index", 0), g.value("en", std::string()), g.value("kr", std::string()),
                                   g.value("package", std::string())});
            }
        }
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // a member of the wrong type
    }
    return w;
}

}  // namespace Quorvane
