/*
 * Keeps clips in one table by name, each loaded on its first Get and kept until Clear. A clip
 * without a file is stored as well, so a file added later goes unnoticed until the table is
 * cleared. The table owns the clips: pointers handed out end with Clear.
 */
#include "platform/audio/AudioClips.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/store/TextAssets.h"

namespace platform {
namespace {

std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Table() {
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> table;
    return table;
}

// The name becomes part of a file path, so separators and a leading dot, as in "../x", are
// refused.
bool SafeName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    return name.find_first_of("/\\") == std::string_view::npos;
}

uint32_t ReadLe(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    // Starts at the last byte, the most significant: 44 AC 00 00 in hex becomes 0xAC44, or 44100.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Length of a PCM wave file from its header; negative when the header cannot be read.
float WaveLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return -1.f;
    if (std::string_view(reinterpret_cast<char*>(head), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(head) + 8, 4) != "WAVE")
        return -1.f;
    uint32_t byteRate = 0;
    // Gives up after 64 chunks, so a damaged file cannot keep the loop going for long.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return -1.f;
        const std::string_view id(reinterpret_cast<char*>(chunk), 4);
        const uint32_t size = ReadLe(chunk + 4, 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1.f;
            byteRate = ReadLe(fmt + 8, 4);
            // Skips the rest of the chunk, plus the pad byte that RIFF puts after an odd size: a
            // size of 18 leaves 2 bytes to skip.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // 176400 bytes at 88200 per second give 2 seconds. A data chunk that comes before the
            // format chunk finds the rate still 0, and the length stays unknown.
            return byteRate > 0 ? static_cast<float>(size) / static_cast<float>(byteRate) : -1.f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return -1.f;
}

std::unique_ptr<AudioClip> LoadClip(std::string_view name) {
    const std::string base = TextAssets::Root() + "/Sound/" + std::string(name);
    std::error_code ec;
    // The order matters: with both files present the .ogg wins, and its length stays unknown until
    // SetLength is called.
    for (const char* ext : {".ogg", ".wav"}) {
        const std::string path = base + ext;
        // With the error code argument a file system error counts as no file instead of throwing.
        if (std::filesystem::is_regular_file(path, ec)) {
            const float length = std::string_view(ext) == ".wav" ? WaveLength(path) : -1.f;
            return std::make_unique<AudioClip>(std::string(name), path, length);
        }
    }
    return std::make_unique<AudioClip>(std::string(name), std::string(), -1.f);
}

}  // namespace

AudioClip* AudioClips::Get(std::string_view name) {
    if (!SafeName(name)) return nullptr;
    auto& table = Table();
    auto it = table.find(name);
    if (it != table.end()) return it->second.get();
    return table.emplace(std::string(name), LoadClip(name)).first->second.get();
}

AudioClip* AudioClips::Find(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    // Loads nothing, so a clip that was neither requested nor defined before gives null even if
    // its file exists.
    return it == table.end() ? nullptr : it->second.get();
}

AudioClip* AudioClips::Define(std::string_view name, float lengthSeconds) {
    if (!SafeName(name)) return nullptr;
    auto& table = Table();
    auto it = table.find(name);
    if (it != table.end()) {
        // A clip already in the table keeps its file and changes only its length.
        it->second->SetLength(lengthSeconds);
        return it->second.get();
    }
    auto clip = std::make_unique<AudioClip>(std::string(name), std::string(), lengthSeconds);
    clip->MarkDefined();
    return table.emplace(std::string(name), std::move(clip)).first->second.get();
}

void AudioClips::Clear() { Table().clear(); }

}  // namespace platform
