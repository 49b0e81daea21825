/*
 * Keeps one list panel, loaded from its layout on first use and then refilled and shown again.
 * Show builds it if needed, writes the title and the joined lines, then activates it. The cross
 * and Hide only deactivate it, so its text can still be read afterwards. All functions reach the
 * panel through one static reference.
 */
#include "ui/gameservice/GamesServiceList.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"

namespace {
platform::Ref<platform::GameObject>& Built() {
    static platform::Ref<platform::GameObject> root;
    return root;
}
platform::UILabel* Label(const char* path) {
    platform::GameObject* root = Built().Get();
    platform::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<platform::UILabel>() : nullptr;
}
}  // namespace

platform::GameObject* GamesServiceList::Show(const std::string& title, const std::vector<std::string>& lines) {
    if (!Built().Get()) {
        platform::GameObject* popups = platform::Scene::Current().Find("PopupRoot");
        const auto built = platform::UILayout::Load(LayoutName, popups ? popups->transform() : nullptr, [](platform::UIBinder& b) {
            if (auto* close = b.Get<platform::UIButton>("ListClose")) close->onClick.push_back([] { Hide(); });
        });
        // A failed load leaves the reference empty, so the next Show tries to build the panel
        // again.
        if (!built) {
            platform::Log::Error(built.error);
            return nullptr;
        }
        Built() = built.root;
    }
    std::string text;
    // The break goes in front of a line once there is text, so A and B give A, a break, then B,
    // with none at the end.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    if (platform::UILabel* t = Label("Ribbon/ListTitle")) t->SetText(title);
    if (platform::UILabel* t = Label("ListText")) t->SetText(text);
    Built().Get()->SetActive(true);
    return Built().Get();
}

void GamesServiceList::Hide() {
    if (platform::GameObject* root = Built().Get()) root->SetActive(false);
}

platform::GameObject* GamesServiceList::Current() { return Built().Get(); }

std::string GamesServiceList::CurrentText() {
    platform::UILabel* t = Label("ListText");
    return t ? t->text() : std::string();
}
