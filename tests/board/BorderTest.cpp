#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "board/Border.h"
#include "support/StageFixture.h"

namespace {

constexpr float Block = 0.72f;
constexpr float Width = 0.15f;
constexpr float Radius = 0.07f;

// One closed band of an outline mesh: its vertices in order (pairs across the band).
struct Band {
    std::vector<platform::Vector2> vertices;
    float minX = 1e9f, maxX = -1e9f;
};

// Splits a mesh into its bands: the groups of vertices joined by triangles.
std::vector<Band> Bands(const platform::MeshData& mesh) {
    std::vector<int> root(mesh.positions.size());
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&](int v) {
        while (root[static_cast<size_t>(v)] != v) v = root[static_cast<size_t>(v)];
        return v;
    };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        for (int k = 1; k < 3; ++k) root[static_cast<size_t>(find(mesh.indices[i + k]))] = find(mesh.indices[i]);
    std::vector<Band> bands;
    std::vector<int> bandOf(mesh.positions.size(), -1);
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        const int r = find(static_cast<int>(v));
        if (bandOf[static_cast<size_t>(r)] < 0) {
            bandOf[static_cast<size_t>(r)] = static_cast<int>(bands.size());
            bands.emplace_back();
        }
        Band& b = bands[static_cast<size_t>(bandOf[static_cast<size_t>(r)])];
        b.vertices.push_back(mesh.positions[v]);
        b.minX = std::min(b.minX, mesh.positions[v].x);
        b.maxX = std::max(b.maxX, mesh.positions[v].x);
    }
    return bands;
}

float Distance(platform::Vector2 a, platform::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The band is closed, and both its edges run parallel to every segment of its path, `width` apart.
void ExpectClosedBandOfWidth(const Band& band, float width) {
    ASSERT_GE(band.vertices.size(), 4u);
    const size_t n = band.vertices.size();
    EXPECT_NEAR(Distance(band.vertices[0], band.vertices[n - 2]), 0, 1e-4f) << "the band closes on itself";
    int segments = 0;
    for (size_t i = 0; i + 3 < n; i += 2) {
        const platform::Vector2 a0 = band.vertices[i], b0 = band.vertices[i + 1];
        const platform::Vector2 a1 = band.vertices[i + 2], b1 = band.vertices[i + 3];
        const float len = Distance(a0, a1);
        if (len < 1e-4f) continue;
        // Distances of the far edge's ends from the line through the near edge.
        const auto off = [&](platform::Vector2 q) {
            return std::fabs((a1.x - a0.x) * (q.y - a0.y) - (a1.y - a0.y) * (q.x - a0.x)) / len;
        };
        EXPECT_NEAR(off(b0), width, 1e-4f) << "segment " << i / 2;
        EXPECT_NEAR(off(b1), width, 1e-4f) << "segment " << i / 2;
        ++segments;
    }
    EXPECT_GT(segments, 0);
}

std::vector<Point> Block3x3WithHole() {
    std::vector<Point> points;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (x != 1 || y != 1) points.push_back({x, y});
    return points;
}

}  // namespace

// A board with a hole gets one band round the outside and one round the hole, both of the band width.
TEST(BorderOutline, ABoardWithAHoleHasAnOuterAndAnInnerBand) {
    const std::vector<Band> bands = Bands(Border::CreateBorderMesh(Block3x3WithHole(), Block, Radius, Width, 3));
    ASSERT_EQ(bands.size(), 2u);
    const Band& outer = bands[0].maxX - bands[0].minX > bands[1].maxX - bands[1].minX ? bands[0] : bands[1];
    const Band& inner = &outer == &bands[0] ? bands[1] : bands[0];
    // Outer: the edges of the block, -h to 2.5 blocks; inner: the edges of the centre cell.
    EXPECT_NEAR(outer.minX, -Block / 2 - Width / 2, 1e-3f);
    EXPECT_NEAR(outer.maxX, 2.5f * Block + Width / 2, 1e-3f);
    EXPECT_NEAR(inner.minX, Block / 2 - Width / 2, 1e-3f);
    EXPECT_NEAR(inner.maxX, 1.5f * Block + Width / 2, 1e-3f);
    ExpectClosedBandOfWidth(outer, Width);
    ExpectClosedBandOfWidth(inner, Width);
}

