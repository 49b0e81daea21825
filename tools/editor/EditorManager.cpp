/*
 * Runs the stage editor: it builds the grid of cells, loads a stage record into them, stores it
 * again and leaves for a test play. The record in CSD is the shared state: cells write their
 * changes into it, while the spawn check boxes are copied over only when the X/Y switch flips or
 * the stage is saved. Start creates the cells before it loads, since loading fills only cells that
 * exist. Leaving for a play goes through saving and a validity check first.
 */
#include "tools/editor/EditorManager.h"

#include <algorithm>
#include <string_view>

#include "core/data/DataManager.h"
#include "core/data/MatchDefine.h"
#include "core/data/RecordValidator.h"
#include "core/enums/EnumRegistry.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIToggle.h"
#include "tools/autoplay/AutoPlayBatch.h"
#include "tools/editor/CompManager.h"
#include "tools/editor/DropComp.h"
#include "tools/editor/DropEBoard.h"
#include "tools/editor/EBoard.h"
#include "tools/editor/EditorPlay.h"
#include "tools/editor/EtcComp.h"
#include "tools/editor/ItemComp.h"
#include "tools/editor/PanelComp.h"

namespace {
constexpr int Cells = MatchDefine::CellCount;
// The order must match BoxGroups, because FindChildren pairs a name with a group by position.
constexpr const char* BoxGroupNames[] = {"DefaultDropSpawn",   "FoodDropSpawn",     "SpiralDropSpawn",
                                         "DonutDropSpawn",     "TimeBombDropSpawn", "MysterytDropSpawn",
                                         "ChameleonDropSpawn", "KeyDropSpawn"};

// Set 0 becomes A, set 1 becomes B, and so on.
std::string SetLetter(int set) { return std::string(1, static_cast<char>('A' + set)); }
}  // namespace

// Ties each group of check boxes to its two lines in the record, the first used while ToggleOn is
// set and the second otherwise. The member pointers let loading, saving and resetting share one
// loop.
std::vector<EditorManager::BoxGroup> EditorManager::BoxGroups() {
    return {
        {&List_Toggle_Default, &Stage::defaultSpawnLine, &Stage::defaultSpawnLineY},
        {&List_Toggle_Food, &Stage::foodSpawnLine, &Stage::foodSpawnLineY},
        {&List_Toggle_Spiral, &Stage::SpiralSpawnLine, &Stage::SpiralSpawnLineY},
        {&List_Toggle_Donut, &Stage::DonutSpawnLine, &Stage::DonutSpawnLineY},
        {&List_Toggle_TimeBomb, &Stage::TimeBombSpawnLine, &Stage::TimeBombSpawnLineY},
        {&List_Toggle_Mystery, &Stage::MysterySpawnLine, &Stage::MysterySpawnLineY},
        {&List_Toggle_Chameleon, &Stage::ChameleonSpawnLine, &Stage::ChameleonSpawnLineY},
        {&List_Toggle_Key, &Stage::KeySpawnLine, &Stage::KeySpawnLineY},
    };
}

void EditorManager::Awake() {
    Instance = this;
    // Set here so that it already holds when Start loads the first stage.
    DataManager::EditorFilesFirst = true;
    FindChildren();
}

void EditorManager::OnDestroy() {
    // Leaves Instance alone if another manager has taken it over in the meantime.
    if (Instance == this) Instance = nullptr;
}

