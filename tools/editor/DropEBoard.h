#pragma once
#include <vector>

#include "core/enums/DROP_DIR.h"
#include "platform/object/Component.h"
#include "tools/editor/EImage.h"

class DropComp;

// The drop-arrow overlay of an editor cell. A drop direction names the side the cell is fed from; its arrow points
// the way pieces move (U shows Drop_D, D shows Drop_U, L shows Drop_R, R shows Drop_L, List shows Drop_Last).
class DropEBoard : public platform::Component {
public:
    EImage Drop_U, Drop_D, Drop_L, Drop_R, Drop_Last;

    // The directions of the shown arrows: those the cell was loaded with in their stored order, then any others
    // in the order Drop_U, Drop_D, Drop_L, Drop_R, Drop_Last (D, U, R, L, List); U alone when none is shown.
    std::vector<DROP_DIR> DropComps() const;
    // Shows the arrow of the entry's direction (arrows add up).
    void SetDropImage(const DropComp& entry);
    void SetDropImage(DROP_DIR dir);
    // Hides all five arrows (and forgets the loaded order).
    void DeleteDropImage();
    // The directions a load gives the cell, in their stored order.
    void RememberOrder(const std::vector<DROP_DIR>& dirs) { loadedOrder = dirs; }
    // The arrow image of a direction.
    EImage& ArrowOf(DROP_DIR dir);
    const EImage& ArrowOf(DROP_DIR dir) const;

private:
    std::vector<DROP_DIR> loadedOrder;
};
