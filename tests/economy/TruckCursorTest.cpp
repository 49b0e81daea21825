#include <gtest/gtest.h>

#include "economy/trucks/CursorManager.h"

// A pointer pixel (y down) becomes a viewport point (y up) inside the cursor's window x 0.15..0.85, y 0.2..0.73,
// whatever the pointer does outside the window or the screen.
TEST(TruckCursor, TheViewportPointStaysInsideTheCursorWindow) {
    const platform::Vector2 screen{400, 800};
    struct Case {
        const char* what;
        platform::Vector2 pointer, viewport;
    };
    const Case cases[] = {
        {"centre", {200, 400}, {0.5f, 0.5f}},
        {"top-left corner", {0, 0}, {0.15f, 0.73f}},
        {"bottom-right corner", {400, 800}, {0.85f, 0.2f}},
        {"left of the screen", {-50, 400}, {0.15f, 0.5f}},
        {"below the screen", {200, 5000}, {0.5f, 0.2f}},
        {"above the screen", {200, -300}, {0.5f, 0.73f}},
        {"just inside the window", {80, 240}, {0.2f, 0.7f}},
        {"right edge of the window", {340, 640}, {0.85f, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::Vector2 v = CursorManager::ViewportOf(c.pointer, screen);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-5f);
    }
    // A screen without size does not divide by zero.
    const platform::Vector2 v = CursorManager::ViewportOf({10, 10}, {0, 0});
    EXPECT_NEAR(v.x, 0.85f, 1e-5f);
    EXPECT_NEAR(v.y, 0.2f, 1e-5f);
}

// The cursor stands on whole units; a half goes to the even neighbour.
TEST(TruckCursor, PositionsRoundToWholeUnitsHalvesToEven) {
    const std::pair<float, float> cases[] = {{0.4f, 0.f},  {0.5f, 0.f},   {1.5f, 2.f},   {2.5f, 2.f},  {2.51f, 3.f},
                                             {-0.5f, 0.f}, {-1.5f, -2.f}, {-2.5f, -2.f}, {-2.6f, -3.f}, {7.f, 7.f}};
    for (const auto& [in, out] : cases) EXPECT_EQ(CursorManager::RoundUnits(in), out) << in;
}
