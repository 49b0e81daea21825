#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "WindowTestSupport.h"
#include "app/Scenes.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/MobileAds.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"

// A real window with a clean store, device, settings and advert SDKs, ready to run the game's own start-up
// ("movie" onwards).
class GameStartWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = StartWindowWorld(backend); !why.empty()) GTEST_SKIP() << why;
        platform::PlayerPrefs::DeleteAll();
        platform::Device::Reset();
        // Whatever an earlier test left: the packaged settings alone, the advert SDKs fresh as in a new process.
        platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
        platform::AdMediation::Reset();
        platform::MobileAds::Reset();
        RegisterScenes(0);
    }
    void TearDown() override {
        if (backend) platform::World::Shutdown();
        platform::Templates::Clear();
    }
    // Steps frames, a little apart so background answers can arrive, until `pred` holds; false when it does
    // not within maxFrames.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            if (!platform::World::Step()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return pred();
    }
    platform::SdlBackend* backend = nullptr;
};
