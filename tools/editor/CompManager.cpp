/*
 * Runs the stage editor's palette groups and the registry that finds an entry by its kind. Awake
 * collects a group's active entries from its fold-out, which also fills the static lists, and
 * Start shows the first one. Clicks on the button and on entries meet in EventPointerClick; a left
 * click settles the shown entry, then the editor's selection and the marks of all groups. An entry
 * being destroyed is taken out of the lists, the groups and the selection.
 */
#include "tools/editor/CompManager.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidget.h"
#include "tools/editor/DropComp.h"
#include "tools/editor/EditorManager.h"
#include "tools/editor/ItemComp.h"
#include "tools/editor/PanelComp.h"

namespace {
constexpr int LeftButton = 0;
constexpr int RightButton = 1;

// Elements are compared as Comp pointers, so Unregister can try all four lists without knowing the
// entry's class.
template <class T>
void Erase(std::vector<T*>& list, const Comp* c) {
    std::erase_if(list, [c](const T* e) { return e == c; });
}
}  // namespace

ItemComp* CompManager::GetItemComp(ItemType type, ColorType color) {
    for (ItemComp* c : m_ListItemComp)
        if (c->m_ItemType == type && c->m_ColorType == color) return c;
    return nullptr;
}

PanelComp* CompManager::GetPanelComp(PanelType type, int defence) {
    for (PanelComp* c : m_ListPanelComp)
        if (c->m_PanelType == type && c->Defence == defence) return c;
    return nullptr;
}

EtcComp* CompManager::GetEtcComp(EtcType type) {
    for (EtcComp* c : m_ListEtcComp)
        if (c->m_EtcType == type) return c;
    return nullptr;
}

DropComp* CompManager::GetDropComp(DROP_DIR dir) {
    for (DropComp* c : m_ListDropComp)
        if (c->m_DropDir == dir) return c;
    return nullptr;
}

void CompManager::Destory_Comp() {
    m_ListItemComp.clear();
    m_ListPanelComp.clear();
    m_ListEtcComp.clear();
    m_ListDropComp.clear();
}

void CompManager::Register(Comp* comp) {
    if (auto* item = dynamic_cast<ItemComp*>(comp)) m_ListItemComp.push_back(item);
    else if (auto* panel = dynamic_cast<PanelComp*>(comp)) m_ListPanelComp.push_back(panel);
    else if (auto* drop = dynamic_cast<DropComp*>(comp)) m_ListDropComp.push_back(drop);
    else if (auto* etc = dynamic_cast<EtcComp*>(comp)) m_ListEtcComp.push_back(etc);
}

void CompManager::Unregister(Comp* comp) {
    Erase(m_ListItemComp, comp);
    Erase(m_ListPanelComp, comp);
    Erase(m_ListEtcComp, comp);
    Erase(m_ListDropComp, comp);
    // Groups hold raw pointers too: an entry may sit in entries, in ShowComp and in the editor's
    // selection, and all of them are dropped so that none is used after the entry is gone.
    for (CompManager* g : groups) {
        std::erase(g->entries, comp);
        if (g->ShowComp == comp) g->ShowComp = nullptr;
    }
    if (EditorManager* editor = EditorManager::Instance; editor && editor->SelectComp() == comp) editor->SetSelectComp(nullptr);
}

void CompManager::Awake() {
    groups.push_back(this);
    // SetTotalComp reads m_Extension, so SetExtension has to run before it.
    SetExtension();
    SetToggleImage();
    SetTotalComp();
}

void CompManager::Start() { SetFirstComp(); }

void CompManager::OnDestroy() { std::erase(groups, this); }

void CompManager::SetExtension() {
    platform::Transform* ext = transform()->Find("Extension");
    m_Extension = ext ? ext->gameObject() : nullptr;
    if (!m_Extension) return;
    // The fold-out grows with its children: three of them give a size of 60 by 180.
    if (auto* w = m_Extension->GetComponent<platform::UIWidget>())
        w->SetSize({EntrySize, EntrySize * static_cast<float>(m_Extension->transform()->childCount())});
}

void CompManager::SetToggleImage() {
    platform::Transform* mark = transform()->Find("Selected");
    m_Toggle = mark ? mark->gameObject() : nullptr;
    platform::Transform* icon = transform()->Find("Icon");
    m_ToggleImage = icon ? icon->gameObject()->GetComponent<platform::UISprite>() : GetComponent<platform::UISprite>();
}

void CompManager::SetTotalComp() {
    entries.clear();
    if (!m_Extension) return;
    for (platform::Transform* child : m_Extension->transform()->Children()) {
        Comp* c = child->gameObject()->GetComponent<Comp>();
        // Inactive children and those without a Comp are left out of both the group and the
        // registry.
        if (!c || !child->gameObject()->activeSelf()) continue;
        c->Init();
        c->Group = this;
        Register(c);
        entries.push_back(c);
    }
}

// SetShowComp also makes the entry the editor's selection, but no selection mark is switched on
// here. The count decides whether a right click may open the fold-out.
void CompManager::SetFirstComp() {
    if (!entries.empty()) SetShowComp(entries.front());
    Ext_Cnt = static_cast<int>(entries.size());
    SetShowExtension(false);
}

void CompManager::SetShowComp(Comp* c) {
    if (c) c->ApplyIcon(m_ToggleImage);
    ShowComp = c;
    if (EditorManager* editor = EditorManager::Instance) editor->SetSelectComp(c);
}

void CompManager::SetSelectComp(Comp* c) {
    if (EditorManager* editor = EditorManager::Instance) editor->SetSelectComp(c);
    // The mark is exclusive: the other groups go dark, then this group's mark is lit, even when it
    // was lit already.
    for (CompManager* g : groups)
        if (g != this) g->SetToggle(false);
    SetToggle(true);
    SetShowExtension(false);
}

void CompManager::SetToggle(bool on) {
    toggleOn = on;
    if (m_Toggle) m_Toggle->SetActive(on);
}

void CompManager::SetShowExtension(bool open) {
    m_ShowExtention = open;
    if (m_Extension) m_Extension->SetActive(open);
}

void CompManager::EventPointerClick(int button, platform::GameObject* clicked) {
    if (button == RightButton) {
        if (Ext_Cnt >= 2) OnRightSingleClick();
    } else if (button == LeftButton) {
        OnLeftSingleClick(clicked);
    }
}

void CompManager::OnRightSingleClick() { SetShowExtension(!m_ShowExtention); }

// Null or the group's own object means the button, which selects the entry already shown. Another
// object is taken as an entry; one without a Comp gives null, which clears both ShowComp and the
// selection.
void CompManager::OnLeftSingleClick(platform::GameObject* clicked) {
    Comp* c = ShowComp;
    if (clicked && clicked != gameObject()) {
        c = clicked->GetComponent<Comp>();
        SetShowComp(c);
    }
    SetSelectComp(c);
}

void CompManager::OnRelease(const platform::PointerEvent& e) { EventPointerClick(e.button, gameObject()); }
