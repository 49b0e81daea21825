/*
 * Keeps a single overlay alive across scene loads and switches its parts by loading type. The
 * first instance to wake registers itself; callers then use SetShow and Hide, which keep m_isShow
 * in step with the root object.
 */
#include "ui/flow/Loading.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/TextRenderer.h"

namespace {
void Show(const platform::Ref<platform::GameObject>& o, bool on) {
    if (platform::GameObject* g = o.Get()) g->SetActive(on);
}
}  // namespace

void Loading::Awake() {
    // A second copy returns before registering, so the first stays the shared instance.
    if (m_Instance && m_Instance != this) {
        platform::Scene::Current().Destroy(gameObject());
        return;
    }
    m_Instance = this;
    platform::Scene::Current().DontDestroyOnLoad(gameObject());
}

void Loading::Start() {
    // A SetShow(true) made before Start must survive, so the root is hidden only if nothing has
    // shown it yet.
    if (!m_isShow) Show(root, false);
}

void Loading::OnDestroy() {
    // The comparison keeps a destroyed duplicate from clearing the surviving instance.
    if (m_Instance == this) m_Instance = nullptr;
}

void Loading::SetShow(bool show, LoadingType type, const std::string& labelText) {
    Show(root, show);
    m_isShow = show;
    // Hiding leaves the parts as they were; the next show sets all three again.
    if (!show) return;
    Show(loading1, type == LoadingType::Circle || type == LoadingType::Text);
    Show(loading2, type == LoadingType::Icon);
    Show(loading3, type == LoadingType::Text);
    if (type == LoadingType::Text)
        if (platform::TextRenderer* t = label_text.Get()) t->SetText(labelText);
}

void Loading::Hide() {
    Show(root, false);
    m_isShow = false;
}
