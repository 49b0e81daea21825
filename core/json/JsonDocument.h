#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonNode.h"

// A parsed JSON text, held as a flat table of values. Parsing is nlohmann-json's; the table keeps every
// member of an object in document order, and lookups by name find the last of equal names.
class JsonDocument {
public:
    // Largest text Parse accepts.
    static constexpr size_t MaxTextSize = 16u * 1024u * 1024u;

    // The document of `text`; none (with the reason in `error` when given) when it is not JSON.
    static std::optional<JsonDocument> Parse(std::string_view text, std::string* error = nullptr);

    JsonNode Root() const { return JsonNode(this, 0); }

private:
    friend class JsonNode;
    friend class JsonSaxBuilder;

    struct Value {
        JsonNode::Kind kind = JsonNode::Kind::Null;
        bool tooLarge = false;   // an integer above the signed 64-bit range
        bool repeatsName = false;  // an object in which some member name occurs twice
        uint32_t nameOffset = 0;  // member name in `chars` (members of objects only)
        uint32_t nameLength = 0;
        uint32_t first = 0;       // String: offset in `chars`; Array, Object: first entry in `children`
        uint32_t count = 0;       // String: length; Array, Object: entry count
        union {
            bool boolean;
            int64_t integer;
            double number;
        };
        Value() : integer(0) {}
    };

    std::vector<Value> values;
    std::vector<uint32_t> children;
    std::string chars;
};

// The hot accessors of JsonNode, inline where the table is known.
inline JsonNode::Kind JsonNode::GetKind() const { return doc->values[index].kind; }

inline bool JsonNode::IsNull() const { return GetKind() == Kind::Null; }

inline bool JsonNode::GetBool() const { return doc->values[index].boolean; }

inline std::string_view JsonNode::GetString() const {
    const auto& v = doc->values[index];
    return std::string_view(doc->chars).substr(v.first, v.count);
}

inline size_t JsonNode::Size() const {
    const auto& v = doc->values[index];
    return (v.kind == Kind::Array || v.kind == Kind::Object) ? v.count : 0;
}

inline JsonNode JsonNode::At(size_t i) const { return JsonNode(doc, doc->children[doc->values[index].first + i]); }
