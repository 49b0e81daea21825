#include "board/panels/Panel.h"
#include "board/panels/PanelManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"

// Temporary until the layer rules land: an unshown copy of the kind's template on every call.
Panel* PanelManager::GetPanelInfo(PanelType type) {
    for (const PanelObj& row : List_Panel) {
        if (row.m_PanelType != type) continue;
        platform::GameObject* holder = platform::GameObject::Create("PanelInfo", transform());
        holder->SetActive(false);
        platform::GameObject* copy = platform::Templates::Instantiate(row.m_PanelObj, holder->transform());
        return copy ? copy->GetComponent<Panel>() : nullptr;
    }
    return nullptr;
}
