/*
 * Encodes an image as a PNG in memory, then writes it to disk in one go. Rows are compressed with
 * zlib and wrapped in checksummed chunks, and the target path is only replaced once the whole file
 * has been written.
 */
#include "platform/render/PngFile.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/render/Image.h"

namespace platform {
namespace {

// Most significant byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool PngFile::Write(const Image& image, const std::string& path) {
    if (image.Empty()) return false;
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(image.width * 4 + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter
        const uint8_t* row = image.At(0, y);
        raw.insert(raw.end(), row, row + image.width * 4);
    }
    // The worst-case size goes in, and compress2 replaces it with the real one, hence the later
    // resize.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return false;
    packed.resize(packedSize);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(image.width));
    Put32(header, static_cast<uint32_t>(image.height));
    // Eight bits a channel, colour type 6 (RGBA), then standard compression, standard filtering
    // and no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", packed);
    Chunk(file, "IEND", {});

    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // Closing flushes buffered bytes, so a full disk may only show up here.
    if (std::fclose(f) != 0 || !written) {
        std::remove(temp.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) std::remove(temp.c_str());
    return !ec;
}

}  // namespace platform
