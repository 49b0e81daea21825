#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class TutorialInfoEditor;
class TutorialItem;
class TutorialOrder;
class TutorialPase;
struct TutorialSaveInfo;
namespace platform {
class GameObject;
class Transform;
class UILabel;
}  // namespace platform

// The how-to-play demonstration player: builds a stage's demonstration from its file into a popup panel (a large or
// a small one by the board's rows) and loops its phases until the panel's play button closes it. Each phase plays
// its sections of orders in turn; a section starts when every order of the one before has reported its end.
class TutorialManagerEditor : public platform::Component {
public:
    static inline TutorialManagerEditor* Instance = nullptr;
    // The demonstration boards stand away from the real one, seen by a camera of their own over the panel.
    static constexpr float BoardOriginX = 1000.f;
    static constexpr float CameraDepth = 60.f;
    static constexpr int LargeViewRows = 3;
    static constexpr const char* LayoutName = "TutorialDemo";
    static constexpr const char* ShownKey = "TutorialDemo";

    bool isTutorial = false;
    bool isClose = true;
    TutorialInfoEditor* CurrentInfo = nullptr;
    platform::Ref<platform::GameObject> RootObj, UIRootObj, UIRootObjMini, BGObj;
    std::string PaseObj = "TutorialPase";
    platform::UILabel* Text = nullptr;
    platform::UILabel* TextMini = nullptr;
    std::vector<std::string> Items, AnimationItems, Panels, Particles;
    float PlayTimeSpeed = 1.f;
    int PaseIndex = 0;
    int orderCount = 0;
    int orderIndex = 0;
    bool pase = false;
    int OnCachItemIndex = -1;
    // Why the last build stopped (an authoring error), empty when it did not.
    std::string loadError;
    // Phase switches asked for by the scheduler, done between frames' routines.
    int phaseEnds = 0;
    // Run once when the play button closes the panel.
    std::function<void()> CloseAction;

    // Builds the panels over the in-stage screen and the board root with its camera; false (logged) when the
    // layout does not load.
    bool BuildLayer(platform::Transform* interfaceParent);
    // Loads, builds (or, when built, resets) and starts the demonstration of `stage`; nothing without a file.
    void Tutorial_Start(int stage, int start_page = 0, int end_page = 0);
    // The same from a record in hand; false when it does not build.
    bool Tutorial_Start(const TutorialSaveInfo& info);
    // The stage's demonstration once ever: true when one opened.
    bool ShowOnce(int stage);
    void OnPlayButton();
    void Tutorial_Show();
    void Tutorial_Init(bool pageinit);
    void OnClick_Skip();
    // The section scheduler: an order that ended reports the section after its own.
    void NextActor(int index);
    TutorialItem* FindIDToItem(int id) const;
    TutorialOrder* FindIDToOrder(int id) const;
    // Starts phase PaseIndex.
    void Actor();
    void ResetTutorial();
    void Tutorial_End();
    void InitInfo();
    void SetText();
    // The phase in play, or null.
    TutorialPase* CurrentPase() const;
    static int PaseOf(int id) { return static_cast<int>(id * 0.001); }

    // Shows the large panel for boards of more than three rows, else the small one, with the board root.
    void ShowView(int panelY);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool Build(const TutorialSaveInfo& info);
    void EndPase();
    platform::Ref<platform::GameObject> shownPanel;
};
