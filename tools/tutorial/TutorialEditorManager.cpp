/*
 * Builds a demonstration as live objects under the board root and turns those objects into the
 * record that is saved. Building goes from the outside in: AddPase makes a phase, AddItem puts
 * items in it and AddOrder hangs orders on an item, all drawing IDs from one counter per phase. A
 * phase is listed both in TutorialPases and in the info's Pases, with its caption at the same
 * position, and Clear empties these lists together. Start hands the result to the player, while
 * SaveTutorial first puts the player back to its start state.
 */
#include "tools/tutorial/TutorialEditorManager.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/table/TableDataManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Templates.h"
#include "ui/tutorial/TutorialInfoEditor.h"
#include "ui/tutorial/TutorialItem.h"
#include "ui/tutorial/TutorialManagerEditor.h"
#include "ui/tutorial/TutorialParent.h"
#include "ui/tutorial/TutorialPase.h"
#include "ui/tutorial/TutorialTemplates.h"
#include "ui/tutorial/orders/TutorialOrder.h"

namespace {
constexpr float Cell = 0.72f;
// Size of a phase's ID range: phase 2 owns 2000 to 2999. A phase must not use more than 1000 IDs,
// or it runs into the range of the next one.
constexpr int IdsPerPase = 1000;
}  // namespace

float TutorialEditorManager::CellX(float c) { return c * Cell; }
// Rows count downwards while y grows upwards, hence the sign: row 2 lies at -1.44.
float TutorialEditorManager::CellY(float r) { return -r * Cell; }

void TutorialEditorManager::Awake() {
    Instance = this;
    TableDataManager::Load_LocalizingTable();
    TutorialTemplates::Register();
    // A list that was set beforehand is kept.
    if (Particles.empty()) Particles = TutorialTemplates::Particles();
    Link();
}

// Fills only what is still unset, so it can be called again at any point without replacing a
// chosen info or root. The player may be assigned after Awake, which is why the other operations
// call it too.
void TutorialEditorManager::Link() {
    if (TutorialManager && !InfoToBeCreated) InfoToBeCreated = TutorialManager->CurrentInfo;
    if (TutorialManager && !RootObj.Get()) RootObj = TutorialManager->RootObj;
}

void TutorialEditorManager::OnDestroy() {
    // A tool that has already been replaced must not clear the pointer to its successor.
    if (Instance == this) Instance = nullptr;
}

void TutorialEditorManager::Start() {
    Link();
    if (!TutorialManager || !InfoToBeCreated) return;
    TutorialManager->CurrentInfo = InfoToBeCreated;
    TutorialManager->PaseIndex = PaseIndex;
    TutorialManager->PlayTimeSpeed = PlayTimeSpeed;
    // Building leaves the phases as they were made, so all are hidden before the player is started
    // on the one at PaseIndex.
    for (const auto& p : InfoToBeCreated->Pases)
        if (TutorialPase* pase = p.Get()) pase->gameObject()->SetActive(false);
    TutorialManager->isClose = false;
    TutorialManager->InitInfo();
    TutorialManager->Actor();
}

// Looks in two places because built phases hang under RootObj, which need not be below the tool.
// Starting from 0 gives 0 when there are no orders.
int TutorialEditorManager::ListOrder() const {
    int highest = 0;
    for (const TutorialOrder* o : GetComponentsInChildren<TutorialOrder>(true)) highest = std::max(highest, o->Order);
    if (const platform::GameObject* root = RootObj.Get())
        for (const TutorialOrder* o : root->GetComponentsInChildren<TutorialOrder>(true)) highest = std::max(highest, o->Order);
    return highest;
}

// Adds the phase's running count to the start of its range: in phase 1 the three layer roots get
// 1000 to 1002 and the first item 1003. The phase's PaseIndex must be set and not negative, since
// it also indexes the counters, which grow on demand.
int TutorialEditorManager::NextId(const TutorialPase* pase) {
    const size_t i = static_cast<size_t>(pase->PaseIndex);
    if (counters.size() <= i) counters.resize(i + 1, 0);
    return pase->PaseIndex * IdsPerPase + counters[i]++;
}

TutorialPase* TutorialEditorManager::AddPase(const std::vector<Point>& cells, float x, float y, int caption) {
    Link();
    platform::GameObject* root = RootObj.Get();
    if (!root || !InfoToBeCreated) return nullptr;
    platform::GameObject* copy = platform::Templates::Instantiate(PaseObj, root->transform());
    auto* pase = copy ? copy->GetComponent<TutorialPase>() : nullptr;
    if (!pase) return nullptr;
    // Equals the position the phase is about to take in TutorialPases. It has to be set before
    // NextId is called, which derives the ID range from it.
    pase->PaseIndex = static_cast<int>(TutorialPases.size());
    pase->Points = cells;
    pase->transform()->SetLocalPosition({x, y, 0});
    // Taken after the cells and position are set, so that Init runs on a record that already holds
    // them.
    TutorialPaseInfo info = pase->GetInfo();
    pase->Init(info, nullptr);
    // The three layer roots take the first IDs of the phase.
    for (TutorialParent* layer : {pase->ItemRoot, pase->PanelRoot, pase->PanelDefaultRoot}) layer->ID = NextId(pase);
    TutorialPases.push_back(pase);
    InfoToBeCreated->Pases.emplace_back(pase);
    InfoToBeCreated->m_TextTableIndex.push_back(caption);
    return pase;
}

