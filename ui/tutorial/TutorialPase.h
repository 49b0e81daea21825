#pragma once
#include <string>
#include <vector>

#include "core/data/Point.h"
#include "core/data/TutorialPaseInfo.h"
#include "platform/object/Component.h"
#include "ui/tutorial/TutorialSection.h"

class Border;
class TutorialItem;
class TutorialParent;

// One phase of a demonstration: its miniature board (outlined by the board's border), its three layer roots and
// its items, and the sections of its orders.
class TutorialPase : public platform::Component {
public:
    // Names of the template and of its layer roots.
    static constexpr const char* Template = "TutorialPase";
    int PaseIndex = 0;
    std::vector<TutorialSection> SectionrList;
    std::vector<TutorialItem*> Items;
    TutorialParent* ItemRoot = nullptr;
    TutorialParent* PanelRoot = nullptr;
    TutorialParent* PanelDefaultRoot = nullptr;
    Border* m_Border = nullptr;
    std::vector<Point> Points;
    int PanelY = 0;

    // Registers the phase template.
    static void RegisterTemplate();
    // Builds the phase from its record; false with `error` on an authoring error (an unknown order kind, an item
    // index outside its template list).
    bool Init(const TutorialPaseInfo& info, std::string* error);
    // Resolves every order's chain and targets (after all items of the phase exist).
    void FindNextOrders();
    // Sorts the phase's orders into sections by their number.
    void InitInfo();
    TutorialPaseInfo GetInfo() const;
    void ResetPase();
    // Every order component under the phase, hidden ones included.
    std::vector<TutorialOrder*> AllOrders() const;
    TutorialItem* FindItem(int id) const;
};
