/*
 * Prepares the shared stores first and then builds the objects that tests of the online services
 * talk to. Tests derive from the fixture, act through gm, pm and loading, and read the notice back
 * with NoticeText. Settings, prefs and the table language are process-wide, so SetUp puts them
 * into a known state each time.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/display/LocalizedLabels.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UILabel.h"
#include "support/FrameDriver.h"
#include "ui/GameManager.h"
#include "ui/flow/Loading.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/PopupSlots.h"
#include "ui/popups/Popup_Manager.h"

// What the online services reach on the screens, headless: the game manager with a save model, every popup slot
// (the notice among them), the loading overlay; the packaged settings and the English texts.
class ServiceScene : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        platform::Settings::LoadFrom(Packaged(), "");
        platform::PlayerPrefs::DeleteAll();
        // The language is chosen before the table is loaded and the labels are installed, so the
        // popups built below find English texts.
        TableDataManager::currentLanguage = TableDataManager::Language::EN;
        TableDataManager::Load_LocalizingTable();
        LocalizedLabels::Install();
        gm = MakeObject("GameManager")->AddComponent<GameManager>();
        gm->m_GameData = std::make_unique<GameData>();
        pm = MakeObject("Popup_Manager")->AddComponent<Popup_Manager>();
        std::string error;
        // A failed assertion returns from SetUp at once with the builder's message, leaving
        // loading null; the test body is then not run.
        ASSERT_TRUE(PopupSlots::Build(pm, MakeObject("UI")->transform(), &error)) << error;
        platform::GameObject* overlay = MakeObject("Loading");
        loading = overlay->AddComponent<Loading>();
        loading->root = MakeObject("root", overlay->transform());
    }
    // The base goes first, so that prefs written during its teardown are wiped as well.
    void TearDown() override {
        FrameDriver::TearDown();
        platform::PlayerPrefs::DeleteAll();
        platform::Settings::LoadFrom(Packaged(), "");
    }
    static std::string Packaged() { return platform::TextAssets::PathOf(platform::Settings::kAssetPath); }
    // The text of the notice popup.
    std::string NoticeText() {
        // A missing notice or label gives an empty string, so a comparison fails instead of
        // dereferencing null.
        auto* notice = pm->SlotComponent<NoticePop>(Popup_Manager::SlotNotice);
        return notice && notice->notice_txt ? notice->notice_txt->text() : std::string();
    }

    GameManager* gm = nullptr;
    Popup_Manager* pm = nullptr;
    Loading* loading = nullptr;
};
