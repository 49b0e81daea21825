// The shipped stage set: every packaged stage and table matches its authored source, the set covers every
// goal family, layer and stage object, and each stage is put together so that the board can deliver it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/data/ConveyerBeltInfo.h"
#include "core/data/DataManager.h"
#include "core/data/MysteryData.h"
#include "core/data/RecordValidator.h"
#include "core/data/S_TreeData.h"
#include "core/data/Stage.h"
#include "core/data/WorldData.h"
#include "core/enums/EnumRegistry.h"
#include "platform/store/TextAssets.h"

namespace fs = std::filesystem;

namespace {

// Keeps the loops over Sources() from passing merely because there was little or nothing to check.
constexpr int kMinimumStages = 40;
// Cells are stored row by row: cell i is column i % W of row i / W.
constexpr int W = MatchDefine::MaxX;

// The sources lie beside the packaged assets: x/assets leads to x/assets-src/Stage.
fs::path SourceDir() { return fs::path(TL_SOURCE_ASSETS).parent_path() / "assets-src" / "Stage"; }

// Binary mode keeps line ends as they are, since the texts are compared byte for byte. A file that
// cannot be opened gives an empty string, which then shows up as a parse failure or a difference.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Empty when the texts are equal, otherwise the first line where they part (whole stage texts are too long
// to print).
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return "";
    // Stops at the end of the shorter text, so when one text is the beginning of the other they
    // part where the shorter one ends.
    const auto [e, a] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const size_t at = static_cast<size_t>(e - expected.begin());
    const size_t line = 1 + static_cast<size_t>(std::count(expected.begin(), e, '\n'));
    // The search starts before the difference, so texts that part at a newline show the line which
    // that newline ends. Offset 0 is handled apart because at - 1 would wrap round.
    const size_t lineEnd = at == 0 ? std::string::npos : expected.rfind('\n', at - 1);
    const size_t from = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    auto excerpt = [from](const std::string& t) { return t.substr(std::min(from, t.size()), 60); };
    return "line " + std::to_string(line) + ": expected \"" + excerpt(expected) + "\", got \"" + excerpt(actual) + "\"";
}

// One authored stage file. The raw text is kept beside the parsed stage for exact comparison; if
// parsing failed, stage stays as default-constructed.
struct Source {
    int number = 0;
    std::string text;
    Stage stage;
};

// Every authored stage, by number; a source that does not read fails the test that asks for it.
const std::vector<Source>& Sources() {
    // Built on the first call and then kept, so the files are read once and a parse failure is
    // reported in whichever test asks first.
    static const std::vector<Source> sources = [] {
        std::vector<Source> out;
        for (const fs::directory_entry& e : fs::directory_iterator(SourceDir())) {
            const std::string stem = e.path().stem().string();
            // Takes names made only of digits, such as 12.json. The iterator does not enter
            // subfolders, so the World and Item tables stay out.
            if (e.path().extension() != ".json" || stem.empty() ||
                !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
                continue;
            Source s;
            s.number = std::stoi(stem);
            s.text = ReadFile(e.path());
            std::string why;
            std::optional<Stage> stage = DataManager::ParseStage(s.text, &why);
            EXPECT_TRUE(stage.has_value()) << e.path() << ": " << why;
            if (stage) s.stage = std::move(*stage);
            out.push_back(std::move(s));
        }
        // Directory order is unspecified, and the world table test walks this list in step with
        // its own keys. Sorting by number also puts 2 before 10.
        std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.number < b.number; });
        return out;
    }();
    return sources;
}

