#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

class JsonDocument;

// A read-only view of one value of a parsed JSON document; valid while the document lives. Include
// JsonDocument.h to use it (the small accessors are defined inline there).
class JsonNode {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Float, String, Array, Object };

    JsonNode(const JsonDocument* doc, uint32_t index) : doc(doc), index(index) {}

    inline Kind GetKind() const;
    inline bool IsNull() const;
    // The bool of a Bool node.
    inline bool GetBool() const;
    // The value of an Integer node when it fits a signed 64-bit integer; none otherwise.
    std::optional<int64_t> GetInteger() const;
    // The value of an Integer or Float node.
    double GetNumber() const;
    // The text of a String node (UTF-8).
    inline std::string_view GetString() const;
    // Element or member count of an Array or Object node.
    inline size_t Size() const;
    // Element `i` (< Size()) of an Array node.
    inline JsonNode At(size_t i) const;
    // Member `i` (< Size()) of an Object node, in document order.
    std::string_view MemberName(size_t i) const;
    JsonNode MemberValue(size_t i) const;
    // The member called `name` of an Object node (the last one when the name occurs twice), or none.
    std::optional<JsonNode> Find(std::string_view name) const;
    // As Find, trying member `cursor` first (readers that look members up in document order pass the same
    // cursor along); `cursor` moves past the member found.
    std::optional<JsonNode> Find(std::string_view name, size_t& cursor) const;

private:
    const JsonDocument* doc;
    uint32_t index;
};
