/*
 * Shows a cell's drop directions as arrows and turns the shown arrows back into a direction list.
 * The shown flags decide which directions count; the loaded order only sorts them.
 */
#include "tools/editor/DropEBoard.h"

#include <algorithm>

#include "tools/editor/DropComp.h"

EImage& DropEBoard::ArrowOf(DROP_DIR dir) {
    return const_cast<EImage&>(static_cast<const DropEBoard*>(this)->ArrowOf(dir));
}

const EImage& DropEBoard::ArrowOf(DROP_DIR dir) const {
    switch (dir) {
        case DROP_DIR::U: return Drop_D;
        case DROP_DIR::D: return Drop_U;
        case DROP_DIR::L: return Drop_R;
        case DROP_DIR::R: return Drop_L;
        default: return Drop_Last;
    }
}

std::vector<DROP_DIR> DropEBoard::DropComps() const {
    std::vector<DROP_DIR> dirs;
    // An arrow hidden since loading is skipped, and the search drops repeats. A cell loaded with
    // L, D that later gains R gives L, D, R.
    for (DROP_DIR d : loadedOrder)
        if (ArrowOf(d).shown && std::find(dirs.begin(), dirs.end(), d) == dirs.end()) dirs.push_back(d);
    for (DROP_DIR d : {DROP_DIR::D, DROP_DIR::U, DROP_DIR::R, DROP_DIR::L, DROP_DIR::List})
        if (ArrowOf(d).shown && std::find(dirs.begin(), dirs.end(), d) == dirs.end()) dirs.push_back(d);
    // The result is never empty, so a caller can rely on a first direction.
    if (dirs.empty()) dirs.push_back(DROP_DIR::U);
    return dirs;
}

void DropEBoard::SetDropImage(const DropComp& entry) { SetDropImage(entry.m_DropDir); }

void DropEBoard::SetDropImage(DROP_DIR dir) {
    EImage& arrow = ArrowOf(dir);
    arrow.shown = true;
    arrow.Apply();
}

void DropEBoard::DeleteDropImage() {
    for (EImage* arrow : {&Drop_U, &Drop_D, &Drop_L, &Drop_R, &Drop_Last}) arrow->Hide();
    loadedOrder.clear();
}
