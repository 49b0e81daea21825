/*
 * Turns the text of the numbered map files into checked MapPartData records. Parse runs
 * ParseChecked, whose helpers throw Refused at the first bad field; Parse catches it and hands
 * back the reason, so a half-read part never leaves. LoadAll reads the files from 1 upward and
 * stops at the first missing or refused one, so the parts it returns run from part 1 without a
 * gap.
 */
#include "ui/map/MapPartData.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/store/TextAssets.h"
#include "ui/map/MotionPath.h"

// The limit is written out in both classes; if they differed, a file could pass the check here and
// still have its samples clamped by MotionPath.
static_assert(MapPartData::MaxSamples == MotionPath::MaxSamples);

namespace {

using nlohmann::json;

// A refused field: the reason names it.
struct Refused {
    std::string why;
};

std::string Shown(double v) {
    // Ten significant digits with sign, point and exponent stay well under 32 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// A number of the file, finite and inside [lo, hi] once in single precision (so 1e39 is out, not infinite).
float Number(const json& v, const std::string& field, double lo, double hi) {
    if (!v.is_number()) throw Refused{field + " is not a number"};
    const double d = v.get<double>();
    const float f = static_cast<float>(d);
    // The limits are compared in double precision: 99.00000001 is refused against a limit of 99
    // although it rounds to 99 as a float.
    if (!std::isfinite(d) || !std::isfinite(f) || d < lo || d > hi)
        throw Refused{field + " " + Shown(d) + " is out of range (" + Shown(lo) + " to " + Shown(hi) + ")"};
    return f;
}

// Goes through single precision, which holds whole numbers exactly up to 16777216, far above the
// limits used here. 8.0 passes, 8.5 is refused.
int Whole(const json& v, const std::string& field, int lo, int hi) {
    const float f = Number(v, field, lo, hi);
    if (std::floor(f) != f) throw Refused{field + " " + Shown(f) + " is not a whole number"};
    return static_cast<int>(f);
}

int WholeOr(const json& j, const char* field, int fallback, int lo, int hi) {
    // The fallback serves only an absent field; one that is present with a wrong type or range is
    // refused, not replaced.
    return j.contains(field) ? Whole(j[field], field, lo, hi) : fallback;
}

const json& ListOf(const json& j, const char* field, size_t most) {
    // Static because the function returns a reference: an absent list reads as empty and must
    // outlive the call.
    static const json none = json::array();
    if (!j.contains(field)) return none;
    const json& list = j[field];
    if (!list.is_array()) throw Refused{std::string(field) + " is not a list"};
    if (list.size() > most)
        throw Refused{std::string(field) + " holds " + std::to_string(list.size()) + " entries (at most " +
                      std::to_string(most) + ")"};
    return list;
}

// [x, y] (or [x, y, z] where `z` is given) inside the map's extent; false when it is not a list of numbers.
bool Pair(const json& j, const std::string& field, float& a, float& b, float* z = nullptr) {
    // A wrong shape returns false so the caller can word the message; a number out of range throws
    // from Number instead.
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return false;
    const float e = MapPartData::MaxExtent;
    a = Number(j[0], field + " x", -e, e);
    b = Number(j[1], field + " y", -e, e);
    // Without a numeric third entry, *z keeps the value the caller gave it.
    if (z && j.size() > 2 && j[2].is_number()) *z = Number(j[2], field + " z", -e, e);
    return true;
}

MapPartData ParseChecked(const json& j) {
    auto fail = [](std::string why) { throw Refused{std::move(why)}; };
    // Text that is not JSON also ends here, because Parse has the library return a discarded value
    // instead of throwing, and that is not an object.
    if (!j.is_object()) fail("not a JSON object");
    MapPartData d;
    // Zero has to be refused here, since the range check below includes its lower limit of 0.
    if (!j.contains("height") || !j["height"].is_number() || j["height"].get<double>() <= 0)
        fail("no positive height");
    d.height = Number(j["height"], "height", 0, MapPartData::MaxExtent);
    d.ground = WholeOr(j, "ground", 1, 1, MapPartData::MaxLook);
    d.background = WholeOr(j, "background", 1, 1, MapPartData::MaxLook);
    d.samples = WholeOr(j, "samples", 8, 0, MapPartData::MaxSamples);
    // Checked before ListOf, which would take a missing road for an empty list.
    if (!j.contains("road") || !j["road"].is_array()) fail("no road");
    const json& road = ListOf(j, "road", MapPartData::MaxRoadPoints);
    for (size_t i = 0; i < road.size(); ++i) {
        platform::Vector3 v;
        if (!Pair(road[i], "road point " + std::to_string(i + 1), v.x, v.y, &v.z))
            fail("a road point is not [x, y] or [x, y, z]");
        d.road.push_back(v);
    }
    // Also guarantees that road is not empty, which back() on the next line needs.
    if (d.StagePoints() < 2) fail("a road needs two stage points (a stage and the junction)");
    if (d.road.back().z != 0.f) fail("the road does not end on its junction (a stage point)");
    const json& decorations = ListOf(j, "decorations", MapPartData::MaxItems);
    for (size_t i = 0; i < decorations.size(); ++i) {
        const json& o = decorations[i];
        const std::string field = "decoration " + std::to_string(i + 1);
        MapPartData::Decoration dec;
        if (o.is_object() && o.contains("sprite") && o["sprite"].is_string()) dec.sprite = o["sprite"].get<std::string>();
        // The order matters: an entry that is no object has left sprite empty, so value(), which
        // throws on non-objects, is not reached. A missing pos or size becomes null, which Pair
        // rejects.
        if (dec.sprite.empty() || !Pair(o.value("pos", json()), field + " pos", dec.pos.x, dec.pos.y) ||
            !Pair(o.value("size", json()), field + " size", dec.size.x, dec.size.y))
            fail("a decoration needs sprite, pos and size");
        // Pair lets negative numbers through because it also reads coordinates; a size of 0 is
        // accepted.
        if (dec.size.x < 0 || dec.size.y < 0) fail(field + " size is negative");
        if (o.contains("flip")) {
            if (!o["flip"].is_boolean()) fail(field + " flip is not true or false");
            dec.flip = o["flip"].get<bool>();
        }
        d.decorations.push_back(std::move(dec));
    }
    const json& clouds = ListOf(j, "clouds", MapPartData::MaxItems);
    for (size_t i = 0; i < clouds.size(); ++i) {
        platform::Vector2 v;
        if (!Pair(clouds[i], "cloud " + std::to_string(i + 1), v.x, v.y)) fail("a cloud is not [x, y]");
        d.clouds.push_back(v);
    }
    return d;
}

std::string RegionName(int n) { return "Map/Region" + std::to_string(n) + ".json"; }

// The highest region number with a file in the assets folder (0: none), so a gap in the numbers is told
// from the end of the map.
int LastRegionFile() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(platform::TextAssets::PathOf(RegionName(1))).parent_path();
    int last = 0;
    // With an error code the iterator does not throw: a folder that cannot be read ends the loop
    // and the result stays 0.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with("Region") || !name.ends_with(".json")) continue;
        // 11 is the length of "Region" plus ".json": "Region12.json" has 13 characters and leaves
        // the two digits "12".
        const std::string digits = name.substr(6, name.size() - 11);
        // At most four digits keeps std::stoi in range; other names are skipped, not reported.
        if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        last = std::max(last, std::stoi(digits));
    }
    return last;
}

}  // namespace

