/*
 * Starts the game in a window with settings that ask for the consent pre-prompt, then takes a
 * screen capture over it and checks the file on disk. The fixture points the bridge's pictures
 * folder and the settings at files of its own, and puts both back in TearDown because they are
 * static and outlive the test. Override has to run before the scene is loaded, so that start-up
 * sees the changed settings.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameStartWindow.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Transform.h"
#include "platform/sdk/DesktopBridge.h"
#include "platform/sdk/TrackingConsent.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "services/bridge/ScreenCapture.h"
#include "ui/GameManager.h"
#include "ui/consent/ATTPop.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class BridgeWindow : public GameStartWindow {
protected:
    void SetUp() override {
        GameStartWindow::SetUp();
        TrackingConsent::Reset();
        // The process id keeps parallel runs apart; the removal below clears what an earlier
        // process with the same id may have left.
        pictures = fs::path(TL_BINARY_DIR) / ("bridge-window-pictures-" + std::to_string(getpid()));
        fs::remove_all(pictures);
        DesktopBridge::picturesFolder = pictures.string();
    }
    void TearDown() override {
        GameStartWindow::TearDown();
        DesktopBridge::picturesFolder.clear();
        Settings::LoadFrom(TextAssets::PathOf(Settings::kAssetPath), "");
        // The path stays empty in a test that never called Override, and then there is no file to
        // remove.
        if (!overridePath.empty()) fs::remove(overridePath);
        fs::remove_all(pictures);
    }
    void Override(const std::string& json) {
        overridePath = (fs::path(TL_BINARY_DIR) / ("bridge-window-settings-" + std::to_string(getpid()) + ".json")).string();
        std::ofstream(overridePath) << json;
        Settings::LoadFrom(TextAssets::PathOf(Settings::kAssetPath), overridePath);
    }
    // The condition is never true, so the wait uses up its n frames; its result is dropped.
    void Steps(int n) { StepUntil([] { return false; }, n); }
    fs::path pictures;
    std::string overridePath;
};

}  // namespace

TEST_F(BridgeWindow, TheStartUpShowsThePrePromptAndACaptureIsSavedAsPng) {
    // The consent dialog is still up (no answer yet), so the pre-prompt stays over the title.
    Override(R"({"consent": {"prePrompt": true, "answer": ""}, "device": {"language": "ko"}})");
    SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<int>(TableDataManager::Language::KO));
    ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
    ATTPop* pop = nullptr;
    // The search result is stored from inside the condition, so pop is set as soon as the wait
    // succeeds.
    ASSERT_TRUE(StepUntil([&] { return (pop = FindObjectOfType<ATTPop>()) != nullptr; }, 900));
    Steps(40);
    EXPECT_TRUE(pop->_isReqATT);
    EXPECT_EQ(TrackingConsent::Requests(), 1);
    EXPECT_TRUE(pop->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(pop->transform()->localPosition().x, 0.f) << "the slide-in has ended";

    // The capture of the screen as it stands, written by the game's own capture component.
    ScreenCapture* capture = GameObject::Create("ScreenCapture")->AddComponent<ScreenCapture>();
    // The capture runs as a coroutine, so it needs the frames stepped below before lastFile is
    // filled.
    capture->StartCoroutine(capture->screenCapture2());
    Steps(2);
    ASSERT_FALSE(capture->lastFile.empty());
    EXPECT_EQ(fs::path(capture->lastFile).parent_path(), pictures / "ScreenShot");
    // Binary mode matters: newline translation could change the bytes that are compared with the
    // signature and with captureTexture.
    std::ifstream in(capture->lastFile, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png, capture->captureTexture);
    // TearDown deletes the pictures folder, so a copy is kept beside the build; overwriting lets a
    // repeated run succeed.
    fs::copy_file(capture->lastFile, fs::path(TL_BINARY_DIR) / "consent-preprompt.png", fs::copy_options::overwrite_existing);
}
