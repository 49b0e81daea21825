/*
 * Turns a phase record into live objects and reads them back into a record. The registered
 * template supplies the outline and three layer roots; Init fills a copy of it with the border,
 * the position, the roots' records and the items, which it instantiates from the name lists held
 * by the demonstration player. FindNextOrders relies on Items being complete, so it belongs after
 * Init, and InitInfo groups the orders into SectionrList, which ResetPase then walks.
 */
#include "ui/tutorial/TutorialPase.h"

#include <algorithm>

#include "board/Border.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "ui/tutorial/TutorialManagerEditor.h"
#include "ui/tutorial/TutorialParent.h"
#include "ui/tutorial/orders/TutorialOrder.h"

namespace {
// The demonstration board's cell pitch in hundredths of a world unit, as on the real board.
constexpr float CellPixels = 72.f;
}

void TutorialPase::RegisterTemplate() {
    platform::Templates::Register(Template, [](platform::GameObject& root) {
        auto* pase = root.AddComponent<TutorialPase>();
        platform::GameObject* outline = platform::GameObject::Create("Border", root.transform());
        // The y scale of -1 mirrors the outline top to bottom, so what the border mesh puts at
        // positive local y appears below the phase's origin.
        outline->transform()->SetLocalScale({1, -1, 1});
        pase->m_Border = outline->AddComponent<Border>();
        pase->m_Border->BlockPixel = CellPixels;
        pase->m_Border->sortingOrder = 100;
        for (const char* name : {"PanelDefaultRoot", "PanelRoot", "ItemRoot"}) {
            platform::GameObject* layer = platform::GameObject::Create(name, root.transform());
            auto* parent = layer->AddComponent<TutorialParent>();
            // Compared through string_view because == on two const char pointers would compare
            // addresses and not the text.
            if (std::string_view(name) == "PanelDefaultRoot") pase->PanelDefaultRoot = parent;
            else if (std::string_view(name) == "PanelRoot") pase->PanelRoot = parent;
            else pase->ItemRoot = parent;
        }
    });
}

// Stops at the first failure and returns false, leaving whatever was built so far in place.
// `error` may be null, so each message is written only when there is somewhere to put it.
bool TutorialPase::Init(const TutorialPaseInfo& info, std::string* error) {
    Points = info.Points;
    if (m_Border) m_Border->SetBorderMesh(Points);
    PaseIndex = info.PaseIndex;
    transform()->SetLocalPosition({info.X, info.Y, 0});
    const std::pair<TutorialParent*, const std::optional<TutorialItemInfo>*> roots[] = {
        {ItemRoot, &info.ItemParent}, {PanelRoot, &info.PanelParent}, {PanelDefaultRoot, &info.PanelDefaultParent}};
    // A root without a record is skipped and stays as the template made it.
    for (const auto& [root, rec] : roots)
        if (root && rec->has_value() && !root->Init(**rec, error)) return false;
    // The template lists belong to the player, so no ItemIndex can be resolved without one. The
    // roots are already initialised at this point.
    TutorialManagerEditor* player = TutorialManagerEditor::Instance;
    if (!player) {
        if (error) *error = "no demonstration player";
        return false;
    }
    // value_or returns its vector by value, and that vector lives for the whole loop. A record
    // without items yields an empty one, so the phase simply has no items.
    for (const TutorialItemInfo& item : info.ItemInfos.value_or(std::vector<TutorialItemInfo>{})) {
        const std::vector<std::string>* list = nullptr;
        TutorialParent* parent = ItemRoot;
        switch (item.Type) {
            case TutorialItemType::Item: list = &player->Items; break;
            case TutorialItemType::Animation: list = &player->AnimationItems; break;
            case TutorialItemType::Panel:
                list = &player->Panels;
                // Index 0 is the base layer and goes under PanelDefaultRoot; other indices go
                // under PanelRoot.
                parent = item.ItemIndex == 0 ? PanelDefaultRoot : PanelRoot;
                break;
            // Parent records have no template list, so they must be skipped before `list` is
            // dereferenced below.
            case TutorialItemType::Parent: continue;
        }
        // Valid indices run from 0 to size - 1: with three panels, index 2 passes and index 3
        // fails with "names template 3 of 3".
        if (item.ItemIndex < 0 || item.ItemIndex >= static_cast<int>(list->size())) {
            if (error) *error = "item " + std::to_string(item.ID) + " names template " + std::to_string(item.ItemIndex) +
                                " of " + std::to_string(list->size());
            return false;
        }
        platform::GameObject* copy =
            platform::Templates::Instantiate((*list)[static_cast<size_t>(item.ItemIndex)], parent->transform());
        auto* made = copy ? copy->GetComponent<TutorialItem>() : nullptr;
        if (!made) {
            if (error) *error = "template " + (*list)[static_cast<size_t>(item.ItemIndex)] + " makes no item";
            return false;
        }
        if (!made->Init(item, error)) return false;
        // Added only after its Init succeeded, so FindItem, FindNextOrders and GetInfo never meet
        // a half-built item.
        Items.push_back(made);
    }
    return true;
}

