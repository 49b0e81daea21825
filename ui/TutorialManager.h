#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

class TutorialInfos;
struct TutorialInfo;
namespace platform {
class Camera;
class GameObject;
class Transform;
class UILabel;
}  // namespace platform

// The guided tutorial over the in-stage screen: pages of talk with a dark overlay whose windows show the cells or
// controls to use, a finger or an arrow, and Next and Skip. A page ends on Next, on a tap on a button inside its
// one window, or on the player's swap between its two marked cells. Stage-start tutorials run when a stage's goal
// banner closes; a clear tutorial runs once ever over the result of the stage before it.
class TutorialManager : public platform::Component {
public:
    static inline TutorialManager* Instance = nullptr;

    // A board cell is 0.72 world units; in the tutorial layer it is 70.3 units wide.
    static constexpr float CellWorld = 0.72f;
    static constexpr float CellLayer = 70.3f;
    static constexpr float HalfCellLayer = 35.15f;
    static constexpr float NoDriverField = 1.3888888f;
    static constexpr float TouchDepth = -100.f;
    static constexpr float TalkBoxStartX = -700.f;
    static constexpr float TalkBoxInTime = 0.3f;
    static constexpr float TalkBoxOutY = -800.f;
    static constexpr float TalkBoxOutTime = 0.25f;
    static constexpr float PageEndWait = 0.3f;
    static constexpr float TouchInterval = 1.f;
    static constexpr float FingerSlideTime = 1.f;
    static constexpr float FingerFadeTime = 0.2f;
    static constexpr float ArrowDrop = 20.f;
    static constexpr float ArrowTime = 0.6f;
    static constexpr int NextTextLast = 10;
    static constexpr int NextTextMore = 23;
    static constexpr platform::Vector3 ButtonRight{210, -75, 0};
    static constexpr platform::Vector3 ButtonCentre{0, -75, 0};
    static constexpr platform::Vector3 CharacterPos{-223, 255, 0};
    static constexpr platform::Vector3 CharacterReversePos{223, 255, 0};
    static constexpr const char* PF_Mask = "PF_Mask";
    static constexpr const char* ClearKey = "Clear_TutoInfo";
    static constexpr const char* BookAsset = "Data/Tutorial/GuidedTutorials";
    static constexpr const char* LayoutName = "Tutorial";

    std::vector<TutorialInfos*> Start_TutoInfo;
    std::vector<TutorialInfos*> Clear_TutoInfo;
    TutorialInfos* CurrentInfo = nullptr;

    // The tutorial layer (built by BuildLayer from the layout "Tutorial").
    platform::Ref<platform::GameObject> Root, Finger, Arrow, TalkBox, Btn_Next, Btn_Skip, Character, GotoEditorMode;
    platform::UILabel* TalkLabel = nullptr;
    platform::UILabel* NextLabel = nullptr;
    platform::Camera* m_UICamera = nullptr;

    bool isTutorial = false;
    int PageIndex = 0;
    std::vector<platform::Ref<platform::GameObject>> List_Mask;
    bool IsPlay = false;
    bool IsTouchTuto = false;
    bool m_IsClear = false;
    bool isStageStartTuto = false;
    std::function<void()> EndAction;
    float time = 0;
    // The current page's touch points in layer units (cell centres and window centres).
    std::vector<platform::Vector3> TouchPoints;

    // Registers the window template PF_Mask.
    static void RegisterTemplates();
    // Reads the authored tutorials into TutorialInfos children of this object; false (logged) when the file is
    // missing or does not read.
    bool LoadBook();
    // Builds the tutorial layer under an interface object (the in-stage screen's root); false (logged) when the
    // layout does not load.
    bool BuildLayer(platform::Transform* parent);

    // The stage-start tutorial of `stage`, or the collection sequence when there is none.
    void StartTutorial(int stage);
    // A clear tutorial exists for `stage` and was never started.
    bool existClearTutorial(int stage) const;
    // Starts the clear tutorial of `stage` once; the stored key keeps it from running again.
    void ClearTutorial(int stage);
    // Ends the page (ignored while a page is already ending).
    void OnClick_Next();
    // Ends the tutorial at once, a running page end included.
    void OnClick_Skip();
    // The same without a sound.
    void TutorialForceQuit();
    // Ends a swap page when the player's swap is applied.
    void TutorialPageEnd();
    // Leaves the stage for another mode (`state` has no effect).
    void goToOtherMode(int state);
    void showAdPresentPopup() {}

    // The page's expected swap: the first two board touch cells (false when the page has fewer).
    bool TaughtSwap(int& ax, int& ay, int& bx, int& by) const;
    bool PageEnding() const { return pageEnding; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Begin(TutorialInfos* info);
    void NextPase(int page);
    void PlaceBoardWindows(const TutorialInfo& page, std::vector<platform::Vector3>& points);
    void PlaceScreenWindows(const TutorialInfo& page, std::vector<platform::Vector3>& points);
    void FingerSetting(const std::vector<platform::Vector3>& points);
    void FitLayer();
    void StartPageEnd();
    static platform::Routine Co_PageEnd(TutorialManager* self);
    void Init();
    void TutorialEnd();
    void TouchTest();
    void Subscribe(bool on);
    void Sound(const char* clip) const;
    int PageCount() const;

    bool pageEnding = false;
    platform::RoutineHandle pageEnd;
    platform::Tween fingerTap;
    platform::Sequence fingerSeq;
    platform::Tween arrowBob;
    platform::Tween talkIn;
    platform::Tween talkOut;
    bool pointerWasHeld = false;
    std::vector<std::pair<int, int>> touchCells;
};
