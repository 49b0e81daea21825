/*
 * Builds a truck's display strings from localized text ids and its table row.
 */
#include "economy/trucks/TruckTexts.h"

#include "core/table/TableDataManager.h"
#include "core/table/rows/FoodTruckinfo.h"

// Grade 2 reads text 3702 and is titled with a 3; grade 20 would already run into MoveText, 3720.
std::string TruckTexts::NameOf(int grade) { return TableDataManager::GetLocalizeText(NameText + grade); }

std::string TruckTexts::TitleOf(int grade) { return std::to_string(grade + 1) + ". " + NameOf(grade); }

std::vector<std::string> TruckTexts::InfoRows(const FoodTruckinfo& row) {
    std::vector<std::string> rows;
    const std::pair<int, int> bonuses[] = {
        {row.moveplus, MoveText}, {row.scoreplus, ScoreText}, {row.goldplus, GoldText}, {row.bonusplus, BonusText}};
    // A bonus of 0 or less gets no row.
    for (const auto& [value, text] : bonuses)
        if (value >= 1) rows.push_back(TableDataManager::GetLocalizeText(text) + std::to_string(value));
    return rows;
}