void EditorManager::FindChildren() {
    platform::UIBinder find(gameObject(), "EditorScreen");
    if (platform::GameObject* o = find.Object("TextInfo")) TextInfo = o->GetComponent<platform::UILabel>();
    if (platform::GameObject* o = find.Object("EditorField")) EditorField = o->transform();
    if (platform::GameObject* o = find.Object("Status")) StatusText = o->GetComponent<platform::UILabel>();
    platform::GameObject* checks = find.Object("CheckGroups");
    // Without this object the switch and the box lists are not filled; the code that uses them
    // checks for a null switch and goes by the list sizes.
    if (!checks) return;
    platform::UIBinder inChecks(checks, "EditorScreen");
    if (platform::GameObject* o = inChecks.Object("ToggleSwitch")) {
        ToggleSwitch = o->GetComponent<platform::UIToggle>();
        if (platform::Transform* label = o->transform()->Find("XroY")) ToggleSwitchText = label->gameObject()->GetComponent<platform::UILabel>();
    }
    const std::vector<BoxGroup> groups = BoxGroups();
    for (size_t g = 0; g < groups.size(); ++g) {
        // Emptied first, so that finding the children again does not list a box twice.
        groups[g].boxes->clear();
        platform::GameObject* group = inChecks.Object(BoxGroupNames[g]);
        if (!group) continue;
        for (platform::Transform* child : group->transform()->Children())
            if (auto* box = child->gameObject()->GetComponent<platform::UIToggle>()) groups[g].boxes->push_back(box);
    }
    // Starts the switch on the same value as ToggleOn, so Update does not take the first frame for
    // a flip.
    if (ToggleSwitch) ToggleSwitch->SetValue(ToggleOn, false);
}

void EditorManager::Start() {
    CreateCells();
    LoadStage();
}

void EditorManager::Update() {
    isControl = platform::Input::LeftControlHeld();
    if (ToggleSwitch && ToggleSwitch->value() != ToggleOn) {
        // The boxes still show the old direction here, so they are saved before ToggleOn changes.
        // Flipping first would write the X boxes into the Y lines, or the reverse.
        ToggleBoxSave();
        ToggleOn = ToggleSwitch->value();
        ToggleBoxLoad();
        if (ToggleSwitchText) ToggleSwitchText->SetText(ToggleOn ? "X" : "Y");
    }
}

// Only chooses the stage; LoadStage fetches it. A set outside 0 to LastSet is clamped and a stage
// below 1 becomes 1.
void EditorManager::SetStage(int set, int stage) {
    m_Set = std::clamp(set, 0, LastSet);
    m_Stage = std::max(stage, 1);
}

// The drop arrows' boards show only while a drop entry is selected; a null entry clears the
// selection and hides them.
void EditorManager::SetSelectComp(Comp* c) {
    const bool drops = dynamic_cast<DropComp*>(c) != nullptr;
    for (EBoard* cell : m_ListEBoard)
        if (cell->Drop_EBoard) cell->Drop_EBoard->gameObject()->SetActive(drops);
    m_SelectComp = c;
}

// The index is a position in the list, which equals a cell's INDEX as long as CreateCells got a
// cell for each place. Outside the list the result is null.
EBoard* EditorManager::GetEBoard(int index) const {
    if (index < 0 || index >= static_cast<int>(m_ListEBoard.size())) return nullptr;
    return m_ListEBoard[static_cast<size_t>(index)];
}

void EditorManager::CreateCells() {
    for (EBoard* cell : m_ListEBoard) platform::Destroy(cell->gameObject());
    m_ListEBoard.clear();
    for (int i = 0; i < MatchDefine::MaxY; ++i)
        for (int j = 0; j < MatchDefine::MaxX; ++j) {
            platform::GameObject* o = platform::Templates::Instantiate(EBoard_Prefab, EditorField);
            EBoard* cell = o ? o->GetComponent<EBoard>() : nullptr;
            if (!cell) continue;
            // Rows run downwards, hence the negative y.
            o->transform()->SetLocalPosition({CellWidth * static_cast<float>(j), -CellHight * static_cast<float>(i), 0});
            o->transform()->SetLocalScale({1, 1, 1});
            cell->X = j;
            cell->Y = i;
            // Cells are numbered row by row: with nine columns, row 2 and column 3 give 21.
            cell->INDEX = MatchDefine::MaxX * i + j;
            cell->Edit_Mgr = this;
            m_ListEBoard.push_back(cell);
        }
    // Selecting the same entry again brings the new cells' drop boards in line with the selection.
    SetSelectComp(m_SelectComp);
}

