/*
 * Turns a set of cell coordinates into the mesh of a line drawn round their outer edges and round
 * the holes inside them. SetBorderMesh scales the settings and CreateBorderMesh does the work: it
 * lays the cells on a grid, labels the connected groups and sends each label through a
 * marching-squares trace, corner rounding and strip building, joining the results in one mesh.
 * These stages share the grid, whose marks are filled once for the cells and again for the empty
 * space. AppendDrawItems later draws a copy of the finished mesh moved into world space; an empty
 * mesh draws nothing.
 */
#include "board/Border.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/object/Transform.h"

namespace {
using platform::Vector3;

constexpr float Hundredths = 0.01f;
constexpr float ShortVector = 0.00001f;
// Two directions count as a corner when their dot product is below this, which is an angle between
// about 84 and 96 degrees.
constexpr float CornerDot = 0.1f;
// Places the middle point of a rounded corner. A true quarter circle would pass at about 0.293, so
// three points come close to it.
constexpr float CornerMid = 0.3f;

Vector3 Unit(const Vector3& v) {
    const float len = v.Magnitude();
    // A vector with almost no length gives zero instead of a division by nearly nothing.
    return len < ShortVector ? Vector3{} : v / len;
}
float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// v × (0, 0, −1): the path's normal in the plane.
Vector3 CrossView(const Vector3& v) { return {-v.y, v.x, 0}; }
// The angle between two vectors in degrees, 0 when either has no length.
float AngleDeg(const Vector3& a, const Vector3& b) {
    const float la = a.Magnitude(), lb = b.Magnitude();
    if (la < ShortVector || lb < ShortVector) return 0;
    // Rounding can push the cosine slightly past 1, where acos has no result, hence the clamp.
    const float c = std::clamp(Dot(a, b) / (la * lb), -1.f, 1.f);
    return std::acos(c) * 180.f / std::numbers::pi_v<float>;
}

// Appends the labels of `add` missing from `list`, in order.
void Union(std::vector<int>& list, const std::vector<int>& add) {
    for (int v : add)
        if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}

void Append(platform::MeshData& into, const platform::MeshData& part) {
    // Taken before the vertices are added, because the part's indices count from its own first
    // vertex: with 10 vertices present, its index 3 becomes 13.
    const int base = static_cast<int>(into.positions.size());
    into.positions.insert(into.positions.end(), part.positions.begin(), part.positions.end());
    into.uvs.insert(into.uvs.end(), part.uvs.begin(), part.uvs.end());
    into.colors.insert(into.colors.end(), part.colors.begin(), part.colors.end());
    for (int i : part.indices) into.indices.push_back(base + i);
}

// The band around one region or hole of the grid (nothing when its trace breaks).
void Outline(platform::MeshData& into, const ListMeshInfo& grid, int label, float blockSize, float round,
             float lineWidth, float uvScale) {
    const std::optional<std::vector<Point>> contour = Border::DetectingMarchingSquares(grid, label);
    if (!contour) return;
    const float h = blockSize / 2;
    std::vector<Vector3> vertices;
    vertices.reserve(contour->size());
    for (const Point& p : *contour) vertices.push_back({p.x * blockSize + h, p.y * blockSize + h, 0});
    Append(into, Border::CreateLineMesh(Border::MakeRound(vertices, round), lineWidth, uvScale, false, true,
                                        Border::LineOffset::Centered));
}
}  // namespace

void Border::SetBorderMesh(const std::vector<Point>& points) {
    m_Points = points;
    mesh = CreateBorderMesh(points, BlockPixel * Hundredths, round * Hundredths, lineWidth * Hundredths, lineUVScale);
    // The assignment above replaced the whole mesh, so the texture has to be set after it.
    mesh.texture = texture;
}