bool Has(const Stage& s, int cell, PanelType t) {
    const auto& l = s.panels[cell].listinfo;
    return std::any_of(l.begin(), l.end(), [t](const PanelData& p) { return p.paneltype == t; });
}
// Gives the first layer of kind t, or null if there is none or the position is off the board.
// Callers rely on this to ask about neighbours without checking first; unchecked, x = -1 would
// land in the row above. The pointer refers into s and must not outlive it.
const PanelData* Layer(const Stage& s, int x, int y, PanelType t) {
    if (x < 0 || y < 0 || x >= W || y >= MatchDefine::MaxY) return nullptr;
    for (const PanelData& p : s.panels[x + W * y].listinfo)
        if (p.paneltype == t) return &p;
    return nullptr;
}
int CountLayers(const Stage& s, PanelType t) {
    int n = 0;
    for (const Pannels& c : s.panels)
        for (const PanelData& p : c.listinfo) n += p.paneltype == t;
    return n;
}
// Adds up defence, not layers: cells with 3 and 1 give 4, and a defence of zero or less adds
// nothing.
int DefenceSum(const Stage& s, PanelType t) {
    int n = 0;
    for (const Pannels& c : s.panels)
        for (const PanelData& p : c.listinfo)
            if (p.paneltype == t && p.defence > 0) n += p.defence;
    return n;
}
bool AnyLine(const Stage::SpawnLine& line) { return std::find(line.begin(), line.end(), true) != line.end(); }
bool HasPiece(const Stage& s, ItemType t) { return std::find(s.items.begin(), s.items.end(), t) != s.items.end(); }
bool HasAnyLayer(const Stage& s, std::initializer_list<PanelType> kinds) {
    return std::any_of(kinds.begin(), kinds.end(), [&](PanelType t) { return CountLayers(s, t) > 0; });
}
// Relies on the six food values lying next to each other in ItemType.
bool IsFood(ItemType t) { return t >= ItemType::Misson_Food1 && t <= ItemType::Misson_Food6; }

// The goal family each goal kind belongs to.
MissionType FamilyOf(MissionKind k) {
    // The comparisons follow the enum order, so each one takes what the earlier ones left: a kind
    // after Bottle and up to TimeBomb is OrderS. S_Tree is matched by name ahead of the ranges.
    // Whatever reaches the end counts as Stele, so a kind added to the enum needs a look here.
    const int v = static_cast<int>(k);
    if (v <= static_cast<int>(MissionKind::Bottle) || k == MissionKind::S_Tree) return MissionType::OrderN;
    if (v <= static_cast<int>(MissionKind::TimeBomb)) return MissionType::OrderS;
    if (k == MissionKind::Wafer) return MissionType::Wafer;
    if (v <= static_cast<int>(MissionKind::Hamburger)) return MissionType::Food;
    if (k == MissionKind::Bear) return MissionType::Bear;
    if (k == MissionKind::IceCream) return MissionType::IceCream;
    if (k == MissionKind::Jam) return MissionType::Jam;
    return MissionType::Stele;
}

// The count a board-covering goal gets from the cells at stage start; none for goals counted as played.
std::optional<int> BoardCount(const Stage& s, MissionKind k) {
    // Most of these goals add up defence, so one Bread_Block with defence 3 counts as 3, while
    // Cracker counts layers and TimeBomb counts starting pieces. Nullopt is not the same as 0: it
    // tells CheckGoals to compare nothing.
    switch (k) {
        case MissionKind::Bread: return DefenceSum(s, PanelType::Bread_Block);
        case MissionKind::LollyCage: return DefenceSum(s, PanelType::Lolly_Cage);
        case MissionKind::IceCage: return DefenceSum(s, PanelType::Ice_Cage);
        case MissionKind::Cracker: return CountLayers(s, PanelType::Cracker);
        case MissionKind::Bottle: return DefenceSum(s, PanelType::Bottle_Cage);
        case MissionKind::S_Tree: return DefenceSum(s, PanelType::S_Tree);
        case MissionKind::Wafer: return DefenceSum(s, PanelType::Wafer_floor);
        case MissionKind::IceCream: return DefenceSum(s, PanelType::IceCream_Block);
        case MissionKind::TimeBomb: return static_cast<int>(std::count(s.items.begin(), s.items.end(), ItemType::TimeBomb));
        case MissionKind::Stele: {
            int n = 0;
            // Every cell of a stele carries the index of its anchor cell in value, so only the
            // cell where value equals i is counted. A stele of four cells thus counts once.
            for (int i = 0; i < MatchDefine::CellCount; ++i)
                for (const PanelData& p : s.panels[i].listinfo) n += p.paneltype == PanelType::Stele && p.value == i;
            return n;
        }
        default: return std::nullopt;
    }
}

