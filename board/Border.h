#pragma once
#include <optional>
#include <vector>

#include "board/ListMeshInfo.h"
#include "core/data/Point.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/render/Drawable.h"

// The outline of the board: one mesh of rounded bands around every connected region of the listed cells and
// around every hole inside a region. Cell (X, Y) sits at (X × blockSize, Y × blockSize) in the object's space,
// rows growing along +y (the scene flips the object to map rows downward).
class Border : public platform::Component, public platform::Drawable {
public:
    // Where a band lies relative to its path.
    enum class LineOffset { Centered = 0, Inner = 1, Outer = 2 };

    platform::MeshData mesh;
    // The cells of the last outline asked for.
    std::vector<Point> m_Points;
    // Grid pitch, corner radius and band width in hundredths of a world unit; texture repeats per unit.
    float BlockPixel = 1;
    float round = 7;
    float lineWidth = 15;
    float lineUVScale = 3;
    std::string texture = "Board_Border";
    int sortingLayer = 0;
    int sortingOrder = 0;

    // Rebuilds the outline of the listed cells (an empty list gives an empty outline).
    void SetBorderMesh(const std::vector<Point>& points);
    // The outline of the cells, sizes in world units.
    static platform::MeshData CreateBorderMesh(const std::vector<Point>& points, float blockSize, float round,
                                               float lineWidth, float lineUVScale);
    // Labels the regions of samples with Exist set (8- or 4-connected); returns the highest label given. Labels
    // need not be consecutive.
    static int ConnectedComponentLabeling(ListMeshInfo& grid, bool dir8);
    // The closed contour (first point repeated last) around a region, or none when its trace breaks.
    static std::optional<std::vector<Point>> DetectingMarchingSquares(const ListMeshInfo& grid, int label);
    // The 2 × 2 window code at top-left (x, y): 1, 2, 4, 8 for the labelled samples clockwise from top-left.
    static int CheckMarchingSquare(const ListMeshInfo& grid, int x, int y, int label);
    // The closed contour with each right-angle corner cut into three points `radius` from the corner.
    static std::vector<platform::Vector3> MakeRound(const std::vector<platform::Vector3>& points, float radius);
    // A band `lineWidth` wide along the path (two vertices per point), texture u running along it.
    static platform::MeshData CreateLineMesh(const std::vector<platform::Vector3>& points, float lineWidth,
                                             float uvScale, bool flipY, bool closed, LineOffset offset);

    void AppendDrawItems(std::vector<platform::DrawItem>& out) const override;
    platform::RenderGroup drawGroup() const override { return platform::RenderGroup::Board; }

private:
    mutable platform::MeshData drawn;   // the mesh in world units, rebuilt at each draw
};