void EditorManager::SetStatus(std::string text) {
    Status = std::move(text);
    if (StatusText) StatusText->SetText(Status);
}

bool EditorManager::LoadStage() {
    SetStage(m_Set, m_Stage);
    CSD = DataManager::LoadStageForEditing(m_Stage, m_Set);
    // Comes after CSD is replaced, because Reset points the cell at the controller's record. It
    // also runs when no record was found, which leaves an empty grid.
    for (EBoard* cell : m_ListEBoard) cell->Reset();
    const std::string name = SetLetter(m_Set) + "/" + std::to_string(m_Stage);
    if (!CSD) {
        SetStatus("stage " + name + ": no record");
        return false;
    }
    Stage& s = *CSD;
    // SaveStage stores a stage without sideways gravity without its directions, so such a record
    // gets U for every cell here. A list that is too short is replaced as a whole.
    if (s.DropDirs.size() < static_cast<size_t>(Cells))
        s.DropDirs.assign(Cells, std::vector<DROP_DIR>{DROP_DIR::U});
    std::vector<std::string> unlisted;
    for (EBoard* cell : m_ListEBoard) {
        const size_t i = static_cast<size_t>(cell->INDEX);
        cell->IninDropDir(s.DropDirs[i]);
        for (const PanelData& layer : s.panels[i].listinfo) {
            if (layer.paneltype == PanelType::Warp_In || layer.paneltype == PanelType::Warp_Out) cell->PanelT_Value = layer.value;
            // Belt data that cannot be read falls back to a default belt info instead of stopping
            // the load.
            if (layer.paneltype == PanelType::ConveyerBelt)
                cell->m_ConveyerBeltInfo = DataManager::Deserialize<ConveyerBeltInfo>(layer.addData).value_or(ConveyerBeltInfo{});
            if (layer.paneltype == PanelType::Stele) cell->PanelB_Value = layer.value;
            PanelComp* entry = CompManager::GetPanelComp(layer.paneltype, layer.defence);
            // Passes false for save, because this loop is walking the very layer list that saving
            // the cell rewrites.
            if (entry) cell->SetPanel(entry, false);
            else {
                cell->KeepUnlisted(layer);
                unlisted.push_back(std::string(EnumRegistry::Name(layer.paneltype)) + " " + std::to_string(layer.defence) +
                                   " at cell " + std::to_string(i));
            }
        }
        cell->Item_Comp = nullptr;
        cell->Item_Img.Hide();
        if (ItemComp* piece = CompManager::GetItemComp(s.items[i], s.colors[i])) {
            cell->SetItem(piece, false);
        } else if (s.items[i] != ItemType::None) {
            // An empty cell has the type None and is not reported; any other piece the palette
            // lacks is kept, so that saving does not lose it.
            cell->KeepUnlistedPiece(s.items[i], s.colors[i]);
            unlisted.push_back(std::string(EnumRegistry::Name(s.items[i])) + " " +
                               std::string(EnumRegistry::Name(s.colors[i])) + " at cell " + std::to_string(i));
        }
        cell->Etc_Img.Hide();
        // The record lists focus marks by cell index, not as a layer of the cell.
        if (std::find(s.focus.begin(), s.focus.end(), cell->INDEX) != s.focus.end())
            cell->SetEtc(CompManager::GetEtcComp(EtcType::Focus));
    }
    ToggleBoxLoad();
    // The summary counts what the cells hold, so it can run only after they are filled.
    TextInfoUpdate();
    if (unlisted.empty()) {
        SetStatus("stage " + name + " loaded");
    } else {
        std::string list;
        for (const std::string& u : unlisted) list += (list.empty() ? "" : ", ") + u;
        platform::Log::Warning("editor: stage " + name + " holds entries the palette lacks (kept as they are): " + list);
        SetStatus("stage " + name + ": " + std::to_string(unlisted.size()) + " entries without a palette entry kept: " + list);
    }
    // Entries missing from the palette do not make the load fail; they are named in the status and
    // the log.
    return true;
}