// Layers on which no piece stands.
bool HoldsNoPiece(PanelType t) {
    switch (t) {
        case PanelType::Default_Empty: case PanelType::Creator_Empty: case PanelType::Fixed_Block:
        case PanelType::Bread_Block: case PanelType::IceCream_Creator: case PanelType::IceCream_Block:
        case PanelType::Cake_A: case PanelType::Cake_B: case PanelType::Cake_C: case PanelType::Cake_D:
        case PanelType::Cracker: case PanelType::S_Tree: case PanelType::Ring: case PanelType::JewelTree_A:
        case PanelType::JewelTree_B: case PanelType::JewelTree_C: case PanelType::JewelTree_D:
            return true;
        default:
            // Relies on these spawner layers forming one unbroken run in PanelType.
            return t >= PanelType::Creator_Key_TimeBomb && t <= PanelType::Creator_Food;
    }
}

// The neighbour of (x, y) on a belt side.
std::pair<int, int> Beside(int x, int y, ConveyerBeltDir d) {
    // Rows are numbered downwards, so Top is y - 1. The result may lie off the board, and the
    // caller has to check that.
    switch (d) {
        case ConveyerBeltDir::Left: return {x - 1, y};
        case ConveyerBeltDir::Right: return {x + 1, y};
        case ConveyerBeltDir::Top: return {x, y - 1};
        default: return {x, y + 1};
    }
}

// Gathers faults as text, one line each with the stage number, and does not stop at the first.
// Empty text means that every check passed.
class Faults {
public:
    explicit Faults(int stage) : stage(stage) {}
    void Check(bool ok, const std::string& what) {
        if (!ok) text += "stage " + std::to_string(stage) + ": " + what + "\n";
    }
    std::string text;

private:
    int stage;
};

void CheckGoals(const Stage& s, Faults& f) {
    f.Check(!s.missionInfo.empty(), "has no goal");
    int colours = static_cast<int>(std::count(s.appearColor.begin(), s.appearColor.end(), true));
    f.Check(colours >= 4, "plays fewer than four colours");
    f.Check(s.limit_Move > 0, "has no moves");
    f.Check(0 < s.scoreStar1 && s.scoreStar1 < s.scoreStar2 && s.scoreStar2 < s.scoreStar3, "star scores do not rise");
    std::set<MissionType> types;
    for (const MissionInfo& g : s.missionInfo) {
        const std::string kind(EnumRegistry::Name(g.kind));
        types.insert(g.type);
        f.Check(g.type == FamilyOf(g.kind), "goal " + kind + " has the wrong family");
        f.Check(g.count > 0, "goal " + kind + " asks for nothing");
        // Kinds from 1 to MaxColor are colours, while appearColor counts from 0, so kind 1 looks
        // at entry 0.
        const int k = static_cast<int>(g.kind);
        if (k >= 1 && k <= MatchDefine::MaxColor) f.Check(s.appearColor[k - 1], "goal " + kind + " is not a colour in play");
        // The counts must be equal, not merely enough: a goal of 10 is a fault with 9 on the board
        // and also with 11.
        if (std::optional<int> n = BoardCount(s, g.kind)) f.Check(*n == g.count, "goal " + kind + " says " +
                                                                   std::to_string(g.count) + ", the board holds " + std::to_string(*n));
    }
    f.Check(types.count(s.missionType) > 0, "family is none of its goals' families");
    const std::pair<MissionType, bool> flags[] = {
        {MissionType::OrderN, s.isOrderNMission}, {MissionType::OrderS, s.isOrderSMission},
        {MissionType::Wafer, s.isWaferMission}, {MissionType::Food, s.isFoodMission},
        {MissionType::Bear, s.isBearMission}, {MissionType::IceCream, s.isIceCreamMission},
        {MissionType::Jam, s.isJamMission}};
    // Compared both ways, so a flag without a goal is as much a fault as a goal without its flag.
    for (const auto& [type, flag] : flags)
        f.Check(flag == (types.count(type) > 0), "family flag of " + std::string(EnumRegistry::Name(type)) + " disagrees with its goals");
}

