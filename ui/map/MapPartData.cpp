#include "ui/map/MapPartData.h"

#include <nlohmann/json.hpp>

#include "platform/store/TextAssets.h"

namespace {

using nlohmann::json;

bool Pair(const json& j, float& a, float& b) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return false;
    a = j[0].get<float>();
    b = j[1].get<float>();
    return true;
}

}  // namespace

int MapPartData::StagePoints() const {
    int n = 0;
    for (const platform::Vector3& p : road) n += p.z == 0.f;
    return n;
}

std::optional<MapPartData> MapPartData::Parse(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<MapPartData> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return fail("not a JSON object");
    MapPartData d;
    if (!j.contains("height") || !j["height"].is_number() || j["height"].get<float>() <= 0)
        return fail("no positive height");
    d.height = j["height"].get<float>();
    d.ground = j.value("ground", 1);
    d.background = j.value("background", 1);
    d.samples = j.value("samples", 8);
    if (!j.contains("road") || !j["road"].is_array()) return fail("no road");
    for (const json& p : j["road"]) {
        platform::Vector3 v;
        if (!Pair(p, v.x, v.y)) return fail("a road point is not [x, y] or [x, y, z]");
        if (p.size() > 2 && p[2].is_number()) v.z = p[2].get<float>();
        d.road.push_back(v);
    }
    if (d.StagePoints() < 2) return fail("a road needs two stage points (a stage and the junction)");
    if (d.road.back().z != 0.f) return fail("the road does not end on its junction (a stage point)");
    for (const json& o : j.value("decorations", json::array())) {
        Decoration dec;
        dec.sprite = o.value("sprite", "");
        if (dec.sprite.empty() || !Pair(o.value("pos", json()), dec.pos.x, dec.pos.y) ||
            !Pair(o.value("size", json()), dec.size.x, dec.size.y))
            return fail("a decoration needs sprite, pos and size");
        dec.flip = o.value("flip", false);
        d.decorations.push_back(std::move(dec));
    }
    for (const json& c : j.value("clouds", json::array())) {
        platform::Vector2 v;
        if (!Pair(c, v.x, v.y)) return fail("a cloud is not [x, y]");
        d.clouds.push_back(v);
    }
    return d;
}

std::vector<MapPartData> MapPartData::LoadAll(std::string* error) {
    std::vector<MapPartData> parts;
    for (int n = 1;; ++n) {
        const std::string name = "Map/Region" + std::to_string(n) + ".json";
        const std::optional<std::string> text = platform::TextAssets::Load(name);
        if (!text) break;
        std::string why;
        std::optional<MapPartData> part = Parse(*text, &why);
        if (!part) {
            if (error) *error = name + ": " + why;
            break;
        }
        parts.push_back(std::move(*part));
    }
    return parts;
}
