#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "WindowStagePlay.h"
#include "WindowTestSupport.h"
#include "app/Scenes.h"
#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIRoot.h"
#include "ui/GameManager.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/tutorial/TutorialManagerEditor.h"
#include "ui/tutorial/TutorialSetUp.h"

using namespace platform;

namespace {

// The how-to-play demonstrations in a real window: a stage's popup opened by closing its goal banner and caught
// mid-loop, then closed by its play button; and the authoring tool's scene. With TL_KEEP_SHOTS set the pictures
// are kept in docs/.
class TutorialDemoWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = StartWindowWorld(backend); !why.empty()) GTEST_SKIP() << why;
        PlayerPrefs::DeleteAll();
        TableDataManager::LocalTextSetting("en");
    }
    void TearDown() override {
        if (backend) World::Shutdown();
        Templates::Clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(World::Step());
    }
    void Click(SDL_Point p) {
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, p);
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, p);
        Frames(1);
    }
    SDL_Point WidgetPixel(GameObject* o) {
        const Vector2 s = UIRoot::Find(o)->camera()->WorldToScreen(o->transform()->position());
        return {static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
    }
    void Shoot(const std::string& name) { WindowStagePlay::Shoot(backend, name); }
    SdlBackend* backend = nullptr;
};

TEST_F(TutorialDemoWindow, TheBombDemonstrationLoopsUntilPlayIsPressed) {
    RegisterScenes(6);
    ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
    TutorialSetUp::Build(UI_ThreeMatch::Instance);
    TutorialManagerEditor* player = TutorialManagerEditor::Instance;
    ASSERT_NE(player, nullptr);
    Frames(1);
    Click({270, 480});  // closes the goal banner: the stage has no guided tutorial, so its how-to-play opens
    for (int i = 0; i < 600 && player->isClose; ++i) Frames(1);
    ASSERT_FALSE(player->isClose);
    EXPECT_TRUE(player->UIRootObj.Get()->activeInHierarchy()) << "four rows: the large panel";
    // Into the second loop: the swap done, the bomb made and bursting.
    for (int i = 0; i < 1200 && player->PaseIndex == 0 && player->orderIndex < 3; ++i) Frames(1);
    Frames(20);
    EXPECT_GE(player->orderIndex, 3);
    Shoot("tutorial-demo-bomb.png");

    GameObject* play = Scene::Current().Find("PlayButton");
    ASSERT_NE(play, nullptr);
    Click(WidgetPixel(play));
    Frames(2);
    EXPECT_TRUE(player->isClose);
    EXPECT_FALSE(player->RootObj.Get()->activeSelf());
    EXPECT_FALSE(player->isTutorial);
}

TEST_F(TutorialDemoWindow, TheAuthoringToolPreviewsADemonstration) {
    RegisterScenes(8);
    ASSERT_TRUE(SceneManager::LoadScene("TutorialEditorManager"));
    Frames(75);
    TutorialManagerEditor* player = TutorialManagerEditor::Instance;
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->isClose);
    Shoot("tutorial-editor-rainbow.png");
}

}  // namespace
