/*
 * Packs samples into a wave file in memory and reads one back. Encode writes a fixed header
 * through Put, while Decode walks the chunks with Get and stops at the first data chunk.
 */
#include "core/sound/book/WaveCodec.h"

#include <limits>

namespace {

// Writes the low byte first, as the format requires on any host.
void Put(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}

// Does no bounds check; Decode makes sure the bytes exist before it calls.
uint32_t Get(std::string_view in, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<size_t>(i)]);
    return v;
}

}  // namespace

std::string WaveCodec::Encode(const std::vector<int16_t>& samples, int rate) {
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + data);
    out += "RIFF";
    // The size leaves out the first 8 bytes of the file, so 36 of the 44 header bytes count.
    Put(out, 36 + data, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<uint32_t>(rate), 4);
    Put(out, static_cast<uint32_t>(rate) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, data, 4);
    for (int16_t s : samples) Put(out, static_cast<uint16_t>(s), 2);
    return out;
}

std::optional<WaveCodec::Wave> WaveCodec::Decode(std::string_view in) {
    if (in.size() < 12 || in.substr(0, 4) != "RIFF" || in.substr(8, 4) != "WAVE") return std::nullopt;
    Wave wave;
    bool format = false;
    for (size_t at = 12; at + 8 <= in.size();) {
        const std::string_view id = in.substr(at, 4);
        const size_t size = Get(in, at + 4, 4);
        const size_t body = at + 8;
        // Rejects a truncated chunk before its body is read.
        if (body + size > in.size()) return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || Get(in, body, 2) != 1 || Get(in, body + 2, 2) != 1 || Get(in, body + 14, 2) != 16)
                return std::nullopt;
            const size_t rate = Get(in, body + 4, 4);
            if (rate == 0 || rate > static_cast<size_t>(std::numeric_limits<int>::max())) return std::nullopt;
            wave.rate = static_cast<int>(rate);
            format = true;
        } else if (id == "data") {
            // The format chunk must come first, and a 16-bit sample needs two bytes.
            if (!format || size % 2) return std::nullopt;
            wave.samples.resize(size / 2);
            for (size_t i = 0; i < wave.samples.size(); ++i)
                wave.samples[i] = static_cast<int16_t>(Get(in, body + 2 * i, 2));
            return wave;
        }
        // Chunks are padded to an even length, and the size field leaves the pad byte out.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}
