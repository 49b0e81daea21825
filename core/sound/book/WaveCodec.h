#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Mono 16-bit PCM wave files as bytes.
class WaveCodec {
public:
    struct Wave {
        int rate = 0;
        std::vector<int16_t> samples;
    };
    // A canonical file: RIFF header, "fmt " chunk and one "data" chunk.
    static std::string Encode(const std::vector<int16_t>& samples, int rate);
    // Reads a mono 16-bit PCM file (other chunks are skipped); none for anything else.
    static std::optional<Wave> Decode(std::string_view bytes);
};