bool EditorManager::SaveStage() {
    if (!CSD) {
        SetStatus("nothing to save: no record loaded");
        return false;
    }
    // Ticks made since the last flip of the switch exist only in the boxes until this copies them
    // into the record.
    ToggleBoxSave();
    Stage& s = *CSD;
    // One direction other than U in any cell is enough to keep the directions of the whole stage.
    s.isUseGravity = std::any_of(s.DropDirs.begin(), s.DropDirs.end(), [](const std::vector<DROP_DIR>& dirs) {
        return std::any_of(dirs.begin(), dirs.end(), [](DROP_DIR d) { return d != DROP_DIR::U; });
    });
    // A stage without sideways gravity is stored without its directions and row lines; the record being edited
    // keeps them, so editing goes on as before.
    Stage written = s;
    if (!written.isUseGravity) {
        const Stage fresh;
        written.DropDirs.clear();
        // Only the second line of each group, the one for Y, goes back to its default; the X lines
        // are stored as they are.
        for (const BoxGroup& g : BoxGroups()) written.*(g.y) = fresh.*(g.y);
    }
    const std::string name = SetLetter(m_Set) + "/" + std::to_string(m_Stage);
    if (!DataManager::SaveStage(m_Stage, written, m_Set)) {
        SetStatus("could not save stage " + name + " (see the log)");
        return false;
    }
    SetStatus("saved stage " + name);
    return true;
}

// Stores a plain full board under the current number without touching CSD or the cells. The former
// record stays in the editor until LoadStage runs, so load the new stage before saving.
bool EditorManager::NewStage() {
    Stage fresh;
    for (Pannels& cell : fresh.panels) cell.listinfo = {PanelData{PanelType::Default_Full, -1, 0, {}}};
    fresh.items.fill(ItemType::Normal);
    fresh.colors.fill(ColorType::Rnd);
    // These five X lines start fully ticked; the mystery, chameleon and key lines keep their
    // defaults, as do all the Y lines.
    for (Stage::SpawnLine* line : {&fresh.defaultSpawnLine, &fresh.foodSpawnLine, &fresh.SpiralSpawnLine,
                                   &fresh.DonutSpawnLine, &fresh.TimeBombSpawnLine})
        line->fill(true);
    fresh.appearColor.fill(true);
    fresh.missionInfo.clear();
    SetStage(m_Set, m_Stage);
    const std::string name = SetLetter(m_Set) + "/" + std::to_string(m_Stage);
    if (!DataManager::SaveStage(m_Stage, fresh, m_Set)) {
        SetStatus("could not store a new stage " + name + " (see the log)");
        return false;
    }
    SetStatus("new stage " + name + " stored; load it to edit");
    return true;
}

void EditorManager::SwitchScene(const char* scene) {
    // The stage is stored before it is checked, so a stage that cannot be played yet still keeps
    // its changes.
    if (!SaveStage()) return;
    // A stage the game would refuse (no goal, a move limit out of range, ...) stays in the editor with the reason,
    // instead of leaving for a play that cannot start.
    if (const std::optional<std::string> why = RecordValidator::Check(*CSD)) {
        SetStatus("stage " + SetLetter(m_Set) + "/" + std::to_string(m_Stage) + " cannot be played: " + *why);
        return;
    }
    // The palette is torn down only once nothing can keep the editor open any more.
    Destory_Scene();
    // The stage and set are handed over before the scene changes.
    EditorPlay::Request(m_Stage, m_Set);
    platform::SceneManager::LoadScene(scene);
}

void EditorManager::PlayGame() { SwitchScene("Threematch"); }

