#pragma once
#include <vector>

#include "board/panels/Panel.h"

// A hidden tablet of two to six cells, made by its origin cell (top-left) and shared by the others. Its defence is
// its shape (SteleType). It takes no hits of its own: the covers over its cells ask it whether it is found.
class StelePanel : public Panel {
public:
    // The covered cells, origin first.
    std::vector<Board*> m_ListSteleBoard;

    MissionKind GetMissionKind() const override { return MissionKind::Stele; }
    MissionType GetMissionType() const override { return MissionType::Stele; }
    // Places the sprite over the cells of its shape.
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // Fills m_ListSteleBoard with the cells the shape `def` covers (none for an unknown shape).
    void SetSteleBoards(int def);
    // The check a broken cover makes: once no covered cell keeps a cover, the stele is found (counted once) and
    // leaves every cell. Always answers `complete` as refused: the stele itself takes no damage.
    void Brust(Board* arroundRoot, Complete complete) override;
    // Reports the stele with its shape.
    void MissionApply() override;

private:
    bool m_Found = false;
};
