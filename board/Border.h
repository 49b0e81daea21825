#pragma once
#include <vector>

#include "core/data/Point.h"
#include "platform/object/Component.h"

// The outline drawn around the full cells of the board.
class Border : public platform::Component {
public:
    // Draws the frame of a board shaped by the listed cells.
    void SetBorderMesh(const std::vector<Point>& points) { m_Points = points; }
    std::vector<Point> m_Points;
};
