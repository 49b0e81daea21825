/*
 * Answers questions about one value by its index in the document's table. A member is reached in
 * two steps, from the object's run in the child table to the value entry, which also carries the
 * name. Lookup by name tries the caller's cursor first and then scans backwards, so that the last
 * of equal names wins.
 */
#include "core/json/JsonNode.h"

#include "core/json/JsonDocument.h"

std::optional<int64_t> JsonNode::GetInteger() const {
    const auto& v = doc->values[index];
    if (v.kind != Kind::Integer || v.tooLarge) return std::nullopt;
    return v.integer;
}

double JsonNode::GetNumber() const {
    const auto& v = doc->values[index];
    if (v.kind == Kind::Float) return v.number;
    // The table holds no value for an integer marked tooLarge, so all of them read as this one
    // constant.
    if (v.kind == Kind::Integer) return v.tooLarge ? 1.8446744073709552e19 : static_cast<double>(v.integer);
    return 0.0;
}

std::string_view JsonNode::MemberName(size_t i) const {
    const auto& member = doc->values[doc->children[doc->values[index].first + i]];
    return std::string_view(doc->chars).substr(member.nameOffset, member.nameLength);
}

JsonNode JsonNode::MemberValue(size_t i) const { return At(i); }

std::optional<JsonNode> JsonNode::Find(std::string_view name) const {
    // A cursor equal to the size skips the first try and goes straight to the scan.
    size_t cursor = Size();
    return Find(name, cursor);
}

std::optional<JsonNode> JsonNode::Find(std::string_view name, size_t& cursor) const {
    const auto& v = doc->values[index];
    if (v.kind != Kind::Object) return std::nullopt;
    const std::string_view chars(doc->chars);
    const auto nameAt = [&](uint32_t k) {
        const auto& member = doc->values[doc->children[v.first + k]];
        return chars.substr(member.nameOffset, member.nameLength);
    };
    // With repeated names a hit at the cursor might not be the last one, so such objects are
    // always scanned. A failed lookup leaves the cursor where it was.
    if (!v.repeatsName && cursor < v.count && nameAt(static_cast<uint32_t>(cursor)) == name)
        return JsonNode(doc, doc->children[v.first + cursor++]);
    // The test runs before the decrement, so k goes from count - 1 down to 0 and an empty object
    // is not entered.
    for (uint32_t k = v.count; k-- > 0;)
        if (nameAt(k) == name) {
            cursor = k + 1;
            return JsonNode(doc, doc->children[v.first + k]);
        }
    return std::nullopt;
}
