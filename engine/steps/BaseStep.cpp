/*
 * Gives the turn steps their shared rules: the shortcut to the goal check, the delivery of food at
 * exits and the pull of pieces into rings. The food and ring checks walk static lists on Board
 * that change while they run, so they go by index and leave out cells whose piece is still
 * dropping or bursting.
 */
#include "engine/steps/BaseStep.h"

#include <algorithm>

#include "board/Board.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "board/panels/FoodArvPanel.h"
#include "board/panels/RingPanel.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"

BaseStep::BaseStep() : MatchMgr(MatchManager::Instance()), MissionMgr(MissionManager::Instance()) {}

std::function<void()> BaseStep::WhileAlive(std::function<void()> f) const {
    // The lambda holds a weak pointer to the life token, which dies with the step. A late callback
    // finds it expired and never reaches the `this` captured inside `f`.
    std::weak_ptr<int> life = m_Life;
    return [life, f = std::move(f)] {
        if (!life.expired() && f) f();
    };
}

// A true result means the hand-over has already happened, so the calling step should do nothing
// more in its entry.
bool BaseStep::SpecialItmeStep_Before() {
    if (isItemStep) return false;
    SpecialItemStep_After();
    return true;
}

void BaseStep::SpecialItemStep_After() {
    if (MatchMgr) MatchMgr->SetStep(StepType::Mission);
}

void BaseStep::CheckFood() { DeliverFood(); }

int BaseStep::DeliverFood() {
    int delivered = 0;
    // By index: a delivery may change the exit list.
    for (size_t i = 0; i < Board::m_ListFoodArvPanel.size(); ++i) {
        FoodArvPanel* exit = Board::m_ListFoodArvPanel[i].Get();
        Board* cell = exit ? exit->m_Board : nullptr;
        if (!cell || !cell->IsItemExist() || cell->m_DropAnim || cell->m_ItemBrusting) continue;
        if (!dynamic_cast<FoodItem*>(cell->m_Item.Get())) continue;
        exit->ArvAnim();
        cell->Take();
        ++delivered;
    }
    return delivered;
}

void BaseStep::CheckRing() {
    auto& rings = Board::m_ListRingPanel;
    // Last to first by index: a pulled ring removes itself from the list in its callback.
    for (size_t r = rings.size(); r-- > 0;) {
        // Bursting a ring can shorten the list by more than the current entry, so the index is
        // checked again before use.
        if (r >= rings.size()) continue;
        RingPanel* ring = rings[r].Get();
        Board* cell = ring ? ring->m_Board : nullptr;
        if (!cell) continue;
        const std::vector<Board*> feeders = cell->Drops();
        for (size_t i = 0; i < feeders.size(); ++i) {
            Board* feeder = feeders[i];
            if (!feeder || !feeder->IsItemExist() || feeder->m_ItemBrusting || feeder->m_DropAnim) continue;
            const Item* piece = feeder->m_Item.Get();
            if (piece->m_ItemType != ItemType::Normal || piece->m_Color != ring->m_Color) continue;
            // The index refers to the order of Drops() and is stored before the burst starts, so
            // that it is already set when Brust runs.
            cell->SeleteDropIndex = static_cast<int>(i);
            platform::Ref<RingPanel> self(ring);
            ring->Brust(feeder, [cell, self](bool, Panel*) {
                // The ring flag and the list entry last until this callback runs. The entry is
                // found by comparison because positions may have shifted since the burst began.
                cell->m_IsRingBoard = false;
                auto& list = Board::m_ListRingPanel;
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [&](const platform::Ref<RingPanel>& p) { return p == self; }),
                           list.end());
            });
            break;
        }
    }
}