platform::MeshData Border::CreateBorderMesh(const std::vector<Point>& points, float blockSize, float round,
                                            float lineWidth, float lineUVScale) {
    platform::MeshData out;
    if (points.empty()) return out;
    int maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Point& p : points) {
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    ListMeshInfo grid;
    for (int y = minY; y <= maxY; ++y)
        for (int x = 0; x <= maxX; ++x) grid.push_back(MeshInfo{x, y});
    for (const Point& p : points)
        if (MeshInfo* m = grid(p.x, p.y)) m->Exist = true;

    // Cells that touch at a corner belong together here, while empty cells below need a shared
    // side. The result is the highest label given, not the number of groups; a label merged into a
    // lower one finds no cell in Outline and adds nothing.
    const int regions = ConnectedComponentLabeling(grid, true);
    for (int label = 1; label <= regions; ++label) Outline(out, grid, label, blockSize, round, lineWidth, lineUVScale);

    // Holes: the empty cells, 4-connected, that do not reach the grid's border.
    for (MeshInfo& m : grid) {
        // The labels of the first pass must go, since the labelling takes any nonzero label next
        // to a cell for one of its own. A ring of 8 cells round an empty one then gives one outer
        // line and one hole.
        m.Label = 0;
        m.Exist = true;
    }
    for (const Point& p : points)
        if (MeshInfo* m = grid(p.x, p.y)) m->Exist = false;
    const int empties = ConnectedComponentLabeling(grid, false);
    // Slot 0 belongs to the occupied cells, which carry no label in this pass; touch may clear it
    // without effect, as the loop over the holes starts at 1.
    std::vector<bool> hole(static_cast<size_t>(empties) + 1, true);
    const auto touch = [&](int x, int y) {
        if (const MeshInfo* m = grid(x, y)) hole[static_cast<size_t>(m->Label)] = false;
    };
    for (int y = minY; y <= maxY; ++y) {
        touch(0, y);
        touch(maxX, y);
    }
    for (int x = 0; x <= maxX; ++x) {
        touch(x, minY);
        touch(x, maxY);
    }
    for (int label = 1; label <= empties; ++label)
        if (hole[static_cast<size_t>(label)]) Outline(out, grid, label, blockSize, round, lineWidth, lineUVScale);
    return out;
}

// Works in two passes and relies on the grid being in row order, so that the neighbours above and
// to the left are already labelled. In a U shape the arms start as 1 and 2; where they meet, both
// are noted as equal, and the last loop turns 2 into 1.
int Border::ConnectedComponentLabeling(ListMeshInfo& grid, bool dir8) {
    int next = 1;
    std::map<int, std::vector<int>> table;
    std::vector<int> keys;   // in the order added
    for (MeshInfo& m : grid) {
        if (!m.Exist) continue;
        std::vector<int> found;
        const auto look = [&](int x, int y) {
            const MeshInfo* n = grid(x, y);
            if (n && n->Label != 0) found.push_back(n->Label);
        };
        look(m.x, m.y - 1);
        look(m.x - 1, m.y);
        if (dir8) {
            look(m.x + 1, m.y - 1);
            look(m.x - 1, m.y - 1);
        }
        if (found.empty()) {
            m.Label = next;
            table[next] = {next};
            keys.push_back(next);
            ++next;
            continue;
        }
        m.Label = *std::min_element(found.begin(), found.end());
        for (int k : found) Union(table[k], found);
    }
    // Passes each label's list on to the labels in it: if 1 meets 2 and 2 meets 3, then 3 also
    // learns of 1.
    for (int k : keys) {
        const std::vector<int> list = table[k];
        for (int j : list)
            if (j != k) Union(table[j], list);
    }
    for (MeshInfo& m : grid)
        if (m.Label != 0) {
            const std::vector<int>& list = table[m.Label];
            m.Label = *std::min_element(list.begin(), list.end());
        }
    return next - 1;
}

