#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/json/JsonNode.h"

// A parsed JSON text. A member name that occurs twice in an object keeps its later value.
class JsonDocument {
public:
    // Largest text Parse accepts.
    static constexpr size_t MaxTextSize = 16u * 1024u * 1024u;

    // The document of `text`; none (with the reason in `error` when given) when it is not JSON.
    static std::optional<JsonDocument> Parse(std::string_view text, std::string* error = nullptr);

    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    JsonNode Root() const;

private:
    JsonDocument();
    std::unique_ptr<nlohmann::ordered_json> root;
};
