#pragma once
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "WindowStagePlay.h"
#include "WindowTestSupport.h"
#include "app/Scenes.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/DesktopBridge.h"
#include "platform/sdk/MobileAds.h"
#include "platform/sdk/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "ui/GameManager.h"
#include "ui/popups/GameQuitPop.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/popups/SlotHolderPop.h"

// A player's journey through the game in a real window: launches on one data folder of its own, driven only by
// mouse events and keys. Every step takes a picture (kept in docs/journey/ when TL_KEEP_SHOTS is set) that must
// differ from the one before; a warning or error in the log, or a holder popup on screen, fails the journey.
class JourneyWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (!Launch()) GTEST_SKIP() << why;
    }
    void TearDown() override {
        EndLaunch();
        std::filesystem::remove_all(folder);
    }

    // Starts the game in a window on the journey's data folder, as a launch of the program does.
    // `settings` is the player's own settings file (JSON), none when empty.
    bool Launch(const std::string& settings = "") {
        // Every frame is one fixed step of game time, so the journey plays the same on a fast or a slow machine.
        platform::SdlBackend::Options options;
        options.fixedFrames = true;
        if (const std::string reason = StartWindowWorld(backend, options); !reason.empty()) {
            why = reason;
            return false;
        }
        const std::string own = (folder / "settings.json").string();
        std::filesystem::remove(own);
        if (!settings.empty()) std::ofstream(own) << settings;
        platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath),
                                     settings.empty() ? "" : own);
        platform::PlayerPrefs::Open(folder.string());
        platform::DesktopBridge::dataFolder = folder.string();
        platform::Device::Reset();
        // A new process: the advert SDKs start afresh and read the settings again.
        platform::AdMediation::Reset();
        platform::MobileAds::Reset();
        log = std::make_unique<platform::LogCapture>();
        RegisterScenes(0);
        return true;
    }
    // Ends the launch the way quitting does: the store written, the world and its objects gone.
    void EndLaunch() {
        if (!backend) return;
        CheckLog();
        log.reset();
        platform::PlayerPrefs::Save();
        platform::World::Shutdown();
        platform::Templates::Clear();
        Popup_Manager::services = {};
        platform::PlayerPrefs::Close();
        platform::DesktopBridge::dataFolder.clear();
        // A launch's own settings (an advert fill of 0) end with it: the tests after the journey start from the
        // packaged settings and advert SDKs that read them again.
        platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
        platform::AdMediation::Reset();
        platform::MobileAds::Reset();
        backend = nullptr;
    }

    // Errors, and the warnings of a missing picture or sound, fail the journey; other warnings (an advert
    // without fill, a server out of reach) are part of a player's day.
    void CheckLog() {
        if (!log) return;
        EXPECT_EQ(log->Count(platform::LogLevel::Error), 0) << log->Text();
        for (const char* missing : {"sprite book", "Sound clip"})
            EXPECT_FALSE(log->Contains(missing)) << log->Text();
        log->Clear();
    }

    // Steps frames, a little apart so background answers can arrive, until `pred` holds.
    template <class Pred>
    bool Until(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            if (!platform::World::Step()) return false;
            SDL_Delay(1);
        }
        return pred();
    }
    void Frames(int n) { Until([] { return false; }, n); }

    // A widget's pixel through the camera of the interface root above it.
    static SDL_Point WidgetPixel(platform::GameObject* o) {
        const platform::Camera* eye = nullptr;
        for (platform::Transform* t = o->transform(); t && !eye; t = t->parent())
            eye = t->gameObject()->GetComponent<platform::Camera>();
        if (!eye) eye = GameManager::Instance()->UICamera.Get();
        return WindowStagePlay::Pixel(eye->WorldToScreen(o->transform()->position()));
    }
    void ClickAt(SDL_Point p) {
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, p);
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, p);
        ASSERT_TRUE(platform::World::Step());
    }
    void Click(platform::GameObject* o, const char* what) {
        ASSERT_NE(o, nullptr) << what;
        ASSERT_TRUE(o->activeInHierarchy()) << what << " is not on screen";
        ClickAt(WidgetPixel(o));
    }
    // A click on a thing of the world (a map node) through the world camera.
    void ClickWorld(platform::Component* thing) {
        ASSERT_NE(thing, nullptr);
        const platform::Vector2 p =
            GameManager::Instance()->WorldCamera->WorldToScreen(thing->transform()->position());
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, WindowStagePlay::Pixel(p));
        Frames(2);
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, WindowStagePlay::Pixel(p));
        Frames(2);
    }
    // A thing of the world is in the window, clear of the bars at its top and bottom.
    static bool OnScreen(platform::Component* thing) {
        const platform::Vector2 p =
            GameManager::Instance()->WorldCamera->WorldToScreen(thing->transform()->position());
        return p.x > 40 && p.x < 500 && p.y > 160 && p.y < 820;
    }
    // Drags the map with the left button held from `from` by `dy` window pixels, over several frames.
    void DragMap(SDL_Point from, int dy) {
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, from);
        Frames(2);
        constexpr int Moves = 10;
        for (int i = 1; i <= Moves; ++i) {
            PushMouse(backend->window(), SDL_MOUSEMOTION, {from.x, from.y + dy * i / Moves});
            Frames(1);
        }
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, {from.x, from.y + dy});
        Frames(30);
    }
    // The active object of that name under `root` (the whole scene when null).
    static platform::GameObject* Find(const char* name, platform::GameObject* root = nullptr) {
        if (!root) return platform::Scene::Current().Find(name);
        platform::Transform* t = root->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    platform::GameObject* SlotChild(int slot, const char* name) {
        return Find(name, Popup_Manager::INSTANCE->SlotObject(slot));
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(backend->window());
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
        ASSERT_TRUE(platform::World::Step());
    }

    // On the map, the back key asks whether to quit and the quit button ends the program (a picture of the
    // question is taken when named).
    void QuitFromTheMap(const std::string& shot = "") {
        Key(SDLK_ESCAPE);
        ASSERT_TRUE(Until([] { return Popup_Manager::INSTANCE->IsOpen(GameQuitPop::Slot); }, 120));
        Frames(30);
        if (!shot.empty()) Shot(shot);
        platform::GameObject* quit = Find("QuitButton", Popup_Manager::INSTANCE->SlotObject(GameQuitPop::Slot));
        ASSERT_NE(quit, nullptr);
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, WidgetPixel(quit));
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, WidgetPixel(quit));
        EXPECT_FALSE(Until([] { return false; }, 30)) << "the program ends";
    }

    // The picture of this step: it must not be the last one's, no holder popup may be up, the log stays clean.
    void Shot(const std::string& name) {
        const bool keep = std::getenv("TL_KEEP_SHOTS") != nullptr;
        const std::filesystem::path dir = keep ? std::filesystem::path("docs/journey") : folder / "shots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (std::to_string(++shots) + "-" + name + ".png")).string();
        ASSERT_TRUE(backend->SaveScreenshot(path));
        EXPECT_LT(std::filesystem::file_size(path), 200u * 1024u) << path;
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(bytes != lastShot) << name << ": the screen did not change";
        lastShot = std::move(bytes);
        for (SlotHolderPop* holder : platform::Scene::Current().FindObjectsOfType<SlotHolderPop>())
            ADD_FAILURE() << name << ": a holder popup is up: " << holder->gameObject()->name();
        CheckLog();
    }

    platform::SdlBackend* backend = nullptr;
    std::unique_ptr<platform::LogCapture> log;
    std::string why, lastShot;
    int shots = 0;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tl-journey-" + std::to_string(::getpid()));
};
