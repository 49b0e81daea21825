#pragma once
#include <vector>

#include "board/MeshInfo.h"

// The outline grid: samples in row order. The indexer gives the first sample at (x, y), or null.
class ListMeshInfo : public std::vector<MeshInfo> {
public:
    MeshInfo* operator()(int x, int y) {
        for (MeshInfo& m : *this)
            if (m.x == x && m.y == y) return &m;
        return nullptr;
    }
    const MeshInfo* operator()(int x, int y) const { return const_cast<ListMeshInfo&>(*this)(x, y); }
};