// Describes the 2 by 2 window whose first cell is (x, y) as a number from 0 to 15, adding 1, 2, 4
// and 8 in turn around it. Places outside the grid count as empty, so windows may hang over its
// edge.
int Border::CheckMarchingSquare(const ListMeshInfo& grid, int x, int y, int label) {
    const auto has = [&](int cx, int cy) {
        const MeshInfo* m = grid(cx, cy);
        return m && m->Label == label;
    };
    return (has(x, y) ? 1 : 0) + (has(x + 1, y) ? 2 : 0) + (has(x + 1, y + 1) ? 4 : 0) + (has(x, y + 1) ? 8 : 0);
}

std::optional<std::vector<Point>> Border::DetectingMarchingSquares(const ListMeshInfo& grid, int label) {
    const auto first = std::find_if(grid.begin(), grid.end(), [&](const MeshInfo& m) { return m.Label == label; });
    if (first == grid.end()) return std::nullopt;
    // The first cell in row order has none of its label above it or to its left in this window, so
    // the window lies on the outline, at that cell's corner.
    const Point start{first->x - 1, first->y - 1};
    int code = CheckMarchingSquare(grid, start.x, start.y, label);
    if (code == 0 || code == 15) return std::nullopt;
    enum class Step { None, Left, Up, Right, Down };
    std::vector<Point> out{start};
    Point p = start;
    Step previous = Step::None;
    // A closed trace never visits more windows than the grid has corners; anything longer is broken.
    const size_t limit = 4 * grid.size() + 8;
    while (out.size() <= limit) {
        code = CheckMarchingSquare(grid, p.x, p.y, label);
        Step step;
        switch (code) {
            case 1: case 3: case 7: step = Step::Left; break;
            case 2: case 6: case 14: step = Step::Up; break;
            case 4: case 12: case 13: step = Step::Right; break;
            case 8: case 9: case 11: step = Step::Down; break;
            // Here two cells of the label touch only at a corner, and the trace passes the window
            // twice. The direction it came from decides the way on, so that both cells stay inside
            // one line; case 10 is the mirrored form.
            case 5: step = previous == Step::Down ? Step::Right : Step::Left; break;
            case 10: step = previous == Step::Left ? Step::Down : Step::Up; break;
            default: return std::nullopt;
        }
        switch (step) {
            case Step::Left: --p.x; break;
            case Step::Up: --p.y; break;
            case Step::Right: ++p.x; break;
            default: ++p.y; break;
        }
        previous = step;
        out.push_back(p);
        // The start is repeated at the end, which the later stages count on. A single cell at (0,
        // 0) gives (-1,-1), (0,-1), (0,0), (-1,0), (-1,-1).
        if (p == start) return out;
    }
    return std::nullopt;
}

std::vector<Vector3> Border::MakeRound(const std::vector<Vector3>& points, float radius) {
    std::vector<Vector3> out;
    const size_t n = points.size();
    if (n < 3) return points;
    for (size_t i = 0; i < n; ++i) {
        if (i == n - 1) {
            // Closes on the first point put out, which after rounding is no longer the original
            // corner.
            out.push_back(out.front());
            continue;
        }
        const Vector3& p = points[i];
        // The last point repeats the first, so the one before point 0 is at n - 2.
        const Vector3 a = Unit(points[i == 0 ? n - 2 : i - 1] - p);
        const Vector3 b = Unit(points[i + 1] - p);
        // A straight run keeps its point; so does every corner when there is no radius (square corners).
        if (std::fabs(Dot(a, b)) >= CornerDot || radius <= 0) {
            out.push_back(p);
            continue;
        }
        // With the corner at the origin, arms along (-1, 0) and (0, 1) and a radius of 1, the
        // points are (-1, 0), (-0.3, 0.3) and (0, 1). A radius over half a block would make the
        // cuts of neighbouring corners cross.
        out.push_back(p + a * radius);
        out.push_back(p + (a + b) * radius * CornerMid);
        out.push_back(p + b * radius);
    }
    return out;
}

