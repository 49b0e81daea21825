#include "board/items/Item.h"

#include <string>

#include "board/Board.h"
#include "core/enums/EnumRegistry.h"
#include "core/pool/ObjectPool.h"
#include "engine/MatchManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "ui/UI_ThreeMatch.h"

void Item::ResetStatics() {
    Swap_A = nullptr;
    Swap_B = nullptr;
    SwitchingTouch = false;
    SwitchStart = false;
}

void Item::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
    m_MatchMgr = MatchManager::Instance();
    m_UIMgr = UI_ThreeMatch::Instance;
    SetVisible(true);
    m_Board = board;
    m_Value = val;
    m_Conbinetype = ItemType::None;
    m_BrustEffect = m_BrustScore = m_BrustArround = m_BrustSound = true;
    m_ItemType = type;
    m_WarpPassCount = 0;
    ItemDestoryTime = 0.25f;
    m_ItemDrop.Reset();
    transform()->SetLocalScale(platform::Vector3::one());
    transform()->SetLocalEulerZ(0);
    StopAllCoroutines();
    if (color == ColorType::Rnd) {
        SetColorRandom();
    } else {
        SetColor(color);
    }
}

void Item::Brust(Complete /*complete*/) {}

void Item::Take(Complete /*complete*/) {}

void Item::CombineBrust(ItemType combinetype, Complete /*complete*/) { m_Conbinetype = combinetype; }

void Item::MissionApply() {}

void Item::Destroy() {
    if (ObjectPool::Instance) ObjectPool::Instance->Restore(gameObject());
}

void Item::SetSprite(int index) {
    if (index >= 0 && index < static_cast<int>(List_KindSprite.size())) {
        m_SpriteIndex = index;
        return;
    }
    platform::Log::Error(std::string("이미지 갯수를 넘어가는 세팅 : ") + std::string(EnumRegistry::Name(m_ItemType)));
}

void Item::SetVisible(bool /*visible*/) {}

void Item::SetColor(ColorType color) {
    m_Color = color;
    if (color != ColorType::None) SetSprite(static_cast<int>(color) - 1);
}

void Item::SetColorRandom() { SetColor(GetColorRandom(true)); }

void Item::SetColorRandomOther() {
    const MatchManager* mm = MatchManager::Instance();
    if (!mm || mm->m_AppearColor.size() < 2) return;  // no other colour to draw
    ColorType c = GetColorRandom(true);
    while (c == m_Color) c = GetColorRandom(true);
    SetColor(c);
}

ColorType Item::GetColorRandom(bool includecrazycolor) const {
    const MatchManager* mm = MatchManager::Instance();
    if (!mm || mm->m_AppearColor.empty()) return ColorType::None;
    const auto& colors = mm->m_AppearColor;
    int eligible = static_cast<int>(colors.size());
    const int p = mm->m_CrazyColorProb;
    const bool all = p < 1 || (includecrazycolor && platform::Random::RangeInclusive(0, 9) < p);
    if (!all && eligible > 1) --eligible;
    return colors[platform::Random::Range(0, eligible)];
}

bool Item::CheackNeighbor(const Item* _item) const {
    if (!_item || !m_Board) return false;
    for (SQR_DIR d : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
        const Board* n = (*m_Board)[d];
        if (n && n->m_Item.Get() == _item) return true;
    }
    return false;
}