// The stage set-up outlines its playable cells: a gap in the middle of the board is a hole of the outline.
TEST_F(StageFixture, TheStageOutlinesItsCellsAndTheirHoles) {
    LoadStage(GridWith({{4, 4, "_"}}));
    ASSERT_EQ(border->m_Points.size(), 80u);
    const std::vector<Band> bands = Bands(border->mesh);
    ASSERT_EQ(bands.size(), 2u);
    for (const Band& b : bands) ExpectClosedBandOfWidth(b, border->lineWidth * 0.01f);
}

// Region shapes: how many bands an outline has and how many points each follows (every right-angle corner is
// cut into three points; the closing point repeats the first).
TEST(BorderOutline, RegionsAndHolesGetOneBandEach) {
    struct Case {
        const char* name;
        std::vector<Point> points;
        std::vector<size_t> pointsPerBand;
    };
    const std::vector<Case> cases = {
        {"single cell: a rounded square", {{0, 0}}, {13}},
        // 12 steps round the L, 6 corners (one of them inward).
        {"L shape", {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}, {25}},
        {"two separate regions", {{0, 0}, {2, 0}}, {13, 13}},
        {"cells touching at a corner are one region", {{0, 0}, {1, 1}}, {25}},
        {"a missing corner cell is no hole", {{1, 0}, {0, 1}, {1, 1}}, {21}},
        // Empty cells (1, 1) and (2, 2) touch only at a corner: two holes.
        {"holes touching at a corner are two holes",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}},
         {25, 13, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Band> bands = Bands(Border::CreateBorderMesh(c.points, Block, Radius, Width, 3));
        std::vector<size_t> sizes;
        for (const Band& b : bands) sizes.push_back(b.vertices.size() / 2);
        std::vector<size_t> expected = c.pointsPerBand;
        std::sort(sizes.begin(), sizes.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sizes, expected);
        for (const Band& b : bands) ExpectClosedBandOfWidth(b, Width);
    }
    EXPECT_TRUE(Border::CreateBorderMesh({}, Block, Radius, Width, 3).positions.empty());
}

// Without a radius the corners stay square: the band's corner vertices lie on the diagonal, half a width out and in.
TEST(BorderOutline, NoRadiusGivesSquareCorners) {
    const platform::MeshData mesh = Border::CreateBorderMesh({{0, 0}}, Block, 0, Width, 3);
    ASSERT_EQ(mesh.positions.size(), 10u);
    const float h = Block / 2;
    for (const platform::Vector2& v : mesh.positions) {
        EXPECT_NEAR(std::fabs(v.x), std::fabs(v.y), 1e-4f);
        const float d = std::fabs(v.x);
        EXPECT_TRUE(std::fabs(d - (h + Width / 2)) < 1e-4f || std::fabs(d - (h - Width / 2)) < 1e-4f) << d;
    }
}

// The texture repeats a whole number of times per unit of length: 2.4 units at 3 repeats run 0 to 6. A path that
// stands still for a point (no angle) keeps finite vertices.
TEST(BorderOutline, TextureRunsAlongTheBandAndStillPointsStayFinite) {
    const platform::MeshData line =
        Border::CreateLineMesh({{0, 0, 0}, {1.2f, 0, 0}, {2.4f, 0, 0}}, 0.2f, 3, false, false, Border::LineOffset::Centered);
    ASSERT_EQ(line.uvs.size(), 6u);
    EXPECT_FLOAT_EQ(line.uvs.front().x, 0);
    EXPECT_FLOAT_EQ(line.uvs.back().x, 6);
    EXPECT_EQ(line.indices.size(), 12u);

    const platform::MeshData still = Border::CreateLineMesh({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}},
                                                            0.2f, 1, false, true, Border::LineOffset::Centered);
    for (const platform::Vector2& v : still.positions) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    }
}
