/*
 * Looks up a layer kind in List_Panel and hands out a layer in one of two ways. CreatePanel
 * borrows a copy from the pool for a cell, while GetPanelInfo keeps one copy per kind just for
 * reading its settings. In both, the first row with the kind decides the result.
 */
#include "board/panels/PanelManager.h"

#include "board/Board.h"
#include "board/panels/Panel.h"
#include "core/pool/ObjectPool.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"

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

Panel* PanelManager::GetPanelInfo(PanelType type) {
    // An entry counts only while its reference still resolves; otherwise the copy is made again
    // and the entry replaced.
    if (auto it = m_Info.find(type); it != m_Info.end() && it->second) return it->second.Get();
    for (const PanelObj& row : List_Panel) {
        if (row.m_PanelType != type) continue;
        if (!m_InfoHolder) {
            platform::GameObject* holder = platform::GameObject::Create("PanelInfo", transform());
            // Switched off before a copy goes under it, so that the copies do not become active in
            // the scene.
            holder->SetActive(false);
            m_InfoHolder = holder;
        }
        platform::GameObject* copy = platform::Templates::Instantiate(row.m_PanelObj, m_InfoHolder->transform());
        Panel* panel = copy ? copy->GetComponent<Panel>() : nullptr;
        m_Info[type] = panel;
        return panel;
    }
    return nullptr;
}
