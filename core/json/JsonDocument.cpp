/*
 * Turns JSON text into a table of values, a table of child indices and one character buffer.
 * Values are appended in the order the parser reports them, so the root is entry 0 and a container
 * comes before its contents. The children of a container are known in full when it closes; until
 * then their indices wait on a stack shared by the open containers, and closing moves them to the
 * child table as one contiguous run. Strings and member names are held as offsets, which stay
 * valid when the character buffer grows.
 */
#include "core/json/JsonDocument.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

// Builds the flat value table from nlohmann-json's SAX events.
class JsonSaxBuilder {
public:
    using Json = nlohmann::json;
    using Kind = JsonNode::Kind;

    explicit JsonSaxBuilder(JsonDocument& doc) : doc(doc) {}

    bool null() { return Add(Kind::Null); }
    bool boolean(bool v) {
        Add(Kind::Bool);
        doc.values.back().boolean = v;
        return true;
    }
    bool number_integer(Json::number_integer_t v) {
        Add(Kind::Integer);
        doc.values.back().integer = v;
        return true;
    }
    // The parser reports integers without a minus sign here. 9223372036854775807 is stored as it
    // is; 9223372036854775808 sets tooLarge and leaves the stored integer at 0.
    bool number_unsigned(Json::number_unsigned_t v) {
        Add(Kind::Integer);
        if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) doc.values.back().tooLarge = true;
        else doc.values.back().integer = static_cast<int64_t>(v);
        return true;
    }
    bool number_float(Json::number_float_t v, const Json::string_t&) {
        Add(Kind::Float);
        doc.values.back().number = v;
        return true;
    }
    bool string(Json::string_t& v) {
        Add(Kind::String);
        auto& value = doc.values.back();
        value.first = static_cast<uint32_t>(doc.chars.size());
        value.count = static_cast<uint32_t>(v.size());
        doc.chars += v;
        return true;
    }
    // JSON text has no binary values; the SAX interface still demands the handler.
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Kind::Object); }
    // One pending name is enough even with nesting: the value follows its key at once, and Add
    // copies the name into that value before an inner key can overwrite it.
    bool key(Json::string_t& name) {
        pendingNameOffset = static_cast<uint32_t>(doc.chars.size());
        pendingNameLength = static_cast<uint32_t>(name.size());
        doc.chars += name;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Kind::Array); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

    std::string error;

private:
    // The root is added while no container is open, so it is listed as nobody's child. Array
    // elements keep an empty name.
    bool Add(Kind kind) {
        const auto index = static_cast<uint32_t>(doc.values.size());
        doc.values.emplace_back();
        doc.values.back().kind = kind;
        if (!open.empty()) {
            if (doc.values[open.back().value].kind == Kind::Object) {
                doc.values.back().nameOffset = pendingNameOffset;
                doc.values.back().nameLength = pendingNameLength;
            }
            pending.push_back(index);
        }
        return true;
    }
    bool Open(Kind kind) {
        const auto index = static_cast<uint32_t>(doc.values.size());
        Add(kind);
        // The pending size is read after Add, which has just listed this container among its
        // parent's children; read earlier, the container would count as its own child.
        open.push_back({index, static_cast<uint32_t>(pending.size())});
        return true;
    }
    // For [1,[2,3]] the values are 0 outer, 1 the number 1, 2 inner, 3 and 4 its numbers. Closing
    // the inner array moves 3,4 out of pending 1,2,3,4, giving it first 0 and count 2; closing the
    // outer one then moves 1,2, giving it first 2 and count 2.
    bool Close() {
        const Frame frame = open.back();
        open.pop_back();
        auto& value = doc.values[frame.value];
        value.first = static_cast<uint32_t>(doc.children.size());
        value.count = static_cast<uint32_t>(pending.size() - frame.pendingStart);
        doc.children.insert(doc.children.end(), pending.begin() + frame.pendingStart, pending.end());
        pending.resize(frame.pendingStart);
        // Needs first and count already set, since RepeatsName finds the members through them.
        if (value.kind == Kind::Object && value.count > 1) value.repeatsName = RepeatsName(value);
        return true;
    }

    bool RepeatsName(const JsonDocument::Value& object) {
        names.clear();
        // The views collected here point into the character buffer and hold until it is next
        // appended to; the list is scratch space, cleared on entry.
        const std::string_view chars(doc.chars);
        for (uint32_t k = 0; k < object.count; ++k) {
            const auto& member = doc.values[doc.children[object.first + k]];
            names.push_back(chars.substr(member.nameOffset, member.nameLength));
        }
        // Up to 8 names take at most 28 comparisons without sorting; longer lists are sorted so
        // that equal names become neighbours.
        constexpr size_t kPairwise = 8;
        if (names.size() <= kPairwise) {
            for (size_t a = 0; a < names.size(); ++a)
                for (size_t b = a + 1; b < names.size(); ++b)
                    if (names[a] == names[b]) return true;
            return false;
        }
        std::sort(names.begin(), names.end());
        return std::adjacent_find(names.begin(), names.end()) != names.end();
    }

    struct Frame {
        uint32_t value;
        uint32_t pendingStart;
    };
    JsonDocument& doc;
    std::vector<Frame> open;
    std::vector<uint32_t> pending;
    std::vector<std::string_view> names;
    uint32_t pendingNameOffset = 0;
    uint32_t pendingNameLength = 0;
};

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text, std::string* error) {
    // The limit also keeps the offsets and counts of the table within 32 bits.
    if (text.size() > MaxTextSize) {
        if (error) *error = "text larger than " + std::to_string(MaxTextSize) + " bytes";
        return std::nullopt;
    }
    JsonDocument doc;
    // These are capacity guesses, not limits: 800 bytes of text reserve room for 104 values, and
    // the tables grow when that is too few.
    doc.values.reserve(text.size() / 8 + 4);
    doc.children.reserve(text.size() / 8 + 4);
    doc.chars.reserve(text.size() / 2);
    JsonSaxBuilder builder(doc);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& e) {
        builder.error = e.what();
    }
    if (!ok || doc.values.empty()) {
        if (error) *error = builder.error.empty() ? "parse error" : builder.error;
        return std::nullopt;
    }
    return doc;
}
