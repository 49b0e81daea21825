#pragma once
#include <algorithm>
#include <cmath>

namespace platform {

// Maps a distance along a drawn side (0..dstLen pixels) to the source picture (0..srcLen) keeping the borders
// unstretched: the source border `border` is drawn `dstBorder` pixels long at each end.
inline float NineSliceMap(float d, float dstLen, float srcLen, float border, float dstBorder) {
    dstBorder = std::min(dstBorder, dstLen * 0.5f);
    if (border <= 0 || dstBorder <= 0) return d / dstLen * srcLen;
    if (d < dstBorder) return d / dstBorder * border;
    if (d > dstLen - dstBorder) return srcLen - (dstLen - d) / dstBorder * border;
    const float mid = dstLen - 2 * dstBorder;
    return border + (mid > 0 ? (d - dstBorder) / mid : 0.f) * (srcLen - 2 * border);
}

// The drawn length of a picture's border for a sprite drawn w × h pixels: corners scale with the smaller side.
inline float NineSliceBorder(float w, float h, int border, int side) {
    return side > 0 ? std::min(std::fabs(w), std::fabs(h)) * border / side : 0.f;
}

}  // namespace platform
