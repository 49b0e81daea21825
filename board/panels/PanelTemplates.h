#pragma once
#include <string>
#include <vector>

#include "board/panels/PanelObj.h"
#include "core/enums/PanelType.h"

// The layer templates of the stage scene: for each simple layer kind its class, its nine flags, its scores and
// its sprites by level (names of the sprite book).
class PanelTemplates {
public:
    // Registers (or replaces) the template "Panel_<kind>" of every simple layer kind.
    static void Register();
    // One registry row per registered kind, for PanelManager::List_Panel.
    static std::vector<PanelObj> Rows();
    // The template name of a kind.
    static std::string NameOf(PanelType type);
};
