/*
 * Load fetches the packaged text and hands it to Read, which parses the XML and collects one
 * record per child element with usable numbers. Result tells two failures apart: a text that is
 * missing, too large or malformed leaves ok false and no items, while a bad record leaves ok true
 * and fills error.
 */
#include "economy/trucks/FoodTruckList.h"

#include <pugixml.hpp>

#include <charconv>
#include <optional>

#include "platform/store/TextAssets.h"

namespace {
constexpr std::string_view Bom = "\xEF\xBB\xBF";

std::optional<int> Decimal(std::string_view s) {
    int v = 0;
    const char* end = s.data() + s.size();
    const auto [at, ec] = std::from_chars(s.data(), end, v);
    // The whole string must be a number that fits an int: "12a" stops before its end, and a
    // missing attribute arrives as an empty string, so both give no value.
    if (s.empty() || ec != std::errc{} || at != end) return std::nullopt;
    return v;
}
}  // namespace

FoodTruckList::Result FoodTruckList::Read(std::string_view text) {
    Result r;
    if (text.size() > MaxBytes) {
        r.error = "larger than " + std::to_string(MaxBytes) + " bytes";
        return r;
    }
    if (text.starts_with(Bom)) text.remove_prefix(Bom.size());
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        r.error = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return r;
    }
    r.ok = true;
    for (const pugi::xpath_node& node : doc.select_nodes("//FoodTruck")) {
        for (const pugi::xml_node& child : node.node().children()) {
            if (child.type() != pugi::node_element) continue;
            const std::optional<int> id = Decimal(child.attribute("id").value());
            const std::optional<int> price = Decimal(child.attribute("price").value());
            if (!id || !price) {
                // Just the first bad record is reported. As none was left out before it, the kept
                // items plus 1 give its place: after two good trucks it is element 3.
                if (r.error.empty())
                    r.error = "a truck (element " + std::to_string(r.items.size() + 1) +
                              ") has no decimal id or price; left out";
                continue;
            }
            r.items.push_back({*id, child.attribute("name").value(), child.attribute("icon").value(), *price});
        }
    }
    return r;
}

FoodTruckList::Result FoodTruckList::Load(std::string_view name) {
    const std::optional<std::string> text = platform::TextAssets::Load(name);
    if (!text) {
        Result r;
        r.error = "the file is missing";
        return r;
    }
    return Read(*text);
}
