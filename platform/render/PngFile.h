#pragma once
#include <string>

namespace platform {

struct Image;

// PNG files of RGBA pictures.
class PngFile {
public:
    // Writes the picture as an 8-bit RGBA PNG (through a temporary file renamed into place); false on failure.
    static bool Write(const Image& image, const std::string& path);
};

}  // namespace platform
