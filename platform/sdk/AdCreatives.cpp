/*
 * Reads the packaged advert list from JSON and hands out its creatives in turn. Pick takes the
 * list from All, which loads the asset through Parse and keeps it until the assets root changes. A
 * single bad creative rejects the whole list, and with an empty list Pick falls back to a built-in
 * creative. References from All and Pick point into the kept list, so they do not survive a
 * reload.
 */
#include "platform/sdk/AdCreatives.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/store/TextAssets.h"

namespace platform {
namespace {
constexpr std::size_t MaxCreatives = 64;
constexpr int MaxImageSide = 4096;

// A missing key and a value that is not a string both give an empty string, so Parse checks
// required texts with empty() alone.
std::string Text(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

bool AdCreatives::Parse(const std::string& text, std::vector<Creative>& out, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // With exceptions turned off, malformed JSON comes back as a discarded value instead of
    // throwing.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("creatives") || !doc["creatives"].is_array())
        return fail("not an object with a list \"creatives\"");
    const nlohmann::json& list = doc["creatives"];
    if (list.size() > MaxCreatives) return fail("more than " + std::to_string(MaxCreatives) + " creatives");
    // Creatives are collected here and moved to `out` only at the end, so a failed parse leaves
    // `out` as it was.
    std::vector<Creative> read;
    for (const nlohmann::json& c : list) {
        if (!c.is_object()) return fail("a creative is not an object");
        Creative cr{Text(c, "network"), Text(c, "headline"), Text(c, "body"),   Text(c, "callToAction"),
                    Text(c, "icon"),    Text(c, "adChoices"), Text(c, "poster"), {}};
        if (cr.headline.empty() || cr.icon.empty() || cr.poster.empty())
            return fail("a creative lacks its headline, icon or poster");
        auto images = c.find("images");
        if (images == c.end() || !images->is_array() || images->empty())
            return fail("creative \"" + cr.headline + "\" has no images");
        for (const nlohmann::json& i : *images) {
            const std::string sprite = i.is_object() ? Text(i, "sprite") : std::string();
            // value() throws on anything but an object, hence the test first; the null used
            // instead then fails the integer check.
            const nlohmann::json w = i.is_object() ? i.value("width", nlohmann::json()) : nlohmann::json();
            const nlohmann::json h = i.is_object() ? i.value("height", nlohmann::json()) : nlohmann::json();
            if (sprite.empty() || !w.is_number_integer() || !h.is_number_integer())
                return fail("creative \"" + cr.headline + "\": an image lacks its sprite, width or height");
            const int wi = w.get<int>(), hi = h.get<int>();
            if (wi < 0 || hi < 0 || wi > MaxImageSide || hi > MaxImageSide)
                return fail("creative \"" + cr.headline + "\": an image size is out of range");
            cr.images.push_back({sprite, wi, hi});
        }
        read.push_back(std::move(cr));
    }
    out = std::move(read);
    return true;
}

const std::vector<AdCreatives::Creative>& AdCreatives::All() {
    // Read again when the assets folder changes (tests and tools point it elsewhere).
    static std::vector<Creative> list;
    // Empty until the first call, so that call loads whatever the root is.
    static std::optional<std::string> readFrom;
    if (readFrom == TextAssets::Root()) return list;
    // Noted before loading, so a missing or malformed file is logged once per root and not on
    // every call.
    readFrom = TextAssets::Root();
    list.clear();
    const std::optional<std::string> text = TextAssets::Load(AssetPath);
    std::string error;
    if (!text) Log::Error(std::string("adverts: no creatives at ") + AssetPath);
    else if (!Parse(*text, list, &error)) Log::Error(std::string("adverts: ") + AssetPath + ": " + error);
    return list;
}

const AdCreatives::Creative& AdCreatives::Pick(long n) {
    static const Creative standIn{"local", "Advert", "", "Open", "UI_Icon_Heart", "", "UI_Icon_Heart",
                                  {{"UI_Icon_Heart", 96, 96}}};
    const std::vector<Creative>& all = All();
    if (all.empty()) return standIn;
    const long size = static_cast<long>(all.size());
    // The second modulo keeps negative n in range: with 3 creatives, -1 gives (-1 + 3) % 3 = 2,
    // and 4 gives (1 + 3) % 3 = 1.
    return all[static_cast<std::size_t>(((n % size) + size) % size)];
}

}  // namespace platform
