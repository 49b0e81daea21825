/*
 * Checks records that have already been parsed and answers with the first fault found as text, or
 * with nothing when the record passes. A stage goes through CheckLayout, which looks at enum
 * values, cell numbers and embedded belt records, and then through CheckPlayable, which asks for
 * moves and a goal; an editor can call the layout half alone. The weight tables share one template
 * that compares their shape with the table type's own constants. Nothing is changed or logged
 * here, so reporting is left to the caller.
 */
#include "core/data/RecordValidator.h"

#include <cstdint>
#include <vector>

#include "core/data/ConveyerBeltInfo.h"
#include "core/data/MysteryData.h"
#include "core/data/S_TreeData.h"
#include "core/data/Stage.h"
#include "core/json/JsonReader.h"

namespace {

// Gives the messages one common way to name a cell by its index.
std::string Cell(int index) { return "cell " + std::to_string(index); }

// The board has 9 x 9 = 81 cells, so 0 to 80 pass while -1 and 81 do not.
bool InsideBoard(int32_t index) { return index >= 0 && index < MatchDefine::CellCount; }

// Stele layers standing in their own origin cell: the stage start adds a stele goal for them.
bool HasSteleOrigin(const Stage& stage) {
    // A stele layer in cell 12 counts only when its value is also 12; with any other value it
    // refers to an origin elsewhere.
    for (int index = 0; index < MatchDefine::CellCount; ++index)
        for (const PanelData& layer : stage.panels[index].listinfo)
            if (layer.paneltype == PanelType::Stele && layer.value == index) return true;
    return false;
}

// An enum member can hold a number that has no registered name, so each element is looked up; the
// message gives member, position and number, as in items[7]: value 99.
template <class E, size_t N>
std::optional<std::string> CheckNamed(const std::array<E, N>& values, const char* member) {
    for (size_t i = 0; i < N; ++i)
        if (!EnumRegistry::IsDefined(values[i]))
            return std::string(member) + "[" + std::to_string(i) + "]: value " +
                   std::to_string(static_cast<int32_t>(values[i])) + " is not a " +
                   std::string(EnumRegistry::TypeName<E>());
    return std::nullopt;
}

template <class Table>
std::optional<std::string> CheckWeights(const Table& table, const char* name) {
    // The row count is checked before any row is read, and each row's width before its weights, so
    // a table that passes can be indexed by setting and outcome up to those constants.
    if (table.List_Prob.size() != static_cast<size_t>(Table::RowCount))
        return std::string(name) + ": " + std::to_string(table.List_Prob.size()) + " rows, expected " +
               std::to_string(Table::RowCount);
    for (size_t row = 0; row < table.List_Prob.size(); ++row) {
        const auto& weights = table.List_Prob[row];
        if (weights.size() != static_cast<size_t>(Table::ColumnCount))
            return std::string(name) + ": row " + std::to_string(row) + " has " + std::to_string(weights.size()) +
                   " weights, expected " + std::to_string(Table::ColumnCount);
        // Zero is allowed and simply gives an outcome no weight; a negative weight would lower the
        // row's sum.
        for (int32_t w : weights)
            if (w < 0) return std::string(name) + ": row " + std::to_string(row) + " has a negative weight";
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> RecordValidator::Check(const Stage& stage) {
    // Layout comes first, so its fault is the one reported when a stage also lacks moves or goals.
    if (auto e = CheckLayout(stage)) return e;
    return CheckPlayable(stage);
}

std::optional<std::string> RecordValidator::CheckPlayable(const Stage& stage) {
    // Without moves the first goal check fails the stage; bonus time spends every move left one by one.
    if (stage.limit_Move < 1 || stage.limit_Move > RecordValidator::MaxMoves)
        return "limit_Move " + std::to_string(stage.limit_Move) + " lies outside 1.." +
               std::to_string(RecordValidator::MaxMoves);
    // A stage with nothing to do clears at its first goal check.
    if (stage.missionInfo.empty() && !HasSteleOrigin(stage)) return "the stage has no goal";
    return std::nullopt;
}

std::optional<std::string> RecordValidator::CheckLayout(const Stage& stage) {
    // Any number of drop-direction entries reads: a cell without one falls straight down, entries past the
    // board's cells are never looked at.
    for (size_t i = 0; i < stage.DropDirs.size(); ++i)
        for (DROP_DIR d : stage.DropDirs[i])
            if (!EnumRegistry::IsDefined(d)) return "DropDirs of " + Cell(static_cast<int>(i)) + ": unknown direction";

    if (auto e = CheckNamed(stage.items, "items")) return e;
    if (auto e = CheckNamed(stage.colors, "colors")) return e;
    if (auto e = CheckNamed(stage.JewelTreeItem, "JewelTreeItem")) return e;
    if (auto e = CheckNamed(stage.JewelTreeItemColor, "JewelTreeItemColor")) return e;
    if (!EnumRegistry::IsDefined(stage.missionType)) return "missionType is not a MissionType";
    if (!EnumRegistry::IsDefined(stage.Mystery_SettingType)) return "Mystery_SettingType is not a MysterySettingType";
    if (!EnumRegistry::IsDefined(stage.S_Tree_SettingType)) return "S_Tree_SettingType is not a S_TreeSettingType";

    // An empty focus list passes, since only the cells listed are tested.
    for (int32_t cell : stage.focus)
        if (!InsideBoard(cell)) return "focus cell " + std::to_string(cell) + " lies outside the board";

    // Goals past the screen's four are dropped (logged) when the stage starts.
    for (const MissionInfo& goal : stage.missionInfo)
        if (!EnumRegistry::IsDefined(goal.type) || !EnumRegistry::IsDefined(goal.kind))
            return "a goal has an unknown type or kind";

    for (int index = 0; index < MatchDefine::CellCount; ++index) {
        for (const PanelData& layer : stage.panels[index].listinfo) {
            if (!EnumRegistry::IsDefined(layer.paneltype))
                return Cell(index) + ": layer type " + std::to_string(static_cast<int32_t>(layer.paneltype)) +
                       " is not a PanelType";
            // For a stele layer the value is the index of its origin cell, so it has to name a
            // cell on the board; other layer types keep their value unchecked here.
            if (layer.paneltype == PanelType::Stele && !InsideBoard(layer.value))
                return Cell(index) + ": stele origin " + std::to_string(layer.value) + " lies outside the board";
            // The belt's own record is JSON text nested inside the layer, which parsing the stage
            // leaves as a plain string. It is read here and the result dropped, just to prove that
            // it parses and to report the cell if it does not.
            if (layer.paneltype == PanelType::ConveyerBelt) {
                std::string error;
                if (!JsonReader::Read<ConveyerBeltInfo>(layer.addData, &error))
                    return Cell(index) + ": conveyer belt record does not read: " + error;
            }
        }
    }
    return std::nullopt;
}

// Both tables go through the same template; the name passed in only labels the message.
std::optional<std::string> RecordValidator::Check(const MysteryData& table) { return CheckWeights(table, "MysteryData"); }

std::optional<std::string> RecordValidator::Check(const S_TreeData& table) { return CheckWeights(table, "S_TreeData"); }
