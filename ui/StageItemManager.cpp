#include "ui/StageItemManager.h"

#include <algorithm>

#include "core/save/GameData.h"
#include "ui/GameManager.h"

void StageItemManager::Init() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const GameData& data = *gm->m_GameData;
    constexpr int Parts = static_cast<int>(std::size(GameData::PartSize));
    CurrentPart = std::clamp(data.CurrentPart, 0, Parts - 1);
    CurrentStage = std::max(0, data.CurrentStage);
    int total = 0;
    for (int p = 0; p < CurrentPart; ++p) total += GameData::PartSize[p];
    TotalnowStage = total + CurrentStage;
}
