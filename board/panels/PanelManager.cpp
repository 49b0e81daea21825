#include "board/panels/PanelManager.h"

#include "board/Board.h"
#include "board/panels/Panel.h"
#include "core/pool/ObjectPool.h"
#include "platform/object/GameObject.h"

Panel* PanelManager::CreatePanel(PanelType type, Board* board) {
    for (const PanelObj& row : List_Panel) {
        if (row.m_PanelType != type) continue;
        ObjectPool* pool = ObjectPool::Instance;
        if (!pool) return nullptr;
        platform::GameObject* obj = pool->GetObject(row.m_PanelObj, board ? board->transform() : nullptr);
        return obj ? obj->GetComponent<Panel>() : nullptr;
    }
    return nullptr;
}
