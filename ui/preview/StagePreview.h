#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/enums/ItemType.h"
#include "core/enums/PanelType.h"
#include "platform/object/Component.h"

struct Stage;
class StagePreviewItem;
namespace platform {
class GameObject;
}

// A miniature of a stage's board drawn from its record alone: a 9 × 9 grid of small cells, each with its floor,
// layers and starting piece, centred on the part of the board that has a floor.
class StagePreview : public platform::Component {
public:
    static constexpr int Size = 9;
    static constexpr float CellPitch = 72.f;
    // The sprites of a piece kind, one per colour from red (entry 0 also serves colourless pieces).
    struct ItemSprite {
        ItemType Itemtype = ItemType::None;
        std::vector<std::string> Sprites;
    };
    // The sprites of a layer kind, one per defence level (belts: straight, then turning; the floor: its two tiles),
    // and which of the cell's layer sprites shows it.
    struct PanelSprite {
        ::PanelType PanelType = ::PanelType::Default_Empty;
        std::vector<std::string> Sprites;
        int Index = 0;
    };

    // Every sprite name the cells may show.
    std::vector<std::string> Atlas;
    platform::GameObject* Root = nullptr;
    int StageIndex = 1;
    std::vector<ItemSprite> m_ItemSprits;
    std::vector<PanelSprite> m_PanelSprits;
    std::vector<StagePreviewItem*> m_Items;
    std::array<std::array<StagePreviewItem*, Size>, Size> m_ItemsList{};
    std::map<std::string, std::vector<std::string>> m_SpritNames;

    // Shows packaged stage StageIndex.
    void Init();
    void Init(const Stage& stage);
    void Init(const std::optional<Stage>& stage);
    void InitStageKey(const std::string& stageKey);
    // A stage as packed stage text.
    void Init(std::string_view stageData);
    std::string GetSpriteName(int type, bool isItem) const;
    // The sprite lists of the board's own piece and layer templates (registered by the stage scene).
    void FillFromTemplates();

protected:
    void Awake() override;

private:
    void FirstSettings();
    void Clear();
    void DisplayStagePreview(const Stage& stage);
    void DrawPiece(StagePreviewItem* cell, ItemType type, int colour) const;
    void DrawLayer(StagePreviewItem* cell, const struct PanelData& layer) const;
    void RootCenter();
};