void TutorialPase::FindNextOrders() {
    for (TutorialParent* root : {ItemRoot, PanelRoot, PanelDefaultRoot})
        if (root) root->FindNextOrder();
    for (TutorialItem* item : Items) item->FindNextOrder();
}

std::vector<TutorialOrder*> TutorialPase::AllOrders() const { return GetComponentsInChildren<TutorialOrder>(true); }

// Roots are searched before items, so a root wins when an item has the same ID; among items the
// first one made wins. Null when nothing matches.
TutorialItem* TutorialPase::FindItem(int id) const {
    for (TutorialParent* root : {ItemRoot, PanelRoot, PanelDefaultRoot})
        if (root && root->ID == id) return root;
    for (TutorialItem* item : Items)
        if (item->ID == id) return item;
    return nullptr;
}

// The section number is also the index into SectionrList. Orders numbered 0, 0 and 2 give a
// highest of 2 and so three sections, with section 1 empty. Since `highest` starts at 0, a phase
// without orders still gets one empty section.
void TutorialPase::InitInfo() {
    const std::vector<TutorialOrder*> orders = AllOrders();
    int highest = 0;
    for (const TutorialOrder* o : orders) highest = std::max(highest, o->Order);
    // Assigning replaces the old sections, so a second call does not list an order twice.
    SectionrList.assign(static_cast<size_t>(highest + 1), TutorialSection{});
    for (size_t i = 0; i < SectionrList.size(); ++i) SectionrList[i].OrderIndex = static_cast<int>(i);
    // Orders flagged isNotUseOrder are left out here because a chain starts them, though their
    // numbers still count towards `highest`. The sign check keeps a negative number from becoming
    // a huge index.
    for (TutorialOrder* o : orders)
        if (!o->isNotUseOrder && o->Order >= 0) SectionrList[static_cast<size_t>(o->Order)].OrderList.push_back(o);
}

// Takes X and Y from the transform as it stands now, not from the record given to Init. ItemInfos
// is set even when there are no items, which Init treats the same as an absent list.
TutorialPaseInfo TutorialPase::GetInfo() const {
    TutorialPaseInfo info;
    info.Points = Points;
    if (ItemRoot) info.ItemParent = ItemRoot->GetInfo();
    if (PanelRoot) info.PanelParent = PanelRoot->GetInfo();
    if (PanelDefaultRoot) info.PanelDefaultParent = PanelDefaultRoot->GetInfo();
    const platform::Vector3 p = transform()->localPosition();
    info.X = p.x;
    info.Y = p.y;
    info.PaseIndex = PaseIndex;
    std::vector<TutorialItemInfo> items;
    for (const TutorialItem* item : Items) items.push_back(item->GetInfo());
    info.ItemInfos = std::move(items);
    return info;
}

// The two loops complement each other: InitInfo keeps flagged orders out of the sections, so the
// second loop picks those up from the component tree. Before InitInfo has run, the first loop has
// nothing to reset.
void TutorialPase::ResetPase() {
    for (TutorialSection& s : SectionrList)
        for (TutorialOrder* o : s.OrderList) o->ResetOrder();
    // Orders started only by a chain are reset through their chain, and here too in case nothing chains them.
    for (TutorialOrder* o : AllOrders())
        if (o->isNotUseOrder) o->ResetOrder();
}
