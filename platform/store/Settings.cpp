/*
 * Answers dotted-key lookups from one JSON tree, built by laying the user's file over the packaged
 * one. Loading reads both files, strips the packaged-only groups from the user's and merges the
 * rest into the shared state. The getters look a key up, which loads the tree on first use, and
 * then check its type: an absent key gives the default silently, a wrong type gives it with a
 * warning.
 */
#include "platform/store/Settings.h"

#include <fstream>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/store/TextAssets.h"
#include "platform/store/UserFolders.h"

namespace platform {
namespace {
using nlohmann::json;

constexpr size_t kMaxSettingsBytes = 1u << 20;

struct State {
    // Set after a failed load as well, so lookups do not read the files again each time.
    bool loaded = false;
    json values = json::object();
};
State& S() {
    static State state;
    return state;
}

// The object in the file, or none (reported) when the file is unusable, or absent and `required`. Absent and
// not required: an empty object.
std::optional<json> ReadObject(const std::string& path, bool required) {
    std::ifstream in(path, std::ios::binary);
    // Any failure to open counts as absent, not just a missing file.
    if (!in) {
        if (!required) return json::object();
        Log::Error("settings: " + path + " is missing");
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (text.size() > kMaxSettingsBytes) {
        Log::Error("settings: " + path + " is too large; ignored");
        return std::nullopt;
    }
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    try {
        json parsed = json::parse(text);
        // Valid JSON such as [1] is refused too, since merging and lookups start from an object.
        if (!parsed.is_object()) {
            Log::Error("settings: " + path + " does not hold an object; ignored");
            return std::nullopt;
        }
        return parsed;
    } catch (const json::parse_error& e) {
        // The parser's message may quote the text (and so a secret): report the position only.
        Log::Error("settings: " + path + " is not valid JSON (byte " + std::to_string(e.byte) + "); ignored");
        return std::nullopt;
    } catch (const json::exception&) {  // a number beyond the range of a double
        Log::Error("settings: " + path + " holds a number out of range; ignored");
        return std::nullopt;
    }
}

// Drops the members of the override that only the packaged file may set, with a warning naming each.
void DropPackagedOnly(json& over, const std::string& path) {
    for (std::string_view group : Settings::kPackagedOnly) {
        auto it = over.find(std::string(group));
        if (it == over.end()) continue;
        std::string names;
        if (it->is_object())
            for (auto member = it->begin(); member != it->end(); ++member)
                names += (names.empty() ? "" : ", ") + std::string(group) + "." + member.key();
        // A group that is empty or not an object has no members to list, so the group itself is
        // named; it is erased all the same.
        if (names.empty()) names = std::string(group);
        Log::Warning("settings: " + path + " sets " + names + ", which only the packaged settings may set; ignored");
        over.erase(it);
    }
}

// Moves the override's values in: a copy would recurse as deep as the file nests.
void Merge(json& base, json& over) {
    for (auto it = over.begin(); it != over.end(); ++it) {
        // With {"a":{"x":1,"y":2}} as the base and {"a":{"y":3}} over it, "a" recurses and ends as
        // {"x":1,"y":3}. Arrays and null are not merged: they replace the whole value.
        auto found = base.find(it.key());
        if (found != base.end() && found->is_object() && it->is_object()) Merge(*found, *it);
        else base[it.key()] = std::move(*it);
    }
}

const json* Find(std::string_view key) {
    if (!S().loaded) Settings::Load();
    const json* node = &S().values;
    size_t start = 0;
    while (true) {
        const size_t dot = key.find('.', start);
        // "secure.salt" has its dot at 6: the first round takes "secure", the second starts at 7
        // and takes "salt". A member whose own name holds a dot cannot be reached.
        const std::string part(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) return node;
        start = dot + 1;
    }
}

void WrongType(std::string_view key, const char* wanted) {
    Log::Warning("settings: \"" + std::string(key) + "\" is not " + wanted + "; using the default");
}
}  // namespace

bool Settings::Load() {
    const std::string user = UserFolders::Config() + "/settings.json";
    return LoadFrom(TextAssets::PathOf(kAssetPath), user);
}

bool Settings::LoadFrom(const std::string& packagedPath, const std::string& overridePath) {
    State& s = S();
    std::optional<json> packaged = ReadObject(packagedPath, true);
    s.values = packaged ? std::move(*packaged) : json::object();
    if (!overridePath.empty()) {
        if (std::optional<json> over = ReadObject(overridePath, false)) {
            // Has to run before the merge: once merged, the user's values could not be told from
            // the packaged ones.
            DropPackagedOnly(*over, overridePath);
            Merge(s.values, *over);
        }
    }
    s.loaded = true;
    // Moving the object out leaves the optional engaged, so this still tells whether the packaged
    // file was usable.
    return packaged.has_value();
}

// A JSON null counts as present.
bool Settings::Has(std::string_view key) { return Find(key) != nullptr; }

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    const json* v = Find(key);
    if (!v) return std::string(defaultValue);
    if (!v->is_string()) {
        WrongType(key, "a text");
        return std::string(defaultValue);
    }
    return v->get<std::string>();
}

int64_t Settings::GetLong(std::string_view key, int64_t defaultValue) {
    const json* v = Find(key);
    if (!v) return defaultValue;
    if (v->is_number_unsigned() && v->get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max())) {
        return static_cast<int64_t>(v->get<uint64_t>());
    }
    // The parser keeps non-negative integers as unsigned. One above the int64 maximum fails the
    // test above and is shut out here, so it ends as a wrong type instead of wrapping negative.
    if (v->is_number_integer() && !v->is_number_unsigned()) return v->get<int64_t>();
    WrongType(key, "an integer");
    return defaultValue;
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    if (!Find(key)) return defaultValue;
    // A wrong type is already warned about in GetLong and comes back as the default, which fits an
    // int, so one lookup does not warn twice. 3000000000 passes there and is refused here.
    const int64_t v = GetLong(key, int64_t{defaultValue});
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        WrongType(key, "a 32-bit integer");
        return defaultValue;
    }
    return static_cast<int>(v);
}

double Settings::GetFloat(std::string_view key, double defaultValue) {
    const json* v = Find(key);
    if (!v) return defaultValue;
    if (!v->is_number()) {
        WrongType(key, "a number");
        return defaultValue;
    }
    return v->get<double>();
}

bool Settings::GetBool(std::string_view key, bool defaultValue) {
    const json* v = Find(key);
    if (!v) return defaultValue;
    // Nothing is converted: 0, 1 and "true" in quotes give the default.
    if (!v->is_boolean()) {
        WrongType(key, "true or false");
        return defaultValue;
    }
    return v->get<bool>();
}

}  // namespace platform
