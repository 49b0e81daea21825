#include "core/json/JsonDocument.h"

#include <nlohmann/json.hpp>

JsonDocument::JsonDocument() : root(std::make_unique<nlohmann::ordered_json>()) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text, std::string* error) {
    if (text.size() > MaxTextSize) {
        if (error) *error = "text larger than " + std::to_string(MaxTextSize) + " bytes";
        return std::nullopt;
    }
    JsonDocument doc;
    try {
        *doc.root = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    return doc;
}

JsonNode JsonDocument::Root() const { return JsonNode(root.get()); }
