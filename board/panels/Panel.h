#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/MissionKind.h"
#include "core/enums/MissionType.h"
#include "core/enums/PanelType.h"
#include "platform/math/Vector3.h"
#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"

class Board;
namespace platform {
class SpriteRenderer;
class Transform;
}

// A cell layer. The nine flags say what the layer allows its cell; Defence counts the hits left.
class Panel : public platform::Component, public platform::PointerHandler {
public:
    using Complete = std::function<void(bool accepted, Panel* panel)>;

    std::vector<std::string> List_Sprite;
    int CreateScore = 0;
    int DestoryScore = 0;
    bool ItemExist = true;
    bool ItemDrop = true;
    bool ItemMatch = true;
    bool ItemSwitch = true;
    bool ItemBrust = true;
    bool PanelBrust = true;
    bool PanelDestroy = true;
    bool ArountBrust = true;
    bool TogetherMission = true;
    // The first sprite renderer of the layer's object tree, found when the object comes up (may be absent).
    platform::SpriteRenderer* m_SpriteRender = nullptr;
    Board* m_Board = nullptr;
    PanelType m_PanelType = PanelType::Default_Full;
    int Defence = 1;
    int Value = 0;
    float PanelDestoryTime = 0.15f;
    // The sprite index shown (-1: none chosen yet).
    int m_SpriteIndex = -1;

    virtual MissionKind GetMissionKind() const { return MissionKind::None; }
    virtual MissionType GetMissionType() const { return MissionType::OrderN; }
    // Prepares a pooled copy for `board`: shown, with the record's type, defence and value.
    virtual void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo);
    // One hit; `arroundRoot` is the neighbour whose burst splashed here (null for a direct hit). Reports through
    // `complete` exactly once; the base refuses.
    virtual void Brust(Board* arroundRoot, Complete complete);
    // Played when the cell creates the layer during play.
    virtual void Create() {}
    // Reports one unit of the layer's goal.
    virtual void MissionApply() {}
    // Shows the sprite for `defence` when there is one.
    virtual void SetSprite(int defence);
    // Short animation after the cell spawned a piece.
    virtual void AddAction() {}

    // Shows or hides the layer's sprite.
    void SetVisible(bool visible);
    // While the engine is idle with a booster chosen, a press on the layer uses the booster on its cell.
    void OnPress(const platform::PointerEvent&) final;

protected:
    void Awake() override;
    // Shows List_Sprite element `index` on the renderer (no renderer or no such element: nothing).
    void ShowSprite(int index);
    // World position of the layer's cell (the origin without a cell).
    platform::Vector3 CellPos() const;
    // Plays a sound clip by name.
    static void PlayClip(std::string_view clip);
    // Reports one unit of GetMissionType / GetMissionKind to the goal keeper.
    void ReportMission();
    // One hit on a layer that counts hits: false (nothing changes) when no defence is left, else the defence
    // drops by one and the sprite follows.
    bool TakeHit();
    // The transform of the layer's sprite (the layer's own without a renderer).
    platform::Transform* SpriteTransform() const;
};
