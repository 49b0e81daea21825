#include "autoplay/CandidatesFixture.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "tools/AutoPlayManager.h"

std::string QuietGrid(std::initializer_list<CellToken> cells) {
    // Colour (x + 2y) mod 3: no two neighbours in a row or column share a colour, nor do cells two apart, so no
    // single swap of these pieces lines up.
    static constexpr const char* kQuiet[] = {"Y", "G", "B"};
    std::vector<std::string> t(MatchDefine::CellCount);
    for (int y = 0; y < MatchDefine::MaxY; ++y)
        for (int x = 0; x < MatchDefine::MaxX; ++x) t[static_cast<size_t>(x + 9 * y)] = kQuiet[(x + 2 * y) % 3];
    // The spare move in the bottom-right corner keeps the start from recolouring a board without moves.
    for (const CellToken& c : kSpareMove) t[static_cast<size_t>(c.x + 9 * c.y)] = c.token;
    for (const CellToken& c : cells) t[static_cast<size_t>(c.x + 9 * c.y)] = c.token;
    std::string out;
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) out += t[static_cast<size_t>(x + 9 * y)] + " ";
        out += "\n";
    }
    return out;
}

void AutoPlayFixture::TearDown() {
    StageFixture::TearDown();
    AutoPlayManager::ResetStatics();
}

void AutoPlayFixture::StartWithPlayer(const std::string& grid, std::vector<MissionInfo> goals, int moves) {
    Stage stage = StageFromText(grid);
    stage.missionInfo = std::move(goals);
    stage.limit_Move = moves;
    LoadStage(stage);
    Step(3);  // the initial pieces are in and recoloured; the goal popup holds the turn steps
    if (!player) player = MakeObject("AutoPlayManager")->AddComponent<AutoPlayManager>();
}

Item* AutoPlayFixture::Put(int x, int y, ItemType type, ColorType color) {
    return Cell(x, y)->GenItem(type, color, 0, false, false, false);
}

const AutoMatchData* AutoPlayFixture::Candidate(int fromX, int fromY, int toX, int toY) const {
    const Item* origin = ItemAt(fromX, fromY);
    const Item* target = ItemAt(toX, toY);
    for (const AutoMatchData& d : player->m_AutoMatchDatas)
        if (d.SwapA == target && d.SwapB == origin) return &d;
    return nullptr;
}

int AutoPlayFixture::CandidatesOf(int ax, int ay, int bx, int by) const {
    const Item* a = ItemAt(ax, ay);
    const Item* b = ItemAt(bx, by);
    int n = 0;
    for (const AutoMatchData& d : player->m_AutoMatchDatas)
        if ((d.SwapA == a && d.SwapB == b) || (d.SwapA == b && d.SwapB == a)) ++n;
    return n;
}
