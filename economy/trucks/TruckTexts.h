#pragma once
#include <string>
#include <vector>

struct FoodTruckinfo;

// The texts shown for a truck: its name, its title with the grade's number, and one info row per bonus it gives.
namespace TruckTexts {
// Names are texts NameText + grade; the bonus rows' texts are MoveText, ScoreText, GoldText and BonusText.
constexpr int NameText = 3700;
constexpr int MoveText = 3720, ScoreText = 3721, GoldText = 3722, BonusText = 3723;
// The info card's line for a truck without a bonus.
constexpr int FirstTruckText = 180;

std::string NameOf(int grade);
// "(grade + 1). name".
std::string TitleOf(int grade);
// For each bonus of 1 or more, in the order moves, score, gold, bonus: its text followed by the value.
std::vector<std::string> InfoRows(const FoodTruckinfo& row);
}  // namespace TruckTexts
