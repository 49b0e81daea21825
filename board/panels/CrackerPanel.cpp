/*
 * Keeps a cracker's colour and decides which hits break it. The `defence` given to Init serves as
 * the colour number, while `Defence` above 0 means the cracker is still whole.
 */
#include "board/panels/CrackerPanel.h"

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

void CrackerPanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    _ok = false;
    SetColorSprite(defence);
}

void CrackerPanel::SetColorSprite(int defence) {
    Color = static_cast<ColorType>(defence);
    if (Color == ColorType::Rnd) {
        // With no match manager or no colours in play, the colour stays Rnd.
        const MatchManager* mm = MatchManager::Instance();
        if (mm && !mm->m_AppearColor.empty())
            Color = mm->m_AppearColor[platform::Random::Range(0, static_cast<int>(mm->m_AppearColor.size()))];
    }
    SetSprite(static_cast<int>(Color));
}

void CrackerPanel::Brust(Board* arroundRoot, Complete complete) {
    _ok = false;
    if (Defence <= 0) {
        if (complete) complete(false, this);
        return;
    }
    // A null root is a direct hit and skips the colour test.
    if (arroundRoot) {
        const Item* source = arroundRoot->m_Item.Get();
        if (!source) {
            platform::Log::Error("아이템은 무조껀 있을꺼라고 예상했는데 어떻게 타는거지??");
            if (complete) complete(false, this);
            return;
        }
        if (source->m_Color != Color) {
            if (complete) complete(false, this);
            return;
        }
    }
    // The value came from a colour number, not a hit count, so one hit clears it whatever its
    // size.
    Defence = 0;
    _ok = true;
    // Colour 3 asks for effect 2.
    if (EffectManager* fx = EffectManager::Instance) fx->CrackerEffect(CellPos(), static_cast<int>(Color) - 1);
    PlayClip("spiral_destroy");
    if (complete) complete(true, this);
}
