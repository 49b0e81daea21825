/*
 * Counts hits on a tree layer and leaves a randomly chosen piece in its cell when the last defence
 * goes. Brust takes the hit through TakeHit, plays the effects and calls S_TreeItemCreate when
 * Defence reaches 0. That method picks a row of the weight table by the stage's setting, draws a
 * column by weight and has DropOf turn the column into a piece and colour.
 */
#include "board/panels/S_TreePanel.h"

#include <algorithm>
#include <vector>

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/items/ItemManager.h"
#include "core/data/S_TreeData.h"
#include "core/data/Stage.h"
#include "core/enums/S_TreeItemType.h"
#include "platform/random/Random.h"

namespace {

struct Drop {
    ItemType type;
    ColorType color;
};

// The piece of each weight column.
Drop DropOf(S_TreeItemType column) {
    // Kinds paired with None are generated without a colour, the others with a random one. A
    // column that has no case gives a normal piece.
    switch (column) {
        case S_TreeItemType::Line_X: return {ItemType::Line_X, ColorType::Rnd};
        case S_TreeItemType::Line_Y: return {ItemType::Line_Y, ColorType::Rnd};
        case S_TreeItemType::Line_C: return {ItemType::Line_C, ColorType::Rnd};
        case S_TreeItemType::Bomb: return {ItemType::Bomb, ColorType::Rnd};
        case S_TreeItemType::Rainbow: return {ItemType::Rainbow, ColorType::None};
        case S_TreeItemType::Donut: return {ItemType::Donut, ColorType::None};
        case S_TreeItemType::Spiral: return {ItemType::Spiral, ColorType::None};
        case S_TreeItemType::JellyBear: return {ItemType::JellyBear, ColorType::Rnd};
        case S_TreeItemType::TimeBomb: return {ItemType::TimeBomb, ColorType::Rnd};
        case S_TreeItemType::Mystery: return {ItemType::Mystery, ColorType::Rnd};
        case S_TreeItemType::Chameleon: return {ItemType::Chameleon, ColorType::Rnd};
        case S_TreeItemType::JellyMon: return {ItemType::JellyMon, ColorType::Rnd};
        case S_TreeItemType::Ghost: return {ItemType::Ghost, ColorType::None};
        case S_TreeItemType::Key: return {ItemType::Key, ColorType::Rnd};
        default: return {ItemType::Normal, ColorType::Rnd};
    }
}

}  // namespace

void S_TreePanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetSprite(defence);
}

void S_TreePanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (!TakeHit()) {
        if (complete) complete(false, this);
        return;
    }
    if (EffectManager* fx = EffectManager::Instance) fx->S_TreeEffect(CellPos());
    PlayClip("coinbox_destroy");
    // TakeHit refuses hits at 0, so this is reached once per Init with a positive defence. The
    // piece is requested before the hit is reported as accepted.
    if (Defence == 0) S_TreeItemCreate();
    if (complete) complete(true, this);
}

void S_TreePanel::S_TreeItemCreate() {
    if (!m_Board) return;
    const ItemManager* im = ItemManager::Instance;
    const S_TreeData* table = im && im->m_S_TreeData ? &*im->m_S_TreeData : nullptr;
    // Without stage data the first row is used.
    const int row = m_Board->m_CSD ? static_cast<int>(m_Board->m_CSD->S_Tree_SettingType) : 0;
    // This plain piece stays the result when there is no table, the row is out of range or no
    // weight is positive.
    Drop drop{ItemType::Normal, ColorType::Rnd};
    if (table && row >= 0 && row < static_cast<int>(table->List_Prob.size())) {
        const std::vector<int32_t>& weights = table->List_Prob[static_cast<size_t>(row)];
        // The row's own sum: a stored total that disagrees with the weights could never reach some columns.
        int sum = 0;
        // Negative weights count as 0, and the loop below must clamp them the same way or its
        // running total would not match this sum.
        for (int32_t w : weights) sum += std::max<int32_t>(0, w);
        if (sum > 0) {
            // The upper bound is excluded, so x runs from 0 to sum - 1 and the running total is
            // sure to pass it.
            const int x = platform::Random::Range(0, sum);
            int running = 0;
            for (size_t c = 0; c < weights.size(); ++c) {
                running += std::max<int32_t>(0, weights[c]);
                // With weights 2, 0, 3 the sum is 5: x of 0 or 1 picks column 0, and 2 to 4 picks
                // column 2. The strict comparison keeps a column of weight 0 from being picked.
                if (running > x) {
                    drop = DropOf(static_cast<S_TreeItemType>(c));
                    break;
                }
            }
        }
    }
    m_Board->GenItem(drop.type, drop.color, 0, false, false, false);
}
