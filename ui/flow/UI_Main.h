#pragma once
#include <string>

#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "ui/flow/UI_Base.h"

namespace platform {
class GameObject;
class UILabel;
class UIScreenAnchor;
class UISprite;
}  // namespace platform

// The title screen: the loading bar of the start-up, the screen-shape classes, and the play action that ends the
// start-up (stage 1 on a new save, else the world map).
class UI_Main : public UI_Base {
public:
    static UI_Main* Instance() { return m_Instance; }

    static constexpr const char* JapaneseButtonSprite = "titlebtn_jp";
    static constexpr int JapaneseLanguage = 2;
    static constexpr float _UltraWideCameraSize = 6.9f;
    static constexpr float _UltraWideCameraSize_S = 7.15f;
    // Scale of the anchors on tablet proportions, and their offsets (fractions of the screen).
    static constexpr float TabletAnchorScale = 0.8f;
    static constexpr platform::Vector2 TabletTopOffset{0.f, 0.01f};
    static constexpr platform::Vector2 TabletBottomOffset{0.f, 0.1f};

    // Published for the other screens by SetRatioScale.
    static inline float _CameraSize = 0;
    static inline bool _IsWideRatio = false;
    static inline bool _isUtraWideRatio = false;
    static inline bool _isUtraWideRatio_S = false;
    // The uniform interface scale the interface root takes on wide screens.
    static inline float _AdaptveWideSize = 0;

    // The layout file of the title screen.
    static constexpr const char* LayoutName = "UI_Main";

    platform::Ref<platform::UISprite> Title_BG;
    platform::Ref<platform::UILabel> titleTxt;
    platform::Ref<platform::UIScreenAnchor> Top_Anchor;
    platform::Ref<platform::UIScreenAnchor> Bottom_Anchor;
    platform::Ref<platform::UISprite> Progress_bar;
    platform::Ref<platform::UISprite> Progress_barbg;
    platform::Ref<platform::UILabel> Porcess_txt;
    platform::Ref<platform::UISprite> titelbtn;
    platform::Ref<platform::GameObject> bg_load_scene;
    float _WideCameraSize = 6.2f;
    int m_MaxProcess = 6;
    int m_Process = 0;
    // Finds the children the title uses in its built layout; false (with the layout's error logged) when one
    // is missing.
    bool Bind(platform::GameObject* layoutRoot);
    // The bar's fill, 0 to 1.
    float fillAmount() const { return fill; }
    // Shows the empty bar and its frame; hides the full-bar text and the loading backdrop.
    void ProgressLoading();
    // One tick of the bar; the full bar shows its text.
    void ProgressState();
    void ProgresstxtDisplay();
    // Hides the bar, starts the title music and drops the logo scene's timer object.
    void ProgressLoadingEnd();
    // The end of the start-up: stage 1 on a first play with nothing pending, else the world map.
    void PlayClick();
    // "Button 1" world map, "Button 2" stage, "Button 3" car port; any other name nothing.
    void ButtonClick(const std::string& objectName);
    void StartUI() override {}
    void EndUI() override {}

    // Classifies the screen's shape and publishes the camera and interface scales for it.
    void SetRatioScale();
    void SetRatioScale(float width, float height);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetFill(float value);
    static inline UI_Main* m_Instance = nullptr;
    float fill = 0;
};
