#pragma once
#include <map>
#include <vector>

#include "board/panels/PanelObj.h"
#include "core/enums/PanelType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Board;
class Panel;
namespace platform {
class GameObject;
}

// The layer-template registry of the scene.
class PanelManager : public platform::Component {
public:
    static inline PanelManager* Instance = nullptr;

    std::vector<PanelObj> List_Panel;
    std::map<PanelType, Panel*> Dic_PanelInfo;

    // A layer of that kind lent from the pool under the cell; null when no row has the kind.
    Panel* CreatePanel(PanelType type, Board* board);
    // The layer of the kind's template, to read its flags before any layer exists; null when no row has the kind.
    Panel* GetPanelInfo(PanelType type);

private:
    // One unshown copy per kind read by GetPanelInfo, kept under an inactive holder.
    std::map<PanelType, platform::Ref<Panel>> m_Info;
    platform::Ref<platform::GameObject> m_InfoHolder;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
