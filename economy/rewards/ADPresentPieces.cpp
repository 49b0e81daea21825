/*
 * Draws a random reward item and a random colour, builds the sprite name for the pair and finds
 * where an icon must sit to cover a board cell. The draws answer None when there is nothing to
 * choose from.
 */
#include "economy/rewards/ADPresentPieces.h"

#include <algorithm>
#include <cctype>

#include "core/table/TableDataManager.h"
#include "engine/MatchManager.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "ui/GameManager.h"

ItemType ADPresentPieces::GetItemType() {
    if (ADPresentData::total_prob <= 0) return ItemType::None;
    // A weighted draw over the running total: with a total of 100 the roll is 0 to 99, and
    // GetADPresent finds the row for it.
    const int roll = platform::Random::Range(0, ADPresentData::total_prob);
    const ADPresentData* row = TableDataManager::Instance()->GetADPresent(roll);
    return row ? row->item_type : ItemType::None;
}

ColorType ADPresentPieces::GetAppearColorType() {
    const MatchManager* mm = MatchManager::Instance();
    if (!mm || mm->m_AppearColor.empty()) return ColorType::None;
    const int n = static_cast<int>(mm->m_AppearColor.size());
    return mm->m_AppearColor[static_cast<size_t>(platform::Random::Range(0, n))];
}

std::string ADPresentPieces::GetItemString(ItemType type, ColorType color, bool withButterfly) {
    const std::string c = std::to_string(static_cast<int>(color));
    std::string name;
    // Bomb in colour 3 becomes "item_03_bomb" once lowered. A butterfly without withButterfly, or
    // a type with no case, gives an empty name.
    switch (type) {
        case ItemType::Butterfly:
            if (withButterfly) name = "item_butterfly" + c + "_01";
            break;
        case ItemType::Line_X: name = "item_0" + c + "_Line_X"; break;
        case ItemType::Line_Y: name = "item_0" + c + "_Line_Y"; break;
        case ItemType::Line_C: name = "item_0" + c + "_Line_C"; break;
        case ItemType::Bomb: name = "item_0" + c + "_Bomb"; break;
        case ItemType::Rainbow: name = "item_rainbow"; break;
        default: break;
    }
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return name;
}

bool ADPresentPieces::IconTarget(const platform::Transform* icon, const platform::Vector3& cell,
                                 platform::Vector3& local) {
    GameManager* gm = GameManager::Instance();
    const platform::Camera* board = gm ? gm->MatchCamera.Get() : nullptr;
    const platform::Camera* ui = gm ? gm->UICamera.Get() : nullptr;
    // On failure local is left untouched, so callers must check the result before using it.
    if (!icon || !board || !ui) return false;
    // Board and icon are seen by different cameras, so the point is carried across through screen
    // coordinates.
    const platform::Vector2 world = ui->ScreenToWorld(board->WorldToScreen(cell));
    const platform::Vector3 at{world.x, world.y, 0};
    const platform::Transform* parent = icon->parent();
    // A local position is relative to the parent; without one, world and local coordinates are the
    // same.
    local = parent ? parent->InverseTransformPoint(at) : at;
    local.z = 0;
    return true;
}
