#include "tools/autoplay/MissionManager_Auto.h"

#include "board/Board.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "core/data/Stage.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"

namespace {
// The piece of a food goal; None for a kind that is no food.
ItemType FoodPieceOf(MissionKind kind) {
    switch (kind) {
        case MissionKind::StrawberryCake: return ItemType::Misson_Food1;
        case MissionKind::ChocolatePiece: return ItemType::Misson_Food2;
        case MissionKind::MintCake: return ItemType::Misson_Food3;
        case MissionKind::Parfait: return ItemType::Misson_Food4;
        case MissionKind::WhiteCake: return ItemType::Misson_Food5;
        case MissionKind::Hamburger: return ItemType::Misson_Food6;
        default: return ItemType::None;
    }
}
}  // namespace

platform::Routine MissionManager_Auto::Co_MissionFailAnimation(std::function<void()> complete) {
    if (CSD && CSD->limit_Move > 0 && IsTimeBombOver && TimeBombOver.Get()) co_await platform::WaitSeconds(0.f);
    if (complete) complete();
}

bool MissionManager_Auto::CreatFoodItem(Board* bd, bool istop) {
    if (!bd || !CSD || !CSD->isFoodMission) return false;
    if (istop) {
        const auto x = static_cast<size_t>(bd->X);
        const auto y = static_cast<size_t>(bd->Y);
        if (x >= CSD->foodSpawnLine.size() || !CSD->foodSpawnLine[x]) return false;
        if (CSD->isUseGravity && (y >= CSD->foodSpawnLineY.size() || !CSD->foodSpawnLineY[y])) return false;
    }
    if (FoodItem::m_Count >= CSD->food_MaxExist || food_Interval < CSD->food_Interval ||
        food_SpawnCnt >= CSD->food_SpawnCnt)
        return false;
    list_index.clear();
    for (size_t i = 0; i < List_MsInfo_Food.size(); ++i)
        if (List_MsInfo_Food[i].count > 0) list_index.push_back(static_cast<int32_t>(i));
    if (list_index.empty()) return false;
    const int pick = list_index[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list_index.size())))];
    const ItemType type = FoodPieceOf(List_MsInfo_Food[static_cast<size_t>(pick)].kind);
    if (type == ItemType::None) return true;
    bd->GenItem(type, ColorType::None, 0, true, false, false);
    CreatFoodItemApply(type);
    return true;
}