int MapPartData::StagePoints() const {
    int n = 0;
    for (const platform::Vector3& p : road) n += p.z == 0.f;
    return n;
}

std::optional<MapPartData> MapPartData::Parse(std::string_view text, std::string* error) {
    try {
        // The false turns off parse exceptions; the json::exception handler below is for errors
        // raised while the values are read.
        return ParseChecked(json::parse(text, nullptr, false));
    } catch (const Refused& r) {
        if (error) *error = r.why;
    } catch (const json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

// `error` should come in empty, since the closing note is added whenever it holds text.
std::vector<MapPartData> MapPartData::LoadAll(std::string* error) {
    std::vector<MapPartData> parts;
    const int last = LastRegionFile();
    for (int n = 1; n <= MaxRegions; ++n) {
        const std::string name = RegionName(n);
        // With files 1, 2 and 4 present, last is 4, so the missing 3 is reported; with only 1 and
        // 2, the missing 3 is the normal end.
        const std::optional<std::string> text = platform::TextAssets::Load(name);
        if (!text) {
            // The first file, or one before a later file, is missing: the map ends early.
            if ((n == 1 || n < last) && error) *error = name + ": missing";
            break;
        }
        std::string why;
        std::optional<MapPartData> part = Parse(*text, &why);
        if (!part) {
            if (error) *error = name + ": " + why;
            break;
        }
        parts.push_back(std::move(*part));
    }
    // If part 3 is refused, its reason is followed by a note that the 2 parts before it are shown.
    if (!parts.empty() && error && !error->empty())
        *error += "; the map shows the " + std::to_string(parts.size()) + " part(s) before it";
    return parts;
}
