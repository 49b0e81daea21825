#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// A read-only view of one value of a parsed JSON document; valid while the document lives.
class JsonNode {
public:
    enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

    explicit JsonNode(const nlohmann::ordered_json* value) : value(value) {}

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    // The bool of a Bool node.
    bool GetBool() const;
    // The value of an Integer node when it fits a signed 64-bit integer; none otherwise.
    std::optional<int64_t> GetInteger() const;
    // The value of an Integer or Float node.
    double GetNumber() const;
    // The text of a String node (UTF-8).
    std::string_view GetString() const;
    // Element or member count of an Array or Object node.
    size_t Size() const;
    // Element `index` (< Size()) of an Array node.
    JsonNode At(size_t index) const;
    // Member `index` (< Size()) of an Object node, in document order.
    std::string_view MemberName(size_t index) const;
    JsonNode MemberValue(size_t index) const;
    // The member called `name` of an Object node, or none.
    std::optional<JsonNode> Find(std::string_view name) const;

private:
    const nlohmann::ordered_json* value;
};