platform::MeshData Border::CreateLineMesh(const std::vector<Vector3>& points, float lineWidth, float uvScale,
                                          bool flipY, bool closed, LineOffset offset) {
    platform::MeshData mesh;
    const int n = static_cast<int>(points.size());
    if (n < 2) return mesh;
    // Point i owns vertices 2i and 2i + 1, and each segment becomes two triangles between its
    // pairs: 5 points give 10 vertices and 4 quads.
    for (int v = 0; v < 2 * n - 3; v += 2) mesh.indices.insert(mesh.indices.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});

    std::vector<float> along(static_cast<size_t>(n), 0.f);
    for (int i = 1; i < n; ++i)
        along[static_cast<size_t>(i)] = along[static_cast<size_t>(i - 1)] + (points[static_cast<size_t>(i)] -
                                                                               points[static_cast<size_t>(i - 1)]).Magnitude();
    const float total = along.back();
    // Rounded to a whole number, so a length of 3.6 carries 4 repeats, slightly squeezed, and with
    // a whole uvScale the texture meets itself where a closed line ends.
    const float repeats = std::floor(total + 0.5f);

    // A closed line starts with the normal of its last segment, so the first point gets a proper
    // corner and matches the last one.
    Vector3 normal = closed ? Unit(CrossView(points[static_cast<size_t>(n - 1)] - points[static_cast<size_t>(n - 2)]))
                            : Vector3{};
    for (int i = 0; i < n; ++i) {
        const Vector3& p = points[static_cast<size_t>(i)];
        const Vector3& next = i + 1 < n ? points[static_cast<size_t>(i + 1)] : points[1];
        const Vector3 d = next - p;
        const Vector3 ni = Unit(CrossView(d));
        const Vector3 m = Unit(normal + ni);
        // Corner factor: a mitre as long as the band stays `lineWidth` wide; 1 where there is no angle.
        const float s = std::sin(AngleDeg(d, m) * std::numbers::pi_v<float> / 180.f);
        // On a straight run m stands at 90 degrees to d and k is 1. At a right-angled corner the
        // angle is 45 or 135 degrees, the sine about 0.707 and k about 1.414.
        const float k = std::fabs(s) < ShortVector ? 1.f : 1.f / s;
        Vector3 a, b;
        switch (offset) {
            case LineOffset::Inner: a = p - m * lineWidth; b = p; break;
            case LineOffset::Outer: a = p; b = p + m * lineWidth; break;
            default: a = p - m * (lineWidth * 0.5f * k); b = p + m * (lineWidth * 0.5f * k); break;
        }
        const float u = total > 0 ? repeats * uvScale * along[static_cast<size_t>(i)] / total : 0.f;
        mesh.positions.push_back({a.x, a.y});
        mesh.positions.push_back({b.x, b.y});
        mesh.uvs.push_back({u, flipY ? 1.f : 0.f});
        mesh.uvs.push_back({u, flipY ? 0.f : 1.f});
        mesh.colors.push_back(platform::Color::white());
        mesh.colors.push_back(platform::Color::white());
        normal = ni;
    }
    return mesh;
}

void Border::AppendDrawItems(std::vector<platform::DrawItem>& out) const {
    if (mesh.indices.empty()) return;
    // The copy is what gets moved. Transforming mesh itself would add the transform again at each
    // draw.
    drawn = mesh;
    const platform::Transform* t = transform();
    for (platform::Vector2& p : drawn.positions) {
        const Vector3 w = t->TransformPoint({p.x, p.y, 0});
        p = {w.x, w.y};
    }
    platform::DrawItem item;
    item.kind = platform::DrawItem::Kind::Mesh;
    // The item points into this object, so the Border must outlive its use, and the next call
    // overwrites the same data.
    item.mesh = &drawn;
    item.color = platform::Color::white();
    item.sortingLayer = sortingLayer;
    item.sortingOrder = sortingOrder;
    item.z = t->position().z;
    out.push_back(std::move(item));
}
