/*
 * Runs the stage editor through a full round: paint a stage with the mouse, save it, play it,
 * auto-play it and return. SetUp copies the assets into a scratch folder and makes that the asset
 * root, so saving never touches the real files. Mouse input goes through Mouse, which steps one
 * frame per event, and cells are addressed by an index that runs row by row, nine to a row. The
 * test compares the editor after each return with a copy of the stage taken at the save.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "WindowStagePlay.h"
#include "WindowTestSupport.h"
#include "app/Scenes.h"
#include "core/data/DataManager.h"
#include "core/table/TableDataManager.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UIRoot.h"
#include "tools/autoplay/AutoPlayBatch.h"
#include "tools/autoplay/UI_AutoCover.h"
#include "tools/editor/Comp.h"
#include "tools/editor/EBoard.h"
#include "tools/editor/EditorManager.h"
#include "tools/editor/EditorPlay.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr int EditedStage = 1;

// The stage editor in a real window, driven by the mouse: a stage painted with strokes, saved, test-played, auto-
// played and back. The editor writes into a scratch copy of the assets. With TL_KEEP_SHOTS set the pictures are
// kept in docs/.
class EditorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps runs of different processes from sharing a folder.
        scratch = fs::temp_directory_path() / ("tl_editor_window_" + std::to_string(::getpid()));
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        fs::copy(TextAssets::Root(), scratch / "assets", fs::copy_options::recursive);
        // The old root is kept before it is replaced and before the skip below, so TearDown can
        // restore it in either case.
        previousRoot = TextAssets::Root();
        TextAssets::SetRoot((scratch / "assets").string());
        // A non-empty answer is the reason why no window could be started. TearDown still runs
        // after a skip, which is why it checks backend before the shutdown.
        if (const std::string why = StartWindowWorld(backend); !why.empty()) GTEST_SKIP() << why;
        PlayerPrefs::DeleteAll();
        TableDataManager::LocalTextSetting("en");
        RegisterScenes();
        EditorPlay::Request(EditedStage, 0);
    }
    void TearDown() override {
        if (backend) World::Shutdown();
        Templates::Clear();
        EditorPlay::Clear();
        // These switches and the auto-play results are static, so they would carry over into the
        // next test in this process.
        DataManager::EditorFilesFirst = false;
        AutoPlayBatch::ResetStatics();
        AutoPlayBatch::Settings = {};
        // The root is moved back before the scratch copy it pointed to is deleted.
        TextAssets::SetRoot(previousRoot);
        fs::remove_all(scratch);
    }
    // A failed step ends only this helper; the test that called it goes on.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(World::Step());
    }
    void Mouse(Uint32 type, SDL_Point p, Uint8 button = SDL_BUTTON_LEFT) {
        PushMouse(backend->window(), type, p, button);
        // One frame per event lets the editor handle each move or button change by itself.
        Frames(1);
    }
    void Click(SDL_Point p) {
        // The pointer is moved first, so the press arrives with the pointer already over its
        // target.
        Mouse(SDL_MOUSEMOTION, p);
        Mouse(SDL_MOUSEBUTTONDOWN, p);
        Mouse(SDL_MOUSEBUTTONUP, p);
    }
    void Wheel(int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = SDL_GetWindowID(backend->window());
        e.wheel.y = y;
        SDL_PushEvent(&e);
        Frames(2);
    }
    // A held left button drawn over the cells in order.
    void Stroke(std::initializer_list<int> cells) {
        bool first = true;
        SDL_Point last{};
        for (int index : cells) {
            last = CellPixel(index);
            Mouse(SDL_MOUSEMOTION, last);
            // The button goes down only on the first cell; the later moves happen with it held,
            // and it is released on the last cell.
            if (first) Mouse(SDL_MOUSEBUTTONDOWN, last);
            first = false;
        }
        Mouse(SDL_MOUSEBUTTONUP, last);
    }
    SDL_Point Pixel(GameObject* o, Vector3 offset = {}) {
        const Vector3 at = o->transform()->TransformPoint(offset);
        // The pixel comes from the camera of the UI root the object belongs to, rounded to the
        // nearest whole pixel.
        const Vector2 s = UIRoot::Find(o)->camera()->WorldToScreen(at);
        return {static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
    }
    SDL_Point CellPixel(int index) {
        EBoard* cell = EditorManager::Instance->GetEBoard(index);
        // A cell's origin is its top left corner, so half a cell to the right and half a cell down
        // gives its middle.
        return Pixel(cell->gameObject(), {EBoard::CellSize / 2, -EBoard::CellSize / 2, 0});
    }
    SDL_Point Named(const char* name) {
        GameObject* o = Scene::Current().Find(name);
        // This check does not stop the test, so a missing object yields (0, 0) and the run goes on
        // after the failure is recorded.
        EXPECT_NE(o, nullptr) << name;
        return o ? Pixel(o) : SDL_Point{0, 0};
    }
    void Shoot(const std::string& name) { WindowStagePlay::Shoot(backend, name); }
    fs::path scratch;
    std::string previousRoot;
    SdlBackend* backend = nullptr;
};

TEST_F(EditorWindow, PaintSaveTestPlayAutoPlayAndBack) {
    ASSERT_TRUE(SceneManager::LoadScene("EditorMode"));
    Frames(3);
    ASSERT_NE(EditorManager::Instance, nullptr);
    // This pointer is used only until Play leaves the scene; after that the code asks for Instance
    // afresh.
    EditorManager* editor = EditorManager::Instance;
    ASSERT_TRUE(editor->CSD.has_value()) << editor->Status;

    // Gaps along the top row, then the floor back on two of them, painted with right and left strokes.
    Click(Named("Group_Floor"));
    Mouse(SDL_MOUSEMOTION, CellPixel(0), SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, CellPixel(0), SDL_BUTTON_RIGHT);
    // Cells 0 to 8 are the whole top row, and the right button clears them.
    for (int i = 1; i < 9; ++i) Mouse(SDL_MOUSEMOTION, CellPixel(i), SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONUP, CellPixel(8), SDL_BUTTON_RIGHT);
    // Refills cells 3 to 5, so cell 0 must still be empty and cell 4 full in the checks below.
    Stroke({3, 4, 5});
    // Crackers along row 2.
    Click(Named("Group_Cracker"));
    Stroke({20, 21, 22, 23, 24});
    // A belt around a square, closed by turning its two free ends toward each other.
    Click(Named("Group_Trees"));
    // Cells 40 and 41 lie in row 4 and cells 50 and 49 right below them, so the stroke goes round
    // a two by two square but does not join its ends.
    Stroke({40, 41, 50, 49});
    // The wheel event carries no position, so the pointer has to be over the cell to turn first.
    Mouse(SDL_MOUSEMOTION, CellPixel(40));
    Wheel(1);
    Mouse(SDL_MOUSEMOTION, CellPixel(49));
    Wheel(1);
    // A cake in the lower right.
    Click(Named("Group_Cake"));
    Click(CellPixel(69));
    Frames(2);

    // A reference to the stage being edited, not a copy, so it shows what the strokes changed.
    const Stage& s = *editor->CSD;
    EXPECT_EQ(s.panels[0].listinfo.front().paneltype, PanelType::Default_Empty);
    EXPECT_EQ(s.panels[4].listinfo.front().paneltype, PanelType::Default_Full);
    EXPECT_EQ(s.panels[22].listinfo.back().paneltype, PanelType::Cracker);
    for (int i : {40, 41, 50, 49})
        EXPECT_EQ(editor->GetEBoard(i)->m_ConveyerBeltInfo.Type, ConveyerBeltType::Mid) << i;
    // One click at 69 (row 7, column 6) also fills the cell diagonally below it: 69 + 9 + 1 = 79.
    EXPECT_EQ(s.panels[79].listinfo.back().paneltype, PanelType::Cake_D);
    Shoot("editor.png");
    Click(Named("Group_Drops"));
    Shoot("editor_drops.png");
    // A right click folds a group's entries out, and a left click on one picks it and folds them in again.
    Mouse(SDL_MOUSEMOTION, Named("Group_Ring"), SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, Named("Group_Ring"), SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONUP, Named("Group_Ring"), SDL_BUTTON_RIGHT);
    GameObject* ring = Scene::Current().Find("Group_Ring");
    ASSERT_TRUE(ring->transform()->Find("Extension")->gameObject()->activeSelf());
    Shoot("editor_palette.png");
    GameObject* blue = ring->transform()->Find("Extension")->GetChild(3)->gameObject();
    Click(Pixel(blue));
    EXPECT_FALSE(ring->transform()->Find("Extension")->gameObject()->activeSelf());
    EXPECT_EQ(EditorManager::Instance->SelectComp(), blue->GetComponent<Comp>());

    Click(Named("Save"));
    EXPECT_TRUE(fs::exists(scratch / "assets/Data/Stage/A/1.txt")) << editor->Status;
    // A copy is needed here, because the editor is opened anew several times before the last
    // comparison.
    const Stage saved = *editor->CSD;

    Click(Named("Play"));
    Frames(90);
    ASSERT_NE(MatchManager::Instance(), nullptr);
    ASSERT_NE(MatchManager::Instance()->m_CSD, nullptr);
    EXPECT_EQ(MatchManager::Instance()->m_StageIndex, EditedStage);
    // Finding the painted cracker in the running game shows that the saved stage is played and not
    // the packaged one.
    EXPECT_EQ(MatchManager::Instance()->m_CSD->panels[22].listinfo.back().paneltype, PanelType::Cracker);
    Shoot("editor_testplay.png");
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&esc);
    Frames(4);
    ASSERT_NE(EditorManager::Instance, nullptr) << "the back key returns to the editor";
    EXPECT_EQ(EditorManager::Instance->CSD->panels, saved.panels) << "the next load opens what was saved";

    Click(Named("AutoPlay"));
    bool playedTheSavedStage = false;
    // The lambda lets the loop end early with a result. It succeeds once one stage is reported or
    // the batch is done, and fails if a step fails or 4000 frames pass.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 4000; ++i) {
            if (!World::Step()) return false;
            // Looked at in each frame, because the match exists only while a run is on; once the
            // cracker has been seen the flag stays set.
            if (const MatchManager* m = MatchManager::Instance(); m && m->m_CSD && !playedTheSavedStage)
                playedTheSavedStage = m->m_CSD->panels[22].listinfo.back().paneltype == PanelType::Cracker;
            if (AutoPlayBatch::Report().stages.size() == 1 || AutoPlayBatch::Done()) return true;
        }
        return false;
    }());
    EXPECT_TRUE(playedTheSavedStage) << "the auto-play looks in the editor's files first";
    // The loop can also end on Done, so the count is checked before the first entry is read.
    ASSERT_EQ(AutoPlayBatch::Report().stages.size(), 1u);
    EXPECT_EQ(AutoPlayBatch::Report().stages[0].runs, EditorManager::AutoPlayRuns);
    Frames(240);  // the last run's sparkles settle
    Shoot("editor_autoplay.png");
    Click(Named("StopButtonObj"));
    Frames(3);
    ASSERT_NE(EditorManager::Instance, nullptr) << "Stop returns to the editor";
    EXPECT_EQ(EditorManager::Instance->CSD->panels, saved.panels);
    Shoot("editor_back.png");

    // The editor's back button opens the editor afresh, on what was saved: an edit not saved is gone.
    Click(Named("Group_Cracker"));
    Click(CellPixel(60));
    // Makes sure the edit really took, or the comparison after Back would prove nothing.
    ASSERT_NE(EditorManager::Instance->CSD->panels, saved.panels);
    Click(Named("Back"));
    Frames(3);
    ASSERT_NE(EditorManager::Instance, nullptr);
    EXPECT_EQ(EditorManager::Instance->CSD->panels, saved.panels);
}

}  // namespace
