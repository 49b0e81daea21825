#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/Color.h"

namespace platform {

// An RGBA8 picture with straight alpha, rows top to bottom. `sliceBorder` > 0 marks a stretchable panel: that
// many pixels on each side keep their size when the picture is drawn larger (nine-slice).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    int sliceBorder = 0;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    // The pixel as a colour (out of range: clear).
    Color Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
        const uint8_t* p = At(x, y);
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
    }
};

}  // namespace platform