TutorialItem* TutorialEditorManager::AddItem(TutorialPase* pase, TutorialItemType type, int itemIndex, float c, float r,
                                             ColorType color) {
    if (!pase || !TutorialManager) return nullptr;
    TutorialItemInfo info;
    // The ID is drawn before the checks below, so a call that is turned down leaves a gap in the
    // numbering; IDs stay unique but need not be consecutive.
    info.ID = NextId(pase);
    info.Type = type;
    info.ItemIndex = itemIndex;
    info.X = CellX(c);
    info.Y = CellY(r);
    info.Color = color;
    // itemIndex counts within the list of its type, so the same number names different templates
    // for a piece and a panel.
    const std::vector<std::string>& list = type == TutorialItemType::Animation ? TutorialManager->AnimationItems
                                           : type == TutorialItemType::Panel   ? TutorialManager->Panels
                                                                               : TutorialManager->Items;
    if (itemIndex < 0 || itemIndex >= static_cast<int>(list.size())) return nullptr;
    // Panel 0 goes under its own root, apart from the other panels; pieces and animations share
    // ItemRoot.
    TutorialParent* parent = type != TutorialItemType::Panel ? pase->ItemRoot
                             : itemIndex == 0                ? pase->PanelDefaultRoot
                                                             : pase->PanelRoot;
    platform::GameObject* copy = platform::Templates::Instantiate(list[static_cast<size_t>(itemIndex)], parent->transform());
    auto* item = copy ? copy->GetComponent<TutorialItem>() : nullptr;
    if (!item || !item->Init(info, nullptr)) return nullptr;
    pase->Items.push_back(item);
    return item;
}

// Finds the phase through the item's place in the hierarchy, since the ID must come from that
// phase's range. A null item gives null, which lets callers pass an empty cell straight through.
TutorialOrder* TutorialEditorManager::AddOrder(TutorialItem* item, const std::string& type, int order, float time) {
    if (!item) return nullptr;
    const TutorialPase* pase = nullptr;
    for (const TutorialPase* p : TutorialPases)
        if (item->transform()->IsChildOf(p->transform())) pase = p;
    TutorialOrder* o = TutorialOrder::Create(type, item->gameObject());
    if (!o || !pase) return o;
    o->ID = NextId(pase);
    o->Order = order;
    o->Time = time;
    o->Color = item->GetColor();
    // Must come before the colour is set again, so that the new order counts among the item's
    // orders.
    item->TutorialOrders.push_back(o);
    // As on loading: an item with two or more orders gives them its colour.
    item->SetColorProperty(item->GetColor());
    return o;
}

// Resets the ID counters along with the phases, so the next demonstration numbers from the start
// again. Stage, panel size and playback settings are left as they are.
void TutorialEditorManager::Clear() {
    for (TutorialPase* p : TutorialPases) platform::DestroyImmediate(p->gameObject());
    TutorialPases.clear();
    counters.clear();
    if (InfoToBeCreated) {
        InfoToBeCreated->Pases.clear();
        InfoToBeCreated->m_TextTableIndex.clear();
        InfoToBeCreated->List_Seed.clear();
    }
}

TutorialSaveInfo TutorialEditorManager::MakeSaveInfo() {
    Link();
    if (TutorialManager) TutorialManager->CurrentInfo = InfoToBeCreated;
    TutorialSaveInfo info;
    info.Stage = Stage;
    info.PanelY = PanelY;
    if (InfoToBeCreated && !InfoToBeCreated->List_Seed.empty()) info.List_Seed = InfoToBeCreated->List_Seed;
    for (size_t i = 0; i < TutorialPases.size(); ++i) {
        TutorialPaseInfo p = TutorialPases[i]->GetInfo();
        const std::vector<int>& captions = InfoToBeCreated->m_TextTableIndex;
        // Phases beyond the end of the caption list take the last caption: with captions {1530,
        // 1531} a third phase gets 1531. Reading the info here relies on AddPase, which makes no
        // phase without one.
        if (!captions.empty()) p.TextTableIndex = i < captions.size() ? captions[i] : captions.back();
        info.PaseInfos.push_back(std::move(p));
    }
    info.PlayTimeSpeed = PlayTimeSpeed;
    info.OnItemCover = static_cast<int>(ActivateItem);
    return info;
}

bool TutorialEditorManager::SaveTutorial() {
    Link();
    if (!InfoToBeCreated) return false;
    // What is saved is the start state, not a moment of the preview.
    if (TutorialManager && !TutorialManager->isClose) TutorialManager->ResetTutorial();
    // MakeSaveInfo reads the live objects, so it has to run after the reset above.
    const bool ok = DataManager::SaveTutorial(Stage, MakeSaveInfo());
    if (!ok) platform::Log::Error("the demonstration of stage " + std::to_string(Stage) + " was not saved");
    return ok;
}