void CheckCells(const Stage& s, Faults& f) {
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        const auto& l = s.panels[i].listinfo;
        // The emptiness test has to come first, since l[0] of an empty list is undefined.
        const bool floor = !l.empty() && (l[0].paneltype == PanelType::Default_Full ||
                                          l[0].paneltype == PanelType::Default_Empty ||
                                          l[0].paneltype == PanelType::Creator_Empty);
        f.Check(floor, "cell " + std::to_string(i) + " does not start with a floor or gap");
        // One such layer anywhere in the stack closes the cell, whatever its floor is.
        const bool blocked = std::any_of(l.begin(), l.end(), [](const PanelData& p) { return HoldsNoPiece(p.paneltype); });
        if (blocked) f.Check(s.items[i] == ItemType::None, "cell " + std::to_string(i) + " places a piece under a layer that holds none");
        else f.Check(s.items[i] != ItemType::None, "cell " + std::to_string(i) + " is open but starts empty");
    }
}

void CheckMultiCell(const Stage& s, Faults& f) {
    const PanelType quarters[2][4] = {{PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C, PanelType::Cake_D},
                                      {PanelType::JewelTree_A, PanelType::JewelTree_B, PanelType::JewelTree_C, PanelType::JewelTree_D}};
    // Offsets of the quarters A, B, C and D from the top left cell: (0,0), (1,0), (0,1) and (1,1).
    const int dx[4] = {0, 1, 0, 1}, dy[4] = {0, 0, 1, 1};
    // Taking away the offset of quarter k gives the anchor, and adding that of m gives the cell
    // where quarter m belongs: a B at (4,2) has its anchor at (3,2) and needs a D at (4,3).
    // Starting from every quarter also finds a stray one without an A. Layer gives null off the
    // board, so a shape cut by the edge is a fault.
    for (const auto& q : quarters)
        for (int i = 0; i < MatchDefine::CellCount; ++i)
            for (int k = 0; k < 4; ++k)
                if (Has(s, i, q[k]))  // the quarter's anchor and the other three quarters
                    for (int m = 0; m < 4; ++m)
                        f.Check(Layer(s, i % W - dx[k] + dx[m], i / W - dy[k] + dy[m], q[m]) != nullptr,
                                std::string(EnumRegistry::Name(q[k])) + " at cell " + std::to_string(i) + " lacks " +
                                    std::string(EnumRegistry::Name(q[m])));

    // Cells of each stele as (x, y) offsets from its anchor, keyed by the anchor's defence: 4 is
    // three wide and two high, 5 is two wide and three high.
    const std::map<int, std::vector<std::pair<int, int>>> shapes = {
        {1, {{0, 0}, {1, 0}}}, {2, {{0, 0}, {0, 1}}}, {3, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {4, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}}, {5, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}}};
    int covered = 0;
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        const PanelData* st = Layer(s, i % W, i / W, PanelType::Stele);
        if (!st) continue;
        const PanelData* cover = Layer(s, i % W, i / W, PanelType::Stele_Hide);
        f.Check(cover && cover->defence > 0, "stele cell " + std::to_string(i) + " is not covered");
        // The shape is checked once, from the anchor; the other cells are reached through it.
        if (st->value != i) continue;
        const auto shape = shapes.find(st->defence);
        f.Check(shape != shapes.end(), "stele at " + std::to_string(i) + " has no shape");
        if (shape == shapes.end()) continue;
        // Each cell of the shape must point back to this anchor. covered also counts a missing
        // cell, which has already been reported by then.
        for (const auto& [ox, oy] : shape->second) {
            const PanelData* part = Layer(s, i % W + ox, i / W + oy, PanelType::Stele);
            f.Check(part && part->value == i, "stele at " + std::to_string(i) + " misses a cell");
            ++covered;
        }
    }
    // Finds leftovers: four cells in a shape and a fifth stele layer elsewhere give 4 against 5.
    f.Check(covered == CountLayers(s, PanelType::Stele), "a stele cell belongs to no stele");
}

