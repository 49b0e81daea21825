#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "partner_server/PartnerService.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/DesktopBridge.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "services/ServiceScene.h"
#include "services/bridge/Native_Brige.h"
#include "services/partner/NetWorkManager.h"
#include "services/partner/PellTamselRest.h"

// A headless scene with the game manager, the popups, the loading overlay and the partner client, pointed at a
// partner service of its own on loopback.
class PartnerFixture : public ServiceScene {
protected:
    void SetUp() override {
        ServiceScene::SetUp();
        folder = std::filesystem::temp_directory_path() / ("partner-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        platform::DesktopBridge::dataFolder = (folder / "data").string();
        StartService({});
        gm->m_GameData->MyGold = 50;
        client = MakeObject("NetWorkManager")->AddComponent<NetWorkManager>();
        Step();
    }
    void TearDown() override {
        ServiceScene::TearDown();
        service.reset();
        platform::DesktopBridge::dataFolder.clear();
        std::filesystem::remove_all(folder);
    }
    static std::string PassPhrase() { return platform::Settings::GetString("partner.passPhrase"); }

    // A fresh service; `tls` gives its certificate files, `extra` more settings for the client.
    void StartService(PartnerService::Options o, nlohmann::json extra = nlohmann::json::object()) {
        service.reset();
        platform::Settings::LoadFrom(Packaged(), "");
        o.passPhrase = PassPhrase();
        o.lifetimeSeconds = 120;
        service = std::make_unique<PartnerService>(o);
        ASSERT_TRUE(service->Start());
        nlohmann::json over;
        over["partner"]["url"] = service->Url();
        over["partner"].update(extra);
        const std::string path = (folder / "settings.json").string();
        std::ofstream(path) << over.dump();
        platform::Settings::LoadFrom(Packaged(), path);
    }

    // Runs `call` with a completion and steps until it has run; the number of times it ran (0 when it never
    // did within the frames) and its result.
    struct Completion {
        int count = 0;
        bool ok = false;
    };
    template <class Call>
    Completion Run(Call call, int maxFrames = 3000) {
        auto c = std::make_shared<Completion>();
        call([c](bool ok) {
            ++c->count;
            c->ok = ok;
        });
        WaitUntil([&] { return c->count > 0 && PellTamselRest::Instance()->Pending() == 0; }, maxFrames);
        Step(3);  // anything that would come late
        return *c;
    }
    // Steps frames a little apart (the exchanges run on the client's worker) until `pred` holds.
    template <class Pred>
    bool WaitUntil(Pred pred, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return pred();
    }
    std::filesystem::path folder;
    std::unique_ptr<PartnerService> service;
    NetWorkManager* client = nullptr;
};
