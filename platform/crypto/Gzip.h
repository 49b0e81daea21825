#pragma once
#include <cstddef>
#include <optional>
#include "platform/crypto/Base64.h"

namespace platform::crypto {

// Largest output GzipDecompress will produce; past it the call fails.
inline constexpr size_t kGzipMaxInflated = 16u * 1024u * 1024u;

// gzip (RFC 1952) container around deflate, default level.
Bytes GzipCompress(const uint8_t* data, size_t size);
Bytes GzipCompress(const Bytes& data);
// Why GzipDecompress gave none.
enum class GzipFault { None, NotGzip, TooLarge };

// Inflates every member of a gzip stream in turn; none on a damaged or cut-short member, on trailing bytes
// that are not a member (NotGzip), or past the size cap (TooLarge), with the reason in `fault` when given.
std::optional<Bytes> GzipDecompress(const uint8_t* data, size_t size, size_t maxOutput = kGzipMaxInflated,
                                    GzipFault* fault = nullptr);
std::optional<Bytes> GzipDecompress(const Bytes& data, size_t maxOutput = kGzipMaxInflated, GzipFault* fault = nullptr);

}  // namespace platform::crypto
