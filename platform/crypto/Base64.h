#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

using Bytes = std::vector<uint8_t>;

// Standard Base64 with '=' padding.
std::string Base64Encode(const uint8_t* data, size_t size);
std::string Base64Encode(const Bytes& data);
std::string Base64Encode(std::string_view data);
// Strict decoding: the length must be a multiple of 4, only the standard alphabet, padding only at
// the end. Anything else gives none.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace platform::crypto
