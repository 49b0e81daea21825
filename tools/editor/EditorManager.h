#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/Stage.h"
#include "core/enums/ItemType.h"
#include "core/enums/PanelType.h"
#include "platform/object/Component.h"

class Comp;
class EBoard;
namespace platform {
class Transform;
class UILabel;
class UIToggle;
}  // namespace platform

// The stage editor's controller, one per editor scene: builds the 9 × 9 grid of editable cells, loads the stage
// `m_Stage` of set `m_Set` into them, saves it, stores a new stage, keeps the spawn-line boxes and the summary text,
// and switches to a test play ("Threematch") or an auto-play run ("Threematch_Auto") of the saved stage.
class EditorManager : public platform::Component {
public:
    static inline EditorManager* Instance = nullptr;
    static constexpr const char* DataSetKey = "SelectDataSet";
    static constexpr const char* SaveStageKey = "EditingStage";
    static constexpr const char* EditorToPlayKey = "EditorToPlay";
    // The template name of a cell.
    static constexpr const char* EBoard_Prefab = "EBoard";
    // Runs of the edited stage in an auto-play started from the editor.
    static constexpr int AutoPlayRuns = 5;
    static constexpr int LastSet = 25;  // 'Z'

    platform::UILabel* TextInfo = nullptr;
    platform::Transform* EditorField = nullptr;
    float CellWidth = 80.f;
    float CellHight = 80.f;
    std::vector<platform::UIToggle*> List_Toggle_Default, List_Toggle_Food, List_Toggle_Spiral, List_Toggle_Donut,
        List_Toggle_TimeBomb, List_Toggle_Mystery, List_Toggle_Chameleon, List_Toggle_Key;
    platform::UIToggle* ToggleSwitch = nullptr;
    platform::UILabel* ToggleSwitchText = nullptr;
    // The line under the buttons: what the last load or save did.
    platform::UILabel* StatusText = nullptr;
    std::vector<EBoard*> m_ListEBoard;
    std::optional<Stage> CSD;
    int m_Set = 0;
    int m_Stage = 1;
    bool isControl = false;
    bool ToggleOn = true;
    std::vector<std::pair<ItemType, int>> Dic_TextInfo_Item;
    std::vector<std::pair<PanelType, int>> Dic_TextInfo_Panel;
    // What the last load, save or new stage said (also on StatusText).
    std::string Status;

    Comp* SelectComp() const { return m_SelectComp; }
    // Selecting a drop-direction entry shows every cell's arrows; any other entry hides them.
    void SetSelectComp(Comp* c);
    // The record being edited, or none while no record is loaded.
    Stage* Record() { return CSD ? &*CSD : nullptr; }
    EBoard* GetEBoard(int index) const;

    void CreateCells();
    // Loads the stage into the cells; true when a record was found.
    bool LoadStage();
    // Writes the record to the stage's editor file; true when it was written.
    bool SaveStage();
    // Writes a fresh stage under the stage number; the grid and the record in hand stay as they are.
    bool NewStage();
    void PlayGame();
    void AutoPlayGame();
    void Destory_Scene();
    void ToggleBoxSave();
    void ToggleBoxLoad();
    void TextInfoUpdate();
    void TextInfoInit();
    void SetTextInfo(ItemType type, int plus);
    void SetTextInfo(PanelType type, int plus);
    void DrawTextInfo();
    void YellowPoint() {}
    void SelectDataSet() {}
    // The summary text as DrawTextInfo wrote it.
    const std::string& TextInfoText() const { return textInfo; }
    // Set and stage number kept inside A-Z and 1 and up.
    void SetStage(int set, int stage);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct BoxGroup {
        std::vector<platform::UIToggle*>* boxes;
        Stage::SpawnLine Stage::*x;
        Stage::SpawnLine Stage::*y;
    };
    std::vector<BoxGroup> BoxGroups();
    void FindChildren();
    void SetStatus(std::string text);
    void SwitchScene(const char* scene);
    Comp* m_SelectComp = nullptr;
    std::string textInfo;
};
