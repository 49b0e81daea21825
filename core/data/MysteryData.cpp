/*
 * Adds up each row of the mystery weight table into two totals, one over every outcome and one
 * over those that leave a bare piece.
 */
#include "core/data/MysteryData.h"

#include <algorithm>
#include <limits>

namespace {
bool LeavesPieceOnly(size_t column) {
    switch (static_cast<MysteryItemType>(column)) {
        case MysteryItemType::Normal:
        case MysteryItemType::Line:
        case MysteryItemType::Bomb:
        case MysteryItemType::XLine:
        case MysteryItemType::Rainbow:
        case MysteryItemType::JellyBear:
        case MysteryItemType::Spiral:
        case MysteryItemType::TimeBomb:
        case MysteryItemType::Chameleon:
            return true;
        default:
            return false;
    }
}
// Sums run in 64 bits and are cut to the 32-bit range at the end: two weights of 2000000000 give
// 2147483647 instead of overflowing.
int32_t Clamp(int64_t sum) {
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

void MysteryData::InitTotal() {
    // Replaces earlier totals, so a repeated call starts from zero; call it again after changing
    // List_Prob.
    total.emplace(List_Prob.size(), 0);
    totalonlyItem.emplace(List_Prob.size(), 0);
    for (size_t row = 0; row < List_Prob.size(); ++row) {
        int64_t all = 0, pieceOnly = 0;
        for (size_t column = 0; column < List_Prob[row].size(); ++column) {
            all += List_Prob[row][column];
            if (LeavesPieceOnly(column)) pieceOnly += List_Prob[row][column];
        }
        (*total)[row] = Clamp(all);
        (*totalonlyItem)[row] = Clamp(pieceOnly);
    }
}