void CheckLinks(const Stage& s, Faults& f) {
    std::map<int, int> ins, outs;
    for (const Pannels& c : s.panels)
        for (const PanelData& p : c.listinfo) {
            if (p.paneltype == PanelType::Warp_In) ++ins[p.value];
            if (p.paneltype == PanelType::Warp_Out) ++outs[p.value];
        }
    // outs[v] adds a 0 for an entry without an exit. The next loop then meets that key too, but
    // finds it in ins and reports nothing twice.
    for (const auto& [v, n] : ins) f.Check(n == 1 && outs[v] == 1, "warp " + std::to_string(v) + " is not one entry and one exit");
    for (const auto& [v, n] : outs) f.Check(ins.count(v) > 0, "warp exit " + std::to_string(v) + " has no entry");

    std::map<int, ConveyerBeltInfo> belts;
    for (int i = 0; i < MatchDefine::CellCount; ++i)
        if (const PanelData* b = Layer(s, i % W, i / W, PanelType::ConveyerBelt))
            if (std::optional<ConveyerBeltInfo> info = JsonReader::Read<ConveyerBeltInfo>(b->addData)) belts[i] = *info;
    for (const auto& [i, b] : belts) {
        const std::string at = "belt at cell " + std::to_string(i);
        // A Start belt has no neighbour that feeds it. It is paired with an End belt of the same
        // WaropIndex, so it skips the neighbour check.
        if (b.Type == ConveyerBeltType::Start) {
            f.Check(std::any_of(belts.begin(), belts.end(), [&](const auto& e) {
                        return e.second.Type == ConveyerBeltType::End && e.second.WaropIndex == b.WaropIndex; }),
                    at + " starts a belt that never ends");
            continue;
        }
        // The belt on the in side must lead back here: a belt at (3,2) with Dir_In Left needs one
        // at (2,2) with Dir_Out Right.
        const auto [px, py] = Beside(i % W, i / W, b.Dir_In);
        const auto prev = belts.find(px + W * py);
        // The lookup alone is not enough, because px = -1 in row 2 gives the index of the last
        // cell in row 1. The test against end must stand before prev is dereferenced.
        const bool fed = px >= 0 && py >= 0 && px < W && py < MatchDefine::MaxY && prev != belts.end() &&
                         Beside(px, py, prev->second.Dir_Out) == std::pair<int, int>(i % W, i / W);
        f.Check(fed, at + " is not fed by the belt on its in side");
    }
}

void CheckSpawning(const Stage& s, Faults& f) {
    const bool foodSource = AnyLine(s.foodSpawnLine) ||
        HasAnyLayer(s, {PanelType::Creator_Food, PanelType::Creator_Food_Sprial, PanelType::Creator_Food_TimeBomb, PanelType::Creator_Key_Food}) ||
        std::any_of(s.items.begin(), s.items.end(), IsFood);
    const bool exits = CountLayers(s, PanelType::FoodArrive) > 0;
    f.Check(s.isFoodMission == exits, "food exits and food goals do not go together");
    if (s.isFoodMission) f.Check(foodSource && s.food_MaxExist > 0, "food goal without a food source");

    // A key spawn line counts only with a positive Key_MaxExist. A key spawner layer with a limit
    // of 0 passes here but is caught by the collectibles table below.
    const bool keySource = HasPiece(s, ItemType::Key) || (AnyLine(s.KeySpawnLine) && s.Key_MaxExist > 0) ||
        HasAnyLayer(s, {PanelType::Creator_Key, PanelType::Creator_Key_Food, PanelType::Creator_Key_TimeBomb});
    const bool cages = CountLayers(s, PanelType::Bottle_Cage) > 0;
    f.Check(keySource == cages, "keys and bottle cages do not go together");

    if (s.isBearMission)
        f.Check(HasPiece(s, ItemType::JellyBear) || (CountLayers(s, PanelType::JellyBearStart) > 0 && s.Bear_MaxExist > 0),
                "bear goal without bears");

    struct Collectible { const char* name; bool line; bool creator; int maxExist; };
    const Collectible collectibles[] = {
        {"spiral", AnyLine(s.SpiralSpawnLine),
         HasAnyLayer(s, {PanelType::Creator_Sprial, PanelType::Creator_Food_Sprial, PanelType::Creator_Sprial_TimeBomb}), s.Spiral_MaxExist},
        {"donut", AnyLine(s.DonutSpawnLine), false, s.Donut_MaxExist},
        {"time bomb", AnyLine(s.TimeBombSpawnLine),
         HasAnyLayer(s, {PanelType::Creator_TimeBomb, PanelType::Creator_Food_TimeBomb, PanelType::Creator_Sprial_TimeBomb,
                         PanelType::Creator_Key_TimeBomb}), s.TimeBomb_MaxExist},
        {"mystery", AnyLine(s.MysterySpawnLine), false, s.Mystery_MaxExist},
        {"chameleon", AnyLine(s.ChameleonSpawnLine), false, s.Chameleon_MaxExist},
        {"key", AnyLine(s.KeySpawnLine), HasAnyLayer(s, {PanelType::Creator_Key, PanelType::Creator_Key_Food, PanelType::Creator_Key_TimeBomb}),
         s.Key_MaxExist},
    };
    // Both must be set or neither: a spawn line with a limit of 0 is a fault, and so is a limit of
    // 3 with no line or spawner.
    for (const Collectible& c : collectibles)
        f.Check((c.line || c.creator) == (c.maxExist > 0), std::string(c.name) + " spawn lines or spawners without spawn numbers, or the reverse");
    // With 20 moves, first counts from 1 to 19 pass; a bomb starting at 20 or more could not run
    // down before the moves do.
    if (HasPiece(s, ItemType::TimeBomb) || s.TimeBomb_MaxExist > 0)
        f.Check(s.TimeBomb_FirstCount > 0 && s.TimeBomb_FirstCount < s.limit_Move, "time bombs that never threaten or go off at once");
}

}  // namespace

