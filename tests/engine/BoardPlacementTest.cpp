#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Board.h"
#include "engine/MatchManager.h"
#include "engine/StageScene.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipRect.h"
#include "core/data/MatchDefine.h"
#include "ui/GameManager.h"
#include "platform/object/GameObject.h"
#include "support/StageFixture.h"
#include "ui/UI_ThreeMatch.h"

namespace {

// A full board whose listed columns and rows are gap cells.
std::string WithEmpty(const std::vector<int>& columns, const std::vector<int>& rows) {
    std::vector<std::string> t(81, ".");
    for (int x : columns)
        for (int y = 0; y < 9; ++y) t[static_cast<size_t>(x + 9 * y)] = "_";
    for (int y : rows)
        for (int x = 0; x < 9; ++x) t[static_cast<size_t>(x + 9 * y)] = "_";
    std::string grid;
    for (const std::string& s : t) grid += s + " ";
    return grid;
}

struct PlacementCase {
    const char* name;
    std::vector<int> emptyColumns, emptyRows;
    float anchorTop, anchorBottom;
    float x, y;
    int top, bottom;
};

const PlacementCase kCases[] = {
    {"full_board_is_centred", {}, {}, 4, -4, -2.88f, 2.98f, 0, 0},
    {"two_empty_columns_on_the_left", {0, 1}, {}, 4, -4, -3.6f, 2.98f, 0, 0},
    {"one_empty_column_on_the_right", {8}, {}, 4, -4, -2.52f, 2.98f, 0, 0},
    {"one_top_row_and_two_bottom_rows_empty", {}, {0, 7, 8}, 4, -4, -2.88f, 2.62f, 1, 2},
    {"anchors_off_centre_move_the_board", {}, {}, 5, -3, -2.88f, 3.98f, 0, 0},
    {"an_empty_middle_row_counts_for_nothing", {}, {4}, 4, -4, -2.88f, 2.98f, 0, 0},
    {"an_all_empty_board_counts_nothing", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, 4, -4, -2.88f, 2.98f, 0, 0},
};

class BoardPlacement : public StageFixture, public ::testing::WithParamInterface<PlacementCase> {};

}  // namespace

TEST_P(BoardPlacement, FieldSitsBetweenTheScreenAnchors) {
    const PlacementCase& c = GetParam();
    screen->Top_Point->transform()->SetPosition({0, c.anchorTop, 0});
    screen->Bottom_Point->transform()->SetPosition({0, c.anchorBottom, 0});
    LoadStage(WithEmpty(c.emptyColumns, c.emptyRows));
    const platform::Vector3 p = Driver().GameField->transform()->position();
    EXPECT_NEAR(p.x, c.x, 1e-4);
    EXPECT_NEAR(p.y, c.y, 1e-4);
    EXPECT_EQ(Driver().TopEmptyCnt, c.top);
    EXPECT_EQ(Driver().BottomEmptyCnt, c.bottom);
}

// What the field draws is clipped to its used cells: every used cell shows whole, a piece about to fall in from
// above the top used row does not, nor does anything beside or under the used cells.
TEST_P(BoardPlacement, TheFieldIsClippedToItsUsedCells) {
    const PlacementCase& c = GetParam();
    LoadStage(WithEmpty(c.emptyColumns, c.emptyRows));
    const auto* clip = Driver().GameField->GetComponent<platform::ClipRect>();
    ASSERT_NE(clip, nullptr);
    auto inside = [clip](platform::Vector3 p) {
        return p.x > clip->min.x && p.x < clip->max.x && p.y > clip->min.y && p.y < clip->max.y;
    };
    const float pitch = MatchDefine::BoardWidth, edge = pitch / 2 - 0.01f;
    std::vector<platform::Vector3> used;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const bool gapColumn = std::find(c.emptyColumns.begin(), c.emptyColumns.end(), x) != c.emptyColumns.end();
            const bool gapRow = std::find(c.emptyRows.begin(), c.emptyRows.end(), y) != c.emptyRows.end();
            if (gapColumn || gapRow) continue;
            const platform::Vector3 at = Cell(x, y)->GetBoardPos();
            used.push_back(at);
            for (float dx : {-edge, edge})
                for (float dy : {-edge, edge}) EXPECT_TRUE(inside({at.x + dx, at.y + dy, 0})) << x << "," << y;
        }
    if (used.empty()) return;
    // Where pieces fall in from, over the top used row, and beside or under the used cells: hidden.
    float left = used[0].x, right = left, top = used[0].y, bottom = top;
    for (const platform::Vector3& at : used) {
        left = std::min(left, at.x), right = std::max(right, at.x);
        top = std::max(top, at.y), bottom = std::min(bottom, at.y);
    }
    const float beyond = pitch / 2 + 0.01f;
    for (const platform::Vector3& at : used)
        if (at.y == top) EXPECT_FALSE(inside({at.x, at.y + beyond, 0})) << "above " << at.x;
    EXPECT_FALSE(inside({left - beyond, bottom, 0}));
    EXPECT_FALSE(inside({right + beyond, bottom, 0}));
    EXPECT_FALSE(inside({left, bottom - beyond, 0}));
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardPlacement, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

namespace {

// The board seen by a camera of its own size and place still stands between the screen's anchors.
class BoardPlacementCameras : public StageFixture {};

}  // namespace

TEST_F(BoardPlacementCameras, ABoardCameraOfAnotherSizeOrPlaceKeepsTheBoardUnderTheAnchors) {
    struct Case {
        float boardHalfHeight, boardCameraY;
    };
    const Case cases[] = {{StageScene::ViewHalfHeight, 0}, {8.f, 0}, {4.f, 0}, {6.4f, 1.5f}};
    for (const Case& c : cases) {
        platform::Camera* ui = game->UICamera.Get();
        platform::Camera* board = game->MatchCamera.Get();
        ASSERT_TRUE(ui && board);
        board->SetOrthographicSize(c.boardHalfHeight);
        board->transform()->SetPosition({0, c.boardCameraY, -10});
        // Anchors off the middle, so a board placed by world heights alone would miss them.
        screen->Top_Point->transform()->SetPosition({0, 5, 0});
        screen->Bottom_Point->transform()->SetPosition({0, -1, 0});
        LoadStage(WithEmpty({}, {}));

        const float topPx = ui->WorldToScreen(screen->Top_Point->transform()->position()).y;
        const float bottomPx = ui->WorldToScreen(screen->Bottom_Point->transform()->position()).y;
        // The centre row sits 0.1 board units above the middle between the anchors.
        const float expected = (topPx + bottomPx) * 0.5f - 0.1f / board->UnitsPerPixel();
        const float centre = board->WorldToScreen(Cell(4, 4)->GetBoardPos()).y;
        EXPECT_NEAR(centre, expected, 0.5f) << "board half height " << c.boardHalfHeight << ", y " << c.boardCameraY;
        const float midX = board->WorldToScreen(Cell(4, 4)->GetBoardPos()).x;
        EXPECT_NEAR(midX, ui->WorldToScreen({0, 0, 0}).x, 0.5f) << "still centred across";
    }
}