void EditorManager::AutoPlayGame() {
    AutoPlayBatchConfig& batch = AutoPlayBatch::Settings;
    // The batch is set up before SwitchScene, so the settings are in place when the scene loads:
    // this one stage, played AutoPlayRuns times.
    batch.stage = m_Stage;
    batch.stages = 1;
    batch.runs = AutoPlayRuns;
    batch.quitWhenDone = false;
    SwitchScene("Threematch_Auto");
}

void EditorManager::Destory_Scene() { CompManager::Destory_Comp(); }

void EditorManager::ToggleBoxSave() {
    if (!CSD) return;
    for (const BoxGroup& g : BoxGroups()) {
        Stage::SpawnLine& line = (*CSD).*(ToggleOn ? g.x : g.y);
        // Stops at the shorter of the two, so places in the line without a box keep their value.
        for (size_t k = 0; k < g.boxes->size() && k < line.size(); ++k) line[k] = (*g.boxes)[k]->value();
    }
}

// The reverse of ToggleBoxSave. It overwrites the ticks on screen, so changes must be saved before
// it runs.
void EditorManager::ToggleBoxLoad() {
    if (!CSD) return;
    for (const BoxGroup& g : BoxGroups()) {
        const Stage::SpawnLine& line = (*CSD).*(ToggleOn ? g.x : g.y);
        for (size_t k = 0; k < line.size() && k < g.boxes->size(); ++k) (*g.boxes)[k]->SetValue(line[k], false);
    }
}

// ---- the summary ------------------------------------------------------------------------------------------------

void EditorManager::TextInfoUpdate() {
    TextInfoInit();
    for (EBoard* cell : m_ListEBoard) {
        if (cell->Item_Comp) SetTextInfo(cell->Item_Comp->m_ItemType, 1);
        for (PanelSort sort : {PanelSort::Bottom, PanelSort::Floor, PanelSort::Under, PanelSort::Upper, PanelSort::Top})
            if (const PanelComp* p = cell->Slot(sort)) SetTextInfo(p->m_PanelType, 1);
    }
    DrawTextInfo();
}

void EditorManager::TextInfoInit() {
    Dic_TextInfo_Item.clear();
    Dic_TextInfo_Panel.clear();
}

namespace {
template <class K>
void Count(std::vector<std::pair<K, int>>& counts, K kind, int plus) {
    auto found = std::find_if(counts.begin(), counts.end(), [kind](const auto& e) { return e.first == kind; });
    if (found == counts.end()) {
        if (plus > 0) counts.emplace_back(kind, plus);
        return;
    }
    found->second += plus;
    if (found->second <= 0) counts.erase(found);
}
}  // namespace

// Changes the count only; DrawTextInfo has to follow for the label to show it. Normal pieces are
// left out of the summary.
void EditorManager::SetTextInfo(ItemType type, int plus) {
    if (type != ItemType::Normal) Count(Dic_TextInfo_Item, type, plus);
}

void EditorManager::SetTextInfo(PanelType type, int plus) {
    if (type != PanelType::Default_Full) Count(Dic_TextInfo_Panel, type, plus);
}

void EditorManager::DrawTextInfo() {
    textInfo.clear();
    auto line = [this](std::string_view name, int count) {
        textInfo += std::string(name) + "\n<color=yellow>" + std::to_string(count) + "</color>\n";
    };
    for (const auto& [kind, count] : Dic_TextInfo_Item) line(EnumRegistry::Name(kind), count);
    for (const auto& [kind, count] : Dic_TextInfo_Panel) line(EnumRegistry::Name(kind), count);
    if (!TextInfo) return;
    // The label draws plain text: the counts go without their colour marks.
    std::string plain = textInfo;
    // Each pass removes one mark and searches again until none is left, so a count of 3 ends up as
    // the name with a bare 3 on the line below. The text in textInfo keeps its marks.
    for (const char* mark : {"<color=yellow>", "</color>"})
        for (size_t at; (at = plain.find(mark)) != std::string::npos;) plain.erase(at, std::string_view(mark).size());
    TextInfo->SetText(plain);
}