TEST(StageSetTest, EveryPackagedStageUnpacksToItsSourceAndLoads) {
    ASSERT_GE(Sources().size(), static_cast<size_t>(kMinimumStages));
    std::set<int> numbers;
    for (const Source& s : Sources()) {
        numbers.insert(s.number);
        const std::string asset = "Data/Stage/" + std::to_string(s.number);
        const std::optional<std::string> packed = platform::TextAssets::Load(asset);
        ASSERT_TRUE(packed.has_value()) << asset << " is not packaged";
        EXPECT_FALSE(packed->starts_with("{")) << asset << " ships unpacked";
        // Three comparisons tie the forms together: the unpacked asset, the source parsed and
        // printed again, and the stage read through LoadStage must each give the source text
        // exactly.
        EXPECT_EQ(FirstDifference(s.text, DataManager::UnContraction(*packed)), "") << asset << " differs from its source";
        EXPECT_EQ(FirstDifference(s.text, DataManager::ToPrettyJson(s.stage)), "")
            << "stage " << s.number << " is not in the canonical pretty form";
        const std::optional<Stage> loaded = DataManager::LoadStage(s.number, 0);
        ASSERT_TRUE(loaded.has_value()) << asset;
        EXPECT_EQ(FirstDifference(s.text, DataManager::ToPrettyJson(*loaded)), "") << asset << " loads differently";
    }
    // The other direction: a packaged stage left behind after its source was removed is found
    // here. Subfolders are not entered, so the World and Item tables are not taken for stages.
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(TL_SOURCE_ASSETS) / "Data" / "Stage"))
        if (e.is_regular_file() && e.path().extension() == ".txt") {
            EXPECT_TRUE(numbers.count(std::atoi(e.path().stem().string().c_str())))
                << e.path() << " is packaged without a source";
        }
}

TEST(StageSetTest, WorldAndWeightTablesShipAsTheyStandAndLoad) {
    const std::pair<const char*, const char*> plain[] = {{"World/WorldData.json", "Data/Stage/World/WorldData"},
                                                         {"Item/MysteryData.json", "Data/Stage/Item/MysteryData"},
                                                         {"Item/S_TreeData.json", "Data/Stage/Item/S_TreeData"}};
    // A missing asset becomes an empty text and is reported as a difference; value() would throw
    // instead.
    for (const auto& [source, asset] : plain)
        EXPECT_EQ(FirstDifference(ReadFile(SourceDir() / source), platform::TextAssets::Load(asset).value_or("")), "") << asset;

    const std::optional<MysteryData> mystery = DataManager::LoadMysteryData(0);
    const std::optional<S_TreeData> tree = DataManager::LoadSTreeData(0);
    ASSERT_TRUE(mystery && tree);
    EXPECT_EQ(FirstDifference(ReadFile(SourceDir() / "Item/MysteryData.json"), DataManager::ToPrettyJson(*mystery)), "");
    EXPECT_EQ(FirstDifference(ReadFile(SourceDir() / "Item/S_TreeData.json"), DataManager::ToPrettyJson(*tree)), "");
    // Every setting row can be drawn from.
    for (const auto& row : mystery->List_Prob) EXPECT_GT(std::accumulate(row.begin(), row.end(), 0), 0);
    for (const auto& row : tree->List_Prob) EXPECT_GT(std::accumulate(row.begin(), row.end(), 0), 0);
}

