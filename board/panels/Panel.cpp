/*
 * Gives cell layers their shared state and default behaviour. Init copies the record into the
 * layer, and Brust refuses the hit unless a subclass overrides it. Subclasses that count hits call
 * TakeHit, which lowers Defence and lets SetSprite pick the matching picture. The helpers for
 * sound, goals and position do nothing, or fall back to a default, when their manager, cell or
 * renderer is absent.
 */
#include "board/panels/Panel.h"

#include "board/Board.h"
#include "board/StageScreen.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"

void Panel::Init(Board* board, PanelType type, int defence, int value, const std::string& /*addInfo*/) {
    // A reused copy may have been hidden earlier. The sprite itself is not chosen here, so a
    // subclass whose picture depends on the record must set it after this call.
    SetVisible(true);
    m_Board = board;
    m_PanelType = type;
    Defence = defence;
    Value = value;
}

void Panel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete) complete(false, this);
}

void Panel::Awake() { m_SpriteRender = GetComponentInChildren<platform::SpriteRenderer>(true); }

void Panel::SetSprite(int defence) {
    // Defence counts from 1 and the list from 0, so defence 3 shows element 2. At 0, or beyond the
    // list, the previous sprite stays.
    if (defence > 0 && static_cast<int>(List_Sprite.size()) >= defence) ShowSprite(defence - 1);
}

void Panel::ShowSprite(int index) {
    if (index < 0 || index >= static_cast<int>(List_Sprite.size())) return;
    m_SpriteIndex = index;
    if (m_SpriteRender) m_SpriteRender->SetSprite(List_Sprite[static_cast<size_t>(index)]);
}

void Panel::SetVisible(bool visible) {
    if (m_SpriteRender) m_SpriteRender->gameObject()->SetActive(visible);
}

platform::Vector3 Panel::CellPos() const { return m_Board ? m_Board->GetBoardPos() : platform::Vector3::zero(); }

void Panel::PlayClip(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(clip);
}

void Panel::ReportMission() {
    if (MissionManager* mm = MissionManager::Instance()) mm->MissionApply(gameObject(), GetMissionType(), GetMissionKind());
}

bool Panel::TakeHit() {
    // Stopping at 0 keeps Defence from going negative, and tells the caller to refuse the hit.
    if (Defence <= 0) return false;
    --Defence;
    SetSprite(Defence);
    return true;
}

platform::Transform* Panel::SpriteTransform() const {
    return m_SpriteRender ? m_SpriteRender->transform() : transform();
}

void Panel::OnPress(const platform::PointerEvent&) {
    MatchManager* mm = MatchManager::Instance();
    if (!mm || mm->m_StepType != StepType::Wait || mm->m_TouchState != TouchState::CashItemUse) return;
    if (StageScreen* ui = StageScreen::Instance) ui->CashItemUse(m_Board);
}
