#pragma once
#include <map>
#include <vector>

#include "board/panels/PanelObj.h"
#include "core/enums/PanelType.h"
#include "platform/object/Component.h"

class Board;
class Panel;

// The layer-template registry of the scene.
class PanelManager : public platform::Component {
public:
    static inline PanelManager* Instance = nullptr;

    std::vector<PanelObj> List_Panel;
    std::map<PanelType, Panel*> Dic_PanelInfo;

    // A layer of that kind lent from the pool under the cell; null when no row has the kind.
    Panel* CreatePanel(PanelType type, Board* board);

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
