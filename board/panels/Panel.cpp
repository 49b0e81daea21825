#include "board/panels/Panel.h"

#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "engine/MissionManager.h"

void Panel::Init(Board* board, PanelType type, int defence, int value, const std::string& /*addInfo*/) {
    SetVisible(true);
    m_Board = board;
    m_PanelType = type;
    Defence = defence;
    Value = value;
}

void Panel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete) complete(false, this);
}

void Panel::SetSprite(int defence) {
    if (defence > 0 && static_cast<int>(List_Sprite.size()) >= defence) m_SpriteIndex = defence - 1;
}

void Panel::SetVisible(bool /*visible*/) {}

platform::Vector3 Panel::CellPos() const { return m_Board ? m_Board->GetBoardPos() : platform::Vector3::zero(); }

void Panel::PlayClip(std::string_view clip) { SoundManager::Instance()->PlayEffect(clip); }

void Panel::ReportMission() {
    if (MissionManager* mm = MissionManager::Instance()) mm->MissionApply(gameObject(), GetMissionType(), GetMissionKind());
}

bool Panel::TakeHit() {
    if (Defence <= 0) return false;
    --Defence;
    SetSprite(Defence);
    return true;
}

platform::Transform* Panel::SpriteTransform() const { return transform(); }