TEST(StageSetTest, WorldNamesEveryStageWithItsFamilyInOrder) {
    const std::optional<WorldData> world = DataManager::LoadWorld(0);
    ASSERT_TRUE(world.has_value());
    // Must be asserted before the loop, which moves the source iterator along with the table and
    // never tests it against the end.
    ASSERT_EQ(world->m_DicMissionType.Count(), static_cast<int>(Sources().size()));
    int expected = 1;
    auto source = Sources().begin();
    // Keys and sources must both run 1, 2, 3 and so on. If stage 7 were missing from both, 8 would
    // meet the expected 7 and fail.
    for (const auto& [key, family] : world->m_DicMissionType) {
        EXPECT_EQ(key, std::to_string(expected)) << "stages are not numbered 1.." << Sources().size();
        EXPECT_EQ(source->number, expected);
        EXPECT_EQ(family, source->stage.missionType) << "stage " << key;
        ++expected;
        ++source;
    }
}

TEST(StageSetTest, SetShowsEveryGoalFamilyGoalKindLayerAndStageObject) {
    std::set<MissionType> families;
    std::set<MissionKind> kinds;
    std::set<PanelType> layers;
    std::set<ItemType> pieces;
    for (const Source& s : Sources()) {
        families.insert(s.stage.missionType);
        for (const MissionInfo& g : s.stage.missionInfo) kinds.insert(g.kind);
        for (const Pannels& c : s.stage.panels)
            for (const PanelData& p : c.listinfo) layers.insert(p.paneltype);
        pieces.insert(s.stage.items.begin(), s.stage.items.end());
    }
    // Walks the registry and not a list kept here, so a newly registered value fails until some
    // stage uses it.
    for (const EnumEntry& e : EnumRegistry::Entries<MissionType>())
        EXPECT_TRUE(families.count(static_cast<MissionType>(e.value))) << "no stage of the family " << e.name;
    for (const EnumEntry& e : EnumRegistry::Entries<MissionKind>())
        if (e.value != static_cast<int32_t>(MissionKind::None)) {
            EXPECT_TRUE(kinds.count(static_cast<MissionKind>(e.value))) << "no goal of the kind " << e.name;
        }
    for (const EnumEntry& e : EnumRegistry::Entries<PanelType>())
        EXPECT_TRUE(layers.count(static_cast<PanelType>(e.value))) << "no stage has the layer " << e.name;
    // This list is kept by hand, so a new piece kind has to be added to be required. Of the foods,
    // only Misson_Food1 is asked for.
    for (ItemType t : {ItemType::Donut, ItemType::Spiral, ItemType::JellyBear, ItemType::TimeBomb, ItemType::Mystery,
                       ItemType::Chameleon, ItemType::JellyMon, ItemType::Key, ItemType::Misson_Food1})
        EXPECT_TRUE(pieces.count(t)) << "no stage starts with a " << EnumRegistry::Name(t);
}

TEST(StageSetTest, EveryStageIsPutTogetherSoTheBoardCanDeliverItsGoals) {
    // Faults of all stages are joined and compared once, so a single run shows the whole list.
    std::string faults;
    for (const Source& src : Sources()) {
        Faults f(src.number);
        CheckGoals(src.stage, f);
        CheckCells(src.stage, f);
        CheckMultiCell(src.stage, f);
        CheckLinks(src.stage, f);
        CheckSpawning(src.stage, f);
        faults += f.text;
    }
    EXPECT_EQ(faults, "");
}
