#include "platform/crypto/Gzip.h"

#include <zlib.h>

namespace platform::crypto {

Bytes GzipCompress(const uint8_t* data, size_t size) {
    z_stream zs{};
    // 15 + 16: gzip wrapper.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    Bytes out(deflateBound(&zs, static_cast<uLong>(size)) + 32);
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) return {};
    return out;
}

Bytes GzipCompress(const Bytes& data) { return GzipCompress(data.data(), data.size()); }

std::optional<Bytes> GzipDecompress(const uint8_t* data, size_t size, size_t maxOutput, GzipFault* fault) {
    GzipFault ignored;
    GzipFault& why = fault ? *fault : ignored;
    why = GzipFault::NotGzip;
    if (size == 0) return std::nullopt;
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return std::nullopt;
    Bytes out;
    uint8_t chunk[16384];
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);
    // A stream may hold several members back to back; each must be whole, and anything after the last one
    // that is not another member fails the call.
    for (;;) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            return std::nullopt;
        }
        const size_t produced = sizeof chunk - zs.avail_out;
        if (out.size() + produced > maxOutput) {
            why = GzipFault::TooLarge;
            inflateEnd(&zs);
            return std::nullopt;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (rc == Z_STREAM_END) {
            if (zs.avail_in == 0) break;
            if (inflateReset(&zs) != Z_OK) {
                inflateEnd(&zs);
                return std::nullopt;
            }
            continue;
        }
        if (produced == 0 && zs.avail_in == 0) {  // cut short
            inflateEnd(&zs);
            return std::nullopt;
        }
    }
    inflateEnd(&zs);
    why = GzipFault::None;
    return out;
}

std::optional<Bytes> GzipDecompress(const Bytes& data, size_t maxOutput, GzipFault* fault) {
    return GzipDecompress(data.data(), data.size(), maxOutput, fault);
}

}  // namespace platform::crypto
