#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>

// Writes a mono 16-bit PCM wave of `seconds` at `rate` Hz; `infoChunk` puts an empty LIST/INFO chunk before the
// data (readers must skip it); `audible` fills the samples with a ramp instead of silence.
inline void WriteWaveFile(const std::filesystem::path& path, float seconds, uint32_t rate, bool infoChunk,
                          bool audible) {
    auto le = [](std::ofstream& out, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const uint32_t byteRate = rate * 2;
    const uint32_t dataSize = static_cast<uint32_t>(seconds * static_cast<float>(byteRate));
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    le(out, 36 + (infoChunk ? 12 : 0) + dataSize, 4);
    out << "WAVEfmt ";
    le(out, 16, 4);
    le(out, 1, 2);
    le(out, 1, 2);
    le(out, rate, 4);
    le(out, byteRate, 4);
    le(out, 2, 2);
    le(out, 16, 2);
    if (infoChunk) {
        out << "LIST";
        le(out, 4, 4);
        out << "INFO";
    }
    out << "data";
    le(out, dataSize, 4);
    for (uint32_t i = 0; i < dataSize; ++i) out.put(audible ? static_cast<char>(i % 64) : 0);
}
