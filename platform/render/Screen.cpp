/*
 * Holds the size in two file-local ints; SetSize ignores a side that isn't positive, so neither
 * reaches zero.
 */
#include "platform/render/Screen.h"

namespace platform {
namespace {
int screenWidth = 540;
int screenHeight = 960;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
void Screen::SetSize(int width, int height) {
    if (width > 0) screenWidth = width;
    if (height > 0) screenHeight = height;
}

}  // namespace platform
