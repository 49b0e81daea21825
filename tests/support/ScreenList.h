#pragma once
#include <utility>
#include <vector>

#include "platform/render/DrawList.h"

// A draw list of one pass whose camera looks at the middle of a `width` x `height` screen, one unit a pixel.
inline platform::DrawList ScreenList(int width, int height, std::vector<platform::DrawItem> items) {
    platform::DrawList list;
    list.width = width;
    list.height = height;
    platform::DrawPass& pass = list.passes.emplace_back();
    pass.orthographicSize = height * 0.5f;
    pass.center = {width * 0.5f, height * 0.5f};
    pass.items = std::move(items);
    return list;
}
