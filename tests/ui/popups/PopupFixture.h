/*
 * Builds the scene the popup tests share and gives them short steps for driving it. A test
 * requests a popup with Push or Open, acts on it through Pop or Back, and lets FinishClose run the
 * closing animation before it looks at the stack. Popup_Manager::services is static, so it is
 * emptied both before and after each test.
 */
#pragma once
#include "support/FrameDriver.h"
#include "core/display/LocalizedLabels.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UILocalization.h"
#include "platform/widgets/UIPanel.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/popups/PopupAnimations.h"
#include "ui/popups/PopupSlots.h"
#include "ui/popups/Popup_Manager.h"

// A headless scene with the game manager, the map's node keeper and every popup slot built from its layout.
class PopupFixture : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
        platform::PlayerPrefs::Close();
        TableDataManager::currentLanguage = TableDataManager::Language::EN;
        TableDataManager::Load_LocalizingTable();
        LocalizedLabels::Install();
        Popup_Manager::services = {};
        gm = MakeObject("GameManager")->AddComponent<GameManager>();
        map = MakeObject("StageItemManager")->AddComponent<StageItemManager>();
        pm = MakeObject("Popup_Manager")->AddComponent<Popup_Manager>();
        std::string error;
        // A failed assertion in SetUp keeps the test body from running, so no test works on a
        // half-built set of slots.
        ASSERT_TRUE(PopupSlots::Build(pm, MakeObject("UI")->transform(), &error)) << error;
        Step();
    }
    void TearDown() override {
        // Test callbacks capture locals by reference, and those are gone by now, so they are
        // dropped before the scene is torn down.
        Popup_Manager::services = {};
        FrameDriver::TearDown();
        platform::UILocalization::SetSource({}, {});
        TableDataManager::ResetStatics();
        platform::PlayerPrefs::Close();
    }
    // Only requests the popup: it is on the stack at once but stays hidden until its delay has
    // passed.
    void Push(int slot) {
        pm->popup_index = slot;
        pm->Popup_Push();
    }
    // Pushes and steps until the popup is shown.
    void Open(int slot) {
        Push(slot);
        StepSeconds(Popup_Manager::ParentsDelay + 0.05f);
    }
    // Tells whether the slot's object is active, which differs from IsOpen while a popup is still
    // on its way in.
    bool Shown(int slot) const { return pm->SlotObject(slot)->activeSelf(); }
    int DimmerDepth() const { return pm->popup_bg.Get()->GetComponent<platform::UIPanel>()->depth(); }
    bool DimmerShown() const { return pm->popup_bg.Get()->activeSelf(); }
    void Back() {
        platform::Input::InjectBack();
        Step();
    }
    // Covers the default closing length; a layout that writes a longer move needs more steps.
    void FinishClose() { StepSeconds(PopupAnimations::CloseSeconds + 0.05f); }
    template <class T>
    T* Pop(int slot) const { return pm->SlotComponent<T>(slot); }

    GameManager* gm = nullptr;
    StageItemManager* map = nullptr;
    Popup_Manager* pm = nullptr;
};
