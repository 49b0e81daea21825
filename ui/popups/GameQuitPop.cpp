/*
 * Asks whether to leave the game and fills the panel with either a native advert or a plain
 * background. Bind must run before Init, since it creates the NativeAD component that Init
 * switches on or off.
 */
#include "ui/popups/GameQuitPop.h"

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "economy/ads/NativeAD.h"
#include "platform/object/World.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/StageFlowCommon.h"

void GameQuitPop::Init() {
    // Players without adverts see the plain panel where the native advert would be.
    const GameData* gd = StageFlow::Save();
    // A missing save counts as a player with adverts.
    const bool adsFree = gd && gd->AdsFreeChk;
    StageFlow::Show(bgObject, adsFree);
    // The background is set before this check, so it is right even in a layout without a native
    // advert.
    if (!_NativeAD) return;
    _NativeAD->gameObject()->SetActive(!adsFree);
    if (!adsFree) _NativeAD->Init(AdMob_Manager::NativePanelType::GameQuit, true);
}

void GameQuitPop::GameQuit() {
    // Preferences are flushed before the quit request, while the program is still sure to be
    // running.
    SecurityPlayerPrefs::Save();
    platform::World::RequestQuit();
}

void GameQuitPop::KeepPlay() {
    if (Parent_Pop* closer = StageFlow::ParentOf(this)) closer->MoveToBottom();
}

void GameQuitPop::Bind(platform::UIBinder& b) {
    bgObject = b.Object("bgObject");
    if (platform::GameObject* native = b.Object("NativeAD")) {
        _NativeAD = native->AddComponent<NativeAD>();
        _NativeAD->Bind(b);
    }
    if (auto* quit = b.Get<platform::UIButton>("QuitButton")) quit->onClick.push_back([this] { GameQuit(); });
    if (auto* keep = b.Get<platform::UIButton>("KeepButton")) keep->onClick.push_back([this] { KeepPlay(); });
}
