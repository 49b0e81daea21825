#pragma once
#include <vector>

#include "core/enums/ColorType.h"
#include "core/enums/DROP_DIR.h"
#include "core/enums/ItemType.h"
#include "core/enums/PanelType.h"
#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "tools/editor/EtcComp.h"

class Comp;
class DropComp;
class ItemComp;
class PanelComp;
namespace platform {
class GameObject;
class UISprite;
}  // namespace platform

// One palette group of the stage editor: a button showing one entry's icon and a fold-out ("Extension") of
// entries. A left click on the button selects the entry it shows, a left click on an entry shows and selects that
// entry and closes the fold-out; a right click on the button opens or closes the fold-out (only with two entries
// or more). The class also keeps the registry of every entry of the editor's groups, looked up by the cells.
class CompManager : public platform::Component, public platform::PointerHandler {
public:
    // The registry, filled by every group when it comes up, emptied by Destory_Comp.
    static inline std::vector<ItemComp*> m_ListItemComp;
    static inline std::vector<PanelComp*> m_ListPanelComp;
    static inline std::vector<EtcComp*> m_ListEtcComp;
    static inline std::vector<DropComp*> m_ListDropComp;

    // The first registered entry with these fields, or none.
    static ItemComp* GetItemComp(ItemType type, ColorType color);
    static PanelComp* GetPanelComp(PanelType type, int defence);
    static EtcComp* GetEtcComp(EtcType type);
    static DropComp* GetDropComp(DROP_DIR dir);
    // Empties the four lists (before the editor leaves its scene).
    static void Destory_Comp();
    // Forgets the lists and the groups of an earlier scene (an editor scene coming up).
    static void ResetStatics() {
        Destory_Comp();
        groups.clear();
    }
    // Files an entry by its exact class; takes one out again (an entry being destroyed).
    static void Register(Comp* comp);
    static void Unregister(Comp* comp);

    platform::GameObject* m_Extension = nullptr;
    // The group's selection mark (shown while the group's entry is the selection) and the button's icon.
    platform::GameObject* m_Toggle = nullptr;
    platform::UISprite* m_ToggleImage = nullptr;
    Comp* ShowComp = nullptr;
    int Ext_Cnt = 0;
    bool m_ShowExtention = false;
    // Size of one entry of the fold-out.
    static constexpr float EntrySize = 60.f;

    void SetExtension();
    void SetToggleImage();
    void SetTotalComp();
    void SetFirstComp();
    void SetShowComp(Comp* c);
    void SetSelectComp(Comp* c);
    void SetShowExtension(bool open);
    // A click (button 0 left, 1 right) on the group's button (`clicked` null or the group's object) or on an entry.
    void EventPointerClick(int button, platform::GameObject* clicked);
    // Whether the group's selection mark is on.
    bool ToggleOn() const { return toggleOn; }

    void OnRelease(const platform::PointerEvent& e) override;
    bool TakesEveryButton() const override { return true; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnRightSingleClick();
    void OnLeftSingleClick(platform::GameObject* clicked);
    void SetToggle(bool on);
    std::vector<Comp*> entries;
    bool toggleOn = false;
    static inline std::vector<CompManager*> groups;
};
