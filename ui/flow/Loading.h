#pragma once
#include <string>

#include "core/enums/LoadingType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
class TextRenderer;
}  // namespace platform

// The loading overlay, one for the whole run: kept across scene loads; a second copy destroys itself.
class Loading : public platform::Component {
public:
    static Loading* Instance() { return m_Instance; }

    platform::Ref<platform::GameObject> root;
    bool m_isShow = false;
    platform::Ref<platform::GameObject> loading1;
    platform::Ref<platform::GameObject> loading2;
    platform::Ref<platform::GameObject> loading3;
    platform::Ref<platform::TextRenderer> label_text;

    // Shows or hides the overlay. Circle shows the circle; Icon the icon; Text the circle and `labelText`.
    void SetShow(bool show, LoadingType type = LoadingType::Circle, const std::string& labelText = {});
    // Hides the overlay (root off, not shown).
    void Hide();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline Loading* m_Instance = nullptr;
};
