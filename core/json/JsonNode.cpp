#include "core/json/JsonNode.h"

#include <limits>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

JsonNode::Kind JsonNode::GetKind() const {
    switch (value->type()) {
        case Json::value_t::null:
        case Json::value_t::discarded: return Kind::Null;
        case Json::value_t::boolean: return Kind::Bool;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return Kind::Integer;
        case Json::value_t::number_float: return Kind::Float;
        case Json::value_t::string: return Kind::String;
        case Json::value_t::array: return Kind::Array;
        case Json::value_t::object: return Kind::Object;
        default: return Kind::Null;
    }
}

bool JsonNode::GetBool() const { return *value->get_ptr<const Json::boolean_t*>(); }

std::optional<int64_t> JsonNode::GetInteger() const {
    if (value->type() == Json::value_t::number_integer) return value->get<int64_t>();
    if (value->type() == Json::value_t::number_unsigned) {
        const uint64_t u = value->get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    return std::nullopt;
}

double JsonNode::GetNumber() const {
    switch (value->type()) {
        case Json::value_t::number_float: return value->get<double>();
        case Json::value_t::number_integer: return static_cast<double>(value->get<int64_t>());
        case Json::value_t::number_unsigned: return static_cast<double>(value->get<uint64_t>());
        default: return 0.0;
    }
}

std::string_view JsonNode::GetString() const { return *value->get_ptr<const Json::string_t*>(); }

size_t JsonNode::Size() const { return value->size(); }

JsonNode JsonNode::At(size_t index) const { return JsonNode(&(*value->get_ptr<const Json::array_t*>())[index]); }

std::string_view JsonNode::MemberName(size_t index) const {
    return (value->get_ptr<const Json::object_t*>()->begin() + static_cast<ptrdiff_t>(index))->first;
}

JsonNode JsonNode::MemberValue(size_t index) const {
    return JsonNode(&(value->get_ptr<const Json::object_t*>()->begin() + static_cast<ptrdiff_t>(index))->second);
}

std::optional<JsonNode> JsonNode::Find(std::string_view name) const {
    const auto* object = value->get_ptr<const Json::object_t*>();
    if (!object) return std::nullopt;
    for (const auto& [key, member] : *object)
        if (key == name) return JsonNode(&member);
    return std::nullopt;
}
